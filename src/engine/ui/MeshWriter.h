#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

// Appends a graphic's triangles to its canvas's draw list, in the graphic's own space, for `Graphic::Populate`.
// A writer only ever adds commands of its own: it starts a command when the page changes and extends only the ones it
// started, so the canvas can give the graphic's commands their clip rectangle afterwards. Triangles wind
// anticlockwise with y up. Colours are packed as `PackColour` makes them. The list must outlive the writer; nothing
// else may write to it meanwhile.
namespace Engine {

class MeshWriter {
public:
    // Corners of a rounded rectangle get this many segments each.
    static constexpr int CornerSegments = 6;

    explicit MeshWriter(DrawList2D& list);

    // What the triangles that follow are textured with; null (the start): plain colour.
    void SetPage(const TexturePage* page) { _page = page; }

    // Returns the vertex's index, for `AddTriangle`.
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, uint32_t colour);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // `uvMin` belongs to the lower left corner, `uvMax` to the upper right.
    void AddQuad(const Rect& rect, uint32_t colour, glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1});
    // A rectangle with rounded corners, its texture spread over the whole of it; the radius is kept within half
    // the shorter side, and one of 0 gives a plain quad.
    void AddRoundedRect(const Rect& rect, float radius, uint32_t colour, glm::vec2 uvMin = {0, 0},
                        glm::vec2 uvMax = {1, 1});

private:
    [[nodiscard]] DrawCommand2D& GetCommand();

    DrawList2D& _list;
    size_t _firstCommand;  // the commands before this belong to others
    const TexturePage* _page = nullptr;
};

}  // namespace Engine
