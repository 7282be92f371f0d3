#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TexturePage.h"

// What one canvas draws in a frame: textured, coloured triangles in its own space (screen pixels with the origin at
// the bottom left for an overlay canvas, world units for a world-space one), in order, each command with its page
// and its clip rectangle. A canvas fills its list when it changed and hands the same list out again when it did
// not, so the renderer can keep the uploaded copy (`version`).
namespace Engine {

struct Vertex2D {
    glm::vec3 position;
    glm::vec2 uv;
    uint32_t colour;  // RGBA8, premultiplied alpha
};

struct DrawCommand2D {
    const TexturePage* page = nullptr;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Screen pixels, bottom-left origin; a width of 0 clips nothing.
    glm::ivec4 clip{0, 0, 0, 0};
};

enum class CanvasSpace { Screen, World };

struct DrawList2D {
    CanvasSpace space = CanvasSpace::Screen;
    int sortingOrder = 0;
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;
    uint64_t version = 0;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        ++version;
    }
};

}  // namespace Engine
