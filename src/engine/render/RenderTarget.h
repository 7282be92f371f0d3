#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

// An offscreen picture to draw a frame into when there is no window to show it in: multisampled colour and depth
// renderbuffers, resolved by a blit into a plain one whose pixels can be read back.
namespace Engine {

class RenderTarget {
public:
    // Throws `InvalidOperationError` when the driver cannot make it (too large, say).
    RenderTarget(glm::ivec2 size, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] unsigned GetFramebuffer() const { return _multisampled; }
    [[nodiscard]] glm::ivec2 GetSize() const { return _size; }
    // Resolves the samples and reads the picture: RGBA bytes in that order, rows from the top.
    [[nodiscard]] std::vector<uint32_t> ReadPixels();

private:
    glm::ivec2 _size;
    unsigned _multisampled = 0;
    unsigned _resolved = 0;
    unsigned _buffers[3] = {0, 0, 0};  // multisampled colour and depth, resolved colour
};

}  // namespace Engine
