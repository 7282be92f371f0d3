/*
 * Takes a frame from the camera's view to the finished picture, for the window and for captures
 * alike. `Draw` serves both: it resets the counters, draws the world if there is a camera or else
 * just clears, then puts the canvases on top and returns GL to a known state. Inside the world
 * pass the batches are filled on the processor first, then the shadow mask is drawn, then the
 * picture that reads it. The counts gather in one `RenderStats` passed along the way.
 */
#include "engine/render/Renderer.h"

#include <chrono>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/host/HostErrors.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/DrawLists2D.h"
#include "engine/render/FrameView.h"
#include "engine/render/GroundShadows.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleQuads.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderables.h"
#include "engine/render/ShapeBatches.h"

namespace Engine {
namespace {

GLuint GetCurrentFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    return static_cast<GLuint>(framebuffer);
}

void SetScissor(const glm::ivec4& rect) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
}

// Leaves GL as the host expects to find it at the start of a frame.
void ResetState(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // Clearing depth obeys the depth mask, so it must be on before the next frame's clear.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace

Renderer::Renderer() : _application(&Application::Get()) {
    // Checked before the passes are made, because `ShapeBatches` already creates GL objects in its
    // constructor.
    if (!SDL_GL_GetCurrentContext()) {
        throw NoGraphicsContextError("There is no OpenGL ES 3.0 context to draw with: open the host's window first");
    }
    _shapes = std::make_unique<ShapeBatches>();
    _shadows = std::make_unique<GroundShadows>();
    _particles = std::make_unique<ParticleQuads>();
    _canvas = std::make_unique<CanvasPass>();
    _frameCallback = _application->AddFrameCallback(FramePhase::Drawing, [this] { Render(); });
    _pageSubscription =
        DrawLists2D::Get().OnPageReleased.Subscribe([this](const TexturePage* page) { _canvas->ForgetPage(page); });
    CheckErrors();
}

Renderer::~Renderer() {
    // Only the application this was registered with is touched: by now it may be gone, replaced by
    // another, or have quit.
    if (Application::TryGet() == _application && !_application->HasQuit()) {
        _application->RemoveFrameCallback(_frameCallback);
        DrawLists2D::Get().OnPageReleased.Unsubscribe(_pageSubscription);
    }
}

void Renderer::Render() {
    Draw(FrameView::ForWindow(), GetCurrentFramebuffer());
}

std::vector<uint32_t> Renderer::ReadPixels(int width, int height) {
    glm::ivec2 size(width, height);
    if (!_captureTarget || _captureTarget->GetSize() != size) {
        // Freed before its successor is made, so two large pictures are not held at once, and a
        // failed creation leaves no target rather than one of the wrong size.
        _captureTarget.reset();
        _captureTarget = std::make_unique<RenderTarget>(size, CaptureSamples);
    }
    GLuint window = GetCurrentFramebuffer();
    Draw(FrameView::ForTarget(size), _captureTarget->GetFramebuffer());
    std::vector<uint32_t> pixels = _captureTarget->ReadPixels();
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    return pixels;
}

void Renderer::CaptureFrame(int width, int height, const std::filesystem::path& path) {
    std::vector<uint32_t> pixels = ReadPixels(width, height);
    // In memory the bytes are R, G, B, A, which SDL calls ABGR8888 on a little-endian machine and RGBA8888 otherwise.
    constexpr Uint32 format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGBA8888;
    // The surface borrows `pixels` without copying, so the vector must outlive it. A row takes
    // `width * 4` bytes: 7680 for a width of 1920.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, format);
    if (!surface) throw StorageError(fmt::format("The picture cannot be made ({})", SDL_GetError()));
    int saved = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0)
        throw StorageError(fmt::format("The picture cannot be saved to {} ({})", path.string(), SDL_GetError()));
}

void Renderer::Draw(FrameView view, unsigned framebuffer) {
    _stats = {};
    view.ReadMainCamera();
    if (view.hasCamera) DrawWorld(view, framebuffer);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // With a camera, `DrawWorld` has already cleared; clearing again here would wipe the world.
    if (!view.hasCamera) {
        const glm::vec3& sky = Lighting::Get().clearColor;
        glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
        SetScissor(view.viewport);
        glClearColor(sky.r, sky.g, sky.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const DrawLists2D& lists = DrawLists2D::Get();
    _canvas->DrawWorldLists(view, lists, _stats);
    _canvas->DrawScreenLists(view, lists, _stats);
    _canvas->EndFrame();
    ResetState(framebuffer);
    CheckErrors();
}

void Renderer::DrawWorld(const FrameView& view, unsigned framebuffer) {
    const Lighting& lighting = Lighting::Get();
    Renderables& renderables = Renderables::Get();

    auto start = std::chrono::steady_clock::now();
    // The shadow region is placed first because gathering asks it which shapes can shade and maps
    // the casters into it.
    _shadows->PlaceOver(view, lighting);
    _shapes->Gather(view, renderables.GetMeshRenderers(), renderables.GetParticleSystems(), *_shadows, lighting,
                    _stats);
    _particles->Gather(renderables.GetParticleSystems(), _stats);
    _stats.gatherSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    _shapes->Upload();
    _shadows->BeginCasters();
    _shapes->DrawCasters(_stats);
    _shadows->EndCasters(lighting, _stats);

    // Set again in full, so that nothing the caster pass bound carries over into the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    SetScissor(view.viewport);
    glClearColor(lighting.clearColor.r, lighting.clearColor.g, lighting.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The clear is bounded by the scissor, while drawing is placed by the camera's own viewport,
    // which may differ.
    glViewport(view.cameraViewport.x, view.cameraViewport.y, view.cameraViewport.z, view.cameraViewport.w);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    // The camera's view mirrors z, so what winds anticlockwise in the world shows clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    _shapes->DrawLit(view, *_shadows, lighting, _stats);
    // Only the hull's far side is drawn, and the depth already laid down by the lit shapes hides
    // it except where it sticks out past their edges, which leaves a rim.
    glCullFace(GL_FRONT);
    _shapes->DrawOutlines(view, _stats);
    glCullFace(GL_BACK);
    _particles->Draw(view, _stats);
}

void Renderer::CheckErrors() {
    // `glGetError` also clears the flag it returns, so it is called each time even once a fault
    // has been reported.
    GLenum error = glGetError();
    if (error == GL_NO_ERROR || _reportedError) return;
    // Once: a fault that repeats every frame would drown the log.
    _reportedError = true;
    Log::Error("Drawing failed with GL error 0x{:04X}", static_cast<unsigned>(error));
}

}  // namespace Engine
