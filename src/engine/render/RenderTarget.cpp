/*
 * Builds the framebuffers for an offscreen frame and turns what was drawn into a plain array of
 * pixels. Drawing goes into the multisampled framebuffer; reading back blits that into a
 * single-sample one, reads it, and flips the rows. Both framebuffers have the size fixed at
 * construction, and a GL context must be current for construction, reading and destruction alike.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (size.x <= 0 || size.y <= 0 || size.x > maxSize || size.y > maxSize) {
        throw InvalidOperationError(
            fmt::format("A {}x{} picture cannot be drawn (at most {} pixels a side)", size.x, size.y, maxSize));
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The driver sets the upper limit: asking for 16 samples where it offers 4 gives 4, and a
    // negative count becomes 0, which means no multisampling.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));

    glGenRenderbuffers(3, _buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, _buffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _buffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, _buffers[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);

    glGenFramebuffers(1, &_multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _buffers[1]);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenFramebuffers(1, &_resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _buffers[2]);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The destructor does not run when a constructor throws, so what was made has to be deleted
    // here.
    if (!complete) {
        glDeleteFramebuffers(1, &_multisampled);
        glDeleteFramebuffers(1, &_resolved);
        glDeleteRenderbuffers(3, _buffers);
        throw InvalidOperationError(fmt::format("The driver cannot draw a {}x{} picture offscreen", size.x, size.y));
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_multisampled);
    glDeleteFramebuffers(1, &_resolved);
    glDeleteRenderbuffers(3, _buffers);
}

std::vector<uint32_t> RenderTarget::ReadPixels() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    // A scissor left on by the drawing would clip the blit, and the pixels outside it would keep
    // their old contents.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    std::vector<uint32_t> pixels(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads from the bottom row up.
    auto width = static_cast<size_t>(_size.x);
    // Rows swap in pairs from the outside in. With 5 rows the pairs are 0 and 4, then 1 and 3, and
    // row 2 stays; with one row the loop does not run.
    for (size_t top = 0, bottom = static_cast<size_t>(_size.y) - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(top * width),
                         pixels.begin() + static_cast<ptrdiff_t>((top + 1) * width),
                         pixels.begin() + static_cast<ptrdiff_t>(bottom * width));
    }
    return pixels;
}

}  // namespace Engine
