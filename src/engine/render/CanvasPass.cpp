/*
 * Draws canvas lists through OpenGL ES 3. DrawWorldLists and DrawScreenLists choose depth state,
 * viewport and outer clip area, then both run DrawGroup, which filters and sorts the lists and
 * passes each to DrawList. That one gets its buffers from GetListCopy and its textures from
 * GetTexture; both upload only on a version mismatch and stamp the copy with the current frame
 * number. EndFrame frees copies by those stamps, so it has to come after the frame's last draw.
 * Every call needs the GL context current, the constructor and destructor included.
 */
#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawLists2D.h"
#include "engine/render/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderStats.h"

namespace Engine {
namespace {

// Pages not drawn for this many frames are freed: a closed popup's, say.
constexpr uint64_t UnusedFrames = 300;
// All four bytes are equal, so byte order does not matter; sampled as 1.0 in each channel, it
// leaves the vertex colour unchanged.
constexpr uint32_t White = 0xFFFFFFFF;

// The attribute locations 0, 1 and 2 are the ones GetListCopy sets up, so both must change
// together. GLSL wants the version directive first, hence no line break after the opening
// parenthesis.
const char* const CanvasVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// Multiplying two premultiplied colours gives a premultiplied one, which is what the blend
// function in DrawGroup expects.
const char* const CanvasFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uPage;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = texture(uPage, vUv) * vColor;
}
)";

// Acts on the texture bound at the moment. The default minifying filter expects mipmaps, and with
// only level 0 uploaded the texture would be incomplete without this.
void SetTextureParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A stable insertion sort by sorting order: there are few lists, and it needs no memory.
void SortBySortingOrder(std::vector<const DrawList2D*>& lists) {
    for (size_t i = 1; i < lists.size(); ++i) {
        const DrawList2D* list = lists[i];
        size_t j = i;
        // The strict comparison keeps equal orders in place: 2, 0a, 0b becomes 0a, 0b, 2.
        for (; j > 0 && lists[j - 1]->sortingOrder > list->sortingOrder; --j) lists[j] = lists[j - 1];
        lists[j] = list;
    }
}

// Works on x, y, width, height. {0, 0, 100, 100} with {80, 50, 40, 100} gives {80, 50, 20, 50}.
// Rectangles that do not meet give a size of 0, never a negative one, which glScissor would
// reject.
glm::ivec4 Intersect(const glm::ivec4& a, const glm::ivec4& b) {
    int left = std::max(a.x, b.x);
    int bottom = std::max(a.y, b.y);
    int right = std::min(a.x + a.z, b.x + b.z);
    int top = std::min(a.y + a.w, b.y + b.w);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace

CanvasPass::CanvasPass()
    : _program(std::make_unique<GlProgram>("canvas", std::initializer_list{CanvasVertex},
                                           std::initializer_list{CanvasFragment})) {
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &White);
    SetTextureParameters();
}

CanvasPass::~CanvasPass() {
    for (ListCopy& copy : _listCopies) {
        glDeleteVertexArrays(1, &copy.array);
        GLuint buffers[2] = {copy.vertexBuffer, copy.indexBuffer};
        glDeleteBuffers(2, buffers);
    }
    for (PageCopy& copy : _pageCopies) glDeleteTextures(1, &copy.texture);
    glDeleteTextures(1, &_whiteTexture);
}

void CanvasPass::DrawWorldLists(const FrameView& view, const DrawLists2D& lists, RenderStats& stats) {
    if (!view.hasCamera) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glViewport(view.cameraViewport.x, view.cameraViewport.y, view.cameraViewport.z, view.cameraViewport.w);
    // The camera's rectangle may reach past the screen's, so the scissor is held to the part they
    // share.
    _clipArea = Intersect(view.viewport, view.cameraViewport);
    DrawGroup(CanvasSpace::World, view.viewProjection, view, lists, stats);
    // The depth mask also governs glClear, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
}

void CanvasPass::DrawScreenLists(const FrameView& view, const DrawLists2D& lists, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    _clipArea = view.viewport;
    glm::mat4 projection = glm::ortho(0.0f, view.screenSize.x, 0.0f, view.screenSize.y, -1.0f, 1.0f);
    DrawGroup(CanvasSpace::Screen, projection, view, lists, stats);
}

