#include "engine/host/Host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/host/HostErrors.h"
#include "engine/host/QuitSignals.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr int MultisampleCount = 4;
constexpr int DepthBits = 24;
// The first window leaves the rest of the desktop's usable height to its title bar and borders.
constexpr double DesktopShare = 0.9;
constexpr double PortraitAspect = 9.0 / 16.0;
constexpr glm::ivec2 FallbackWindowSize{540, 960};
// Without vsync, and headless, frames are paced to this rate so that the loop does not take a whole core.
constexpr double PacedFrameSeconds = 1.0 / 60.0;

double GetSteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// 9:16, as high as the primary display's usable area allows.
glm::ivec2 GetFirstWindowSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return FallbackWindowSize;
    double height = usable.h * DesktopShare;
    double width = height * PortraitAspect;
    if (width > usable.w * DesktopShare) {
        width = usable.w * DesktopShare;
        height = width / PortraitAspect;
    }
    return {static_cast<int>(std::nearbyint(width)), static_cast<int>(std::nearbyint(height))};
}

void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// The mouse is pointer 0, so a finger is its id plus one (wrapping, as ids are arbitrary).
uint64_t GetFingerPointer(SDL_FingerID finger) {
    return static_cast<uint64_t>(finger) + 1;
}

const char* GetString(GLenum name) {
    auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

Host::Host() : Host(Settings{}) {}

Host::Host(Settings settings) : _settings(std::move(settings)) {}

Host::~Host() {
    Close();
}

// --- Opening ---------------------------------------------------------------------------------------------------

void Host::Open() {
    if (_open) throw InvalidOperationError("The host is open already");
    _closeRequested = false;
    _focused = true;
    _minimised = false;
    _heldPointers.clear();
    try {
        if (IsHeadless()) {
            _quitSignals = std::make_unique<QuitSignals>();
        } else {
            OpenWindow();
            // After SDL has started, so that these handlers are the ones that count. The event wakes the loop
            // when it sleeps in the event wait.
            _quitSignals = std::make_unique<QuitSignals>([] {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            });
        }
    } catch (...) {
        Close();
        throw;
    }
    _open = true;
    // So that whatever the game builds before `Run` already lays itself out for this window.
    if (Application* app = Application::TryGet()) UpdateScreen(*app);
}

void Host::OpenWindow() {
    // The signals are ours (see QuitSignals); touch and mouse come apart, so a tap is not seen twice.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoDisplayError(fmt::format("There is no display to open the window on ({})", SDL_GetError()));
    }
    _videoStarted = true;
    // SDL falls back on its window-less drivers when no display answers; only a caller that asked for one by name
    // (tests, the driver) gets a window nobody can see.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        throw NoDisplayError("There is no display to open the window on (neither X11 nor Wayland answered)");
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        throw NoGraphicsContextError(fmt::format(
            "There is no OpenGL ES 3.0 context to draw with: its library did not load ({})", SDL_GetError()));
    }
    _libraryLoaded = true;
    CreateWindowAndContext();
    _sampleCount = 0;
    if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &_sampleCount) != 0) _sampleCount = 0;
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    glm::ivec2 size = GetWindowSize();
    glm::ivec2 drawable = GetDrawableSize();
    Log::Info("Opened a {}x{} window ({}x{} pixels) on {}: {} on {}, {}x multisampling, {}", size.x, size.y, drawable.x,
              drawable.y, SDL_GetCurrentVideoDriver(), GetString(GL_VERSION), GetString(GL_RENDERER), _sampleCount,
              _vsync ? "vsync" : "no vsync, frames paced by the clock");
}

// Multisampling where it is offered, and without it where not.
void Host::CreateWindowAndContext() {
    glm::ivec2 size = GetFirstWindowSize();
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    bool madeWindow = false;
    std::string error;
    for (int samples : {MultisampleCount, 0}) {
        SetContextAttributes(samples);
        _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags);
        if (!_window) {
            error = SDL_GetError();
            continue;
        }
        madeWindow = true;
        _context = SDL_GL_CreateContext(_window);
        if (_context) return;
        error = SDL_GetError();
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (!madeWindow) throw NoDisplayError(fmt::format("There is no display to open the window on ({})", error));
    throw NoGraphicsContextError(fmt::format("There is no OpenGL ES 3.0 context to draw with ({})", error));
}

void Host::Close() {
    _quitSignals.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_libraryLoaded) SDL_GL_UnloadLibrary();
    _libraryLoaded = false;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoStarted = false;
    _open = false;
}

