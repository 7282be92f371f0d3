/*
 * Turns shapes into vertices and indices at the end of a shared draw list. Each shape adds its
 * vertices first and then joins them through `AddTriangle`, which asks `GetCommand` for the
 * command covering the new indices. Consecutive triangles on the same page thus share one command.
 */
#include "engine/ui/MeshWriter.h"

#include <algorithm>
#include <numbers>

namespace Engine {

MeshWriter::MeshWriter(DrawList2D& list) : _list(list), _firstCommand(list.commands.size()) {}

uint32_t MeshWriter::AddVertex(glm::vec2 position, glm::vec2 uv, uint32_t colour) {
    _list.vertices.push_back({glm::vec3(position, 0), uv, colour});
    return static_cast<uint32_t>(_list.vertices.size() - 1);
}

// A command covers one unbroken run of indices, so the last one is extended only if its run ends
// where the list does. The reference holds until another command is added; `AddTriangle` only
// appends indices while using it.
DrawCommand2D& MeshWriter::GetCommand() {
    auto& commands = _list.commands;
    auto end = static_cast<uint32_t>(_list.indices.size());
    if (commands.size() > _firstCommand) {
        DrawCommand2D& last = commands.back();
        if (last.page == _page && last.firstIndex + last.indexCount == end) return last;
    }
    commands.push_back({.page = _page, .firstIndex = end, .indexCount = 0});
    return commands.back();
}

void MeshWriter::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    DrawCommand2D& command = GetCommand();
    _list.indices.push_back(a);
    _list.indices.push_back(b);
    _list.indices.push_back(c);
    command.indexCount += 3;
}

void MeshWriter::AddQuad(const Rect& rect, uint32_t colour, glm::vec2 uvMin, glm::vec2 uvMax) {
    glm::vec2 min = rect.GetMin();
    glm::vec2 max = rect.GetMax();
    uint32_t a = AddVertex(min, uvMin, colour);
    uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, colour);
    uint32_t c = AddVertex(max, uvMax, colour);
    uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, colour);
    // The two triangles share the diagonal from lower left to upper right, and both run
    // anticlockwise.
    AddTriangle(a, d, c);
    AddTriangle(a, c, b);
}

void MeshWriter::AddRoundedRect(const Rect& rect, float radius, uint32_t colour, glm::vec2 uvMin, glm::vec2 uvMax) {
    glm::vec2 size = glm::abs(rect.size);
    // A 100 by 40 rectangle limits the radius to 20, so neighbouring arcs meet but never overlap.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    if (!(radius > 0)) {
        AddQuad(rect, colour, uvMin, uvMax);
        return;
    }
    glm::vec2 min = rect.GetMin();
    auto uvAt = [&](glm::vec2 point) {
        glm::vec2 t = rect.size.x != 0 && rect.size.y != 0 ? (point - min) / rect.size : glm::vec2(0);
        return uvMin + (uvMax - uvMin) * t;
    };
    // A fan from the centre over the outline, which is convex; the corners go anticlockwise from the lower right.
    glm::vec2 centre = rect.GetCenter();
    uint32_t hub = AddVertex(centre, uvAt(centre), colour);
    // Distance from the centre to the arc centres: (30, 0) for 100 by 40 with radius 20, which
    // makes the short ends half circles.
    glm::vec2 inner = glm::max(size * 0.5f - glm::vec2(radius), glm::vec2(0));
    const glm::vec2 cornerSigns[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    uint32_t first = 0;
    uint32_t previous = 0;
    for (int corner = 0; corner < 4; ++corner) {
        glm::vec2 arcCentre = centre + inner * cornerSigns[corner];
        // The first corner starts at -90 degrees, pointing down, and each later one a quarter turn
        // further.
        float start = static_cast<float>(corner - 1) * std::numbers::pi_v<float> * 0.5f;
        // Both ends of the arc are included, so 6 segments give 7 points per corner, 28 in all.
        // The straight sides arise from joining one corner's last point to the next one's first.
        for (int step = 0; step <= CornerSegments; ++step) {
            float angle = start + static_cast<float>(step) / CornerSegments * std::numbers::pi_v<float> * 0.5f;
            glm::vec2 point = arcCentre + glm::vec2(std::cos(angle), std::sin(angle)) * radius;
            uint32_t index = AddVertex(point, uvAt(point), colour);
            if (corner == 0 && step == 0) {
                first = index;
            } else {
                AddTriangle(hub, previous, index);
            }
            previous = index;
        }
    }
    // Closes the fan along the bottom side, from the last corner back to the first point.
    AddTriangle(hub, previous, first);
}

}  // namespace Engine