void CanvasPass::DrawGroup(CanvasSpace space, const glm::mat4& projection, const FrameView& view,
                           const DrawLists2D& lists, RenderStats& stats) {
    _order.clear();
    for (const DrawList2D* list : lists.GetLists()) {
        if (list->space == space && !list->commands.empty()) _order.push_back(list);
    }
    if (_order.empty()) return;
    SortBySortingOrder(_order);
    _program->Use();
    glUniformMatrix4fv(_program->GetUniform("uProjection"), 1, GL_FALSE, &projection[0][0]);
    glUniform1i(_program->GetUniform("uPage"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Half-transparent white is stored as 0.5 in all four channels; over black it gives 0.5 + 0 *
    // 0.5 = 0.5, with no second multiplication by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Triangles show whichever way they are wound, so a world canvas is visible from behind too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList2D* list : _order) DrawList(*list, view, stats);
    // An index buffer bound later would otherwise be recorded in the last list's vertex array.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void CanvasPass::DrawList(const DrawList2D& list, const FrameView& view, RenderStats& stats) {
    const ListCopy& copy = GetListCopy(list);
    glBindVertexArray(copy.array);
    const auto& commands = list.commands;
    auto indexCount = static_cast<uint32_t>(list.indices.size());
    for (size_t i = 0; i < commands.size();) {
        const DrawCommand2D& first = commands[i];
        uint32_t count = first.indexCount;
        size_t next = i + 1;
        // Runs of commands with the same page and clip, one after the other in the index list, draw as one.
        while (next < commands.size() && commands[next].page == first.page && commands[next].clip == first.clip &&
               commands[next].firstIndex == first.firstIndex + count) {
            count += commands[next].indexCount;
            ++next;
        }
        // Counted before the checks below, so commands that end up drawing nothing are included.
        stats.canvasCommands += static_cast<int>(next - i);
        i = next;
        // This check must precede the subtraction, which is unsigned and would wrap. With 30
        // indices, a run of 12 starting at 24 is cut to 6.
        if (first.firstIndex >= indexCount) continue;
        count = std::min(count, indexCount - first.firstIndex);
        if (count == 0) continue;
        SetClip(first.clip, view);
        glBindTexture(GL_TEXTURE_2D, GetTexture(first.page));
        // With an index buffer bound, the last argument is a byte offset into it: first index 6 is
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(first.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
}

void CanvasPass::SetClip(const glm::ivec4& clip, const FrameView& view) {
    // The command's rectangle is in screen pixels even for world lists, so it is mapped to target
    // pixels before it meets the clip area.
    glm::ivec4 area = clip.z > 0 ? Intersect(_clipArea, view.MapScreenRect(clip)) : _clipArea;
    glScissor(area.x, area.y, area.z, area.w);
}

// The reference points into a vector and holds only until the next call that adds or erases a list
// copy. An up-to-date copy is returned without binding its vertex array, so the caller binds it.
CanvasPass::ListCopy& CanvasPass::GetListCopy(const DrawList2D& list) {
    auto found = std::ranges::find(_listCopies, &list, &ListCopy::list);
    if (found == _listCopies.end()) {
        ListCopy copy{&list, 0, 0, 0, 0, 0};
        glGenVertexArrays(1, &copy.array);
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        copy.vertexBuffer = buffers[0];
        copy.indexBuffer = buffers[1];
        glBindVertexArray(copy.array);
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertexBuffer);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
        glEnableVertexAttribArray(2);
        // Normalised bytes: 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex2D, colour)));
        // The vertex array remembers this binding, which is why the upload below binds the array
        // and not the index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indexBuffer);
        _listCopies.push_back(copy);
        found = _listCopies.end() - 1;
        // A new list is uploaded whatever its version says.
        found->version = list.version + 1;
    }
    found->lastUsed = _frame;
    if (found->version != list.version) {
        glBindVertexArray(found->array);
        glBindBuffer(GL_ARRAY_BUFFER, found->vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                     list.vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                     list.indices.data(), GL_DYNAMIC_DRAW);
        found->version = list.version;
    }
    return *found;
}

// Null and empty pages fall back to the white texel. The page's own texture is left bound on
// return but the white one is not, so the caller binds the result itself.
unsigned CanvasPass::GetTexture(const TexturePage* page) {
    if (!page || page->width <= 0 || page->height <= 0) return _whiteTexture;
    auto found = std::ranges::find(_pageCopies, page, &PageCopy::page);
    if (found == _pageCopies.end()) {
        // The differing version forces a first upload, and the zero size makes it allocate
        // storage.
        PageCopy copy{page, page->version + 1, glm::ivec2(0), 0, 0};
        glGenTextures(1, &copy.texture);
        _pageCopies.push_back(copy);
        found = _pageCopies.end() - 1;
    }
    found->lastUsed = _frame;
    glBindTexture(GL_TEXTURE_2D, found->texture);
    // With too few pixels nothing is read and the version stays unmatched, so the upload is tried
    // again at the next draw.
    if (found->version != page->version &&
        page->pixels.size() >= static_cast<size_t>(page->width) * static_cast<size_t>(page->height)) {
        glm::ivec2 size(page->width, page->height);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (size != found->size) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, page->pixels.data());
            SetTextureParameters();
            found->size = size;
        } else {
            // An unchanged size reuses the texture's storage and keeps its parameters.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, page->pixels.data());
        }
        found->version = page->version;
    }
    return found->texture;
}

// Looks the page up by address without reading it; a page that has no copy is ignored.
void CanvasPass::ForgetPage(const TexturePage* page) {
    auto found = std::ranges::find(_pageCopies, page, &PageCopy::page);
    if (found == _pageCopies.end()) return;
    glDeleteTextures(1, &found->texture);
    _pageCopies.erase(found);
}

void CanvasPass::EndFrame() {
    // A list not drawn this frame may be gone, and another could come to its address with the same version.
    std::erase_if(_listCopies, [this](ListCopy& copy) {
        if (copy.lastUsed == _frame) return false;
        glDeleteVertexArrays(1, &copy.array);
        GLuint buffers[2] = {copy.vertexBuffer, copy.indexBuffer};
        glDeleteBuffers(2, buffers);
        return true;
    });
    std::erase_if(_pageCopies, [this](PageCopy& copy) {
        // A page last drawn in frame 10 survives the end of frame 309 and goes at the end of 310,
        // when the difference reaches 300.
        if (_frame - copy.lastUsed < UnusedFrames) return false;
        glDeleteTextures(1, &copy.texture);
        return true;
    });
    // Advanced last, since the stamps above are compared with the frame just drawn.
    ++_frame;
}

}  // namespace Engine