glm::ivec2 Host::GetWindowSize() const {
    if (IsHeadless()) return _open ? _settings.headlessWindowSize : glm::ivec2{};
    glm::ivec2 size{};
    if (_window) SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Host::GetDrawableSize() const {
    if (IsHeadless()) return GetWindowSize();
    glm::ivec2 size{};
    if (_window) SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

// --- The loop --------------------------------------------------------------------------------------------------

void Host::Run(Application& app) {
    if (!_open) throw InvalidOperationError("The host must be open to run");
    UpdateScreen(app);
    _lastFrameStart = GetSteadySeconds();
    while (!IsQuitting(app)) {
        PollEvents(app);
        if (IsQuitting(app)) break;
        if (IsRunning()) RunFrame(app);
    }
    app.Quit();
}

bool Host::IsQuitting(const Application& app) const {
    return _closeRequested || app.IsQuitRequested() || (_quitSignals && _quitSignals->IsRaised());
}

void Host::PollEvents(Application& app) {
    if (IsHeadless()) return;
    SDL_Event event;
    // Paused, the loop sleeps here until the window has news: no frames, no work.
    if (!IsRunning() && SDL_WaitEvent(&event)) HandleEvent(app, event);
    while (!_closeRequested && SDL_PollEvent(&event)) HandleEvent(app, event);
}

void Host::RunFrame(Application& app) {
    if (IsHeadless()) {
        app.RunFrame();
        WaitForNextFrame();
        return;
    }
    // The whole window, bars included, whatever state the drawing left behind.
    glm::ivec2 drawable = GetDrawableSize();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    app.RunFrame();
    SDL_GL_SwapWindow(_window);
    if (!_vsync) WaitForNextFrame();
}

void Host::WaitForNextFrame() {
    double now = GetSteadySeconds();
    double next = _lastFrameStart + PacedFrameSeconds;
    if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    // A frame that ran late starts the count again rather than hurrying the next ones.
    _lastFrameStart = std::max(next, now);
}

// --- Events ----------------------------------------------------------------------------------------------------

void Host::HandleEvent(Application& app, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(app, event); break;
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            if (IsRunning() && !event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
                app.GetStatic<Input>().Push({.kind = PointerEventKind::Back});
            }
            break;
        }
        default: HandlePointerEvent(app, event); break;
    }
}

void Host::HandleWindowEvent(Application& app, const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: SetActivity(app, false, _minimised); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetActivity(app, true, _minimised); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetActivity(app, _focused, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetActivity(app, _focused, false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateScreen(app); break;
        case SDL_WINDOWEVENT_CLOSE: _closeRequested = true; break;
        default: break;
    }
}

// Paused, only letting go is passed on: nothing else is meant for a window the player has left.
void Host::HandlePointerEvent(Application& app, const SDL_Event& event) {
    bool running = IsRunning();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (running && event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Press(app, PointerEvent::Mouse, glm::vec2(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Release(app, PointerEvent::Mouse, glm::vec2(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (running && event.motion.which != SDL_TOUCH_MOUSEID) {
                Move(app, PointerEvent::Mouse, glm::vec2(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (running && event.wheel.which != SDL_TOUCH_MOUSEID) {
                float notches =
                    event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
                app.GetStatic<Input>().Push({.kind = PointerEventKind::Wheel, .wheel = notches});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in fractions of the window.
            glm::vec2 point = glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(GetWindowSize());
            uint64_t pointer = GetFingerPointer(event.tfinger.fingerId);
            if (event.type == SDL_FINGERUP) {
                Release(app, pointer, point);
            } else if (running && event.type == SDL_FINGERDOWN) {
                Press(app, pointer, point);
            } else if (running) {
                Move(app, pointer, point);
            }
            break;
        }
        default: break;
    }
}

void Host::Press(Application& app, uint64_t pointer, glm::vec2 windowPoint) {
    glm::vec2 position;
    if (!app.GetStatic<Screen>().TryMapWindowToScreen(windowPoint, position)) return;
    auto held = std::ranges::find(_heldPointers, pointer, &HeldPointer::pointer);
    if (held != _heldPointers.end()) return;
    _heldPointers.push_back({pointer, position});
    app.GetStatic<Input>().Push({.kind = PointerEventKind::Press, .position = position, .pointer = pointer});
}

void Host::Move(Application& app, uint64_t pointer, glm::vec2 windowPoint) {
    glm::vec2 position = app.GetStatic<Screen>().ClampWindowToScreen(windowPoint);
    auto held = std::ranges::find(_heldPointers, pointer, &HeldPointer::pointer);
    if (held != _heldPointers.end()) held->position = position;
    app.GetStatic<Input>().Push({.kind = PointerEventKind::Move, .position = position, .pointer = pointer});
}

// Only a pointer whose press was passed on: one pressed in a bar is not let go either.
void Host::Release(Application& app, uint64_t pointer, glm::vec2 windowPoint) {
    auto held = std::ranges::find(_heldPointers, pointer, &HeldPointer::pointer);
    if (held == _heldPointers.end()) return;
    _heldPointers.erase(held);
    glm::vec2 position = app.GetStatic<Screen>().ClampWindowToScreen(windowPoint);
    app.GetStatic<Input>().Push({.kind = PointerEventKind::Release, .position = position, .pointer = pointer});
}

// The window system may never tell of a button let go in another window.
void Host::ReleaseHeldPointers(Application& app) {
    for (const HeldPointer& held : _heldPointers) {
        app.GetStatic<Input>().Push(
            {.kind = PointerEventKind::Release, .position = held.position, .pointer = held.pointer});
    }
    _heldPointers.clear();
}

void Host::UpdateScreen(Application& app) {
    app.GetStatic<Screen>().SetWindowSize(GetWindowSize(), GetDrawableSize());
}

// Focus lost or minimised: the game pauses and no frames run; the time slept is not counted as a step.
void Host::SetActivity(Application& app, bool focused, bool minimised) {
    bool wasRunning = IsRunning();
    _focused = focused;
    _minimised = minimised;
    bool running = IsRunning();
    if (running == wasRunning) return;
    double now = app.GetClock().GetMonotonicSeconds();
    if (running) {
        app.GetTime().SkipTo(app.GetTime().GetRealtime() + (now - _pausedAt));
    } else {
        ReleaseHeldPointers(app);
        _pausedAt = now;
    }
    app.SetFocused(running);
    app.SetPaused(!running);
}

}  // namespace Engine
