/*
 * Draws a layer with rectangular or rounded holes and lets presses through those holes. Window
 * elements and screen rectangles are both converted to boxes in the layer's own space, and drawing
 * and ray tests each fetch these boxes anew into one shared scratch list. Setters mark the
 * vertices dirty directly, while a per-frame comparison with remembered states catches elements
 * that change by themselves. Drawing first fills a grid around the square holes, then adds
 * triangle fans that round the corners.
 */
#include "engine/ui/CutoutDimmer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/content/Fields.h"
#include "engine/ui/MeshWriter.h"
#include "engine/ui/PackedColour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Sorted, without repeats, within the layer's extent.
void PrepareEdges(std::vector<float>& edges, float low, float high) {
    // A window reaching past the layer has its outer edges moved onto the border, where the
    // duplicate removal below merges them with the layer's own.
    for (float& edge : edges) edge = std::clamp(edge, low, high);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

}  // namespace

void CutoutDimmer::DescribeFields(Fields<CutoutDimmer>& fields) {
    DescribeGraphicFields(fields);
    fields.Add("windows", &CutoutDimmer::_windows);
    fields.Add("cornerRadius", &CutoutDimmer::_cornerRadius);
}

void CutoutDimmer::AddWindow(RectTransform& window) {
    _windows.emplace_back(&window);
    SetVerticesDirty();
}

void CutoutDimmer::RemoveWindow(const RectTransform& window) {
    // An element added more than once loses all its entries here.
    std::erase_if(_windows, [&](const Ref<RectTransform>& kept) { return kept == &window; });
    SetVerticesDirty();
}

void CutoutDimmer::ClearWindows() {
    _windows.clear();
    _screenWindows.clear();
    SetVerticesDirty();
}

void CutoutDimmer::SetScreenWindows(std::span<const Rect> windows) {
    _screenWindows.assign(windows.begin(), windows.end());
    SetVerticesDirty();
}

void CutoutDimmer::SetCornerRadius(float radius) {
    _cornerRadius = std::max(radius, 0.0f);
    SetVerticesDirty();
}

CutoutDimmer::WindowState CutoutDimmer::StateOf(const RectTransform* window) {
    // A missing window and an inactive one give the same default state, so going from one to the
    // other causes no redraw.
    if (!window || !window->IsActiveAndEnabled()) return {};
    return {window->GetTransform().GetVersion(), window->GetRect().size, true};
}

void CutoutDimmer::OnFrame() {
    bool changed = _seenWindows.size() != _windows.size();
    // New slots start in the inactive state, and the size comparison above has already noted that
    // the count differs.
    _seenWindows.resize(_windows.size());
    for (size_t i = 0; i < _windows.size(); ++i) {
        WindowState state = StateOf(_windows[i].TryGet());
        if (state == _seenWindows[i]) continue;
        _seenWindows[i] = state;
        changed = true;
    }
    if (changed) SetVerticesDirty();
}

void CutoutDimmer::GetWindows(std::vector<Rect>& windows) const {
    windows.clear();
    const RectTransform& own = GetRectTransform();
    glm::mat4 toLocal = own.GetTransform().GetWorldToLocal();
    auto add = [&](glm::vec2 min, glm::vec2 max) {
        // Both comparisons are strict, so a box without width or height is dropped.
        if (max.x > min.x && max.y > min.y) windows.push_back(Rect::FromMinMax(min, max));
    };
    for (const Ref<RectTransform>& reference : _windows) {
        const RectTransform* window = reference.TryGet();
        if (!window || !window->IsActiveAndEnabled()) continue;
        std::array<glm::vec3, 4> corners;
        window->GetWorldCorners(corners);
        // The box grows from the first corner rather than from zero, which would wrongly pull the
        // layer's origin into it.
        glm::vec2 min(toLocal * glm::vec4(corners[0], 1));
        glm::vec2 max = min;
        for (const glm::vec3& corner : corners) {
            glm::vec2 local(toLocal * glm::vec4(corner, 1));
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
        add(min, max);
    }
    for (const Rect& screen : _screenWindows) {
        glm::vec2 min;
        glm::vec2 max;
        if (!own.TryScreenPointToLocal(screen.GetMin(), min) || !own.TryScreenPointToLocal(screen.GetMax(), max))
            continue;
        // Between screen and layer space the two corners can swap sides, for example on a turned
        // layer, so they are ordered again.
        add(glm::min(min, max), glm::max(min, max));
    }
}

float CutoutDimmer::GetRadius(const Rect& window) const {
    // Two arcs on one side may meet but not cross: a 100 by 40 window with corner radius 30 gets
    // 20.
    return std::min(_cornerRadius, std::min(window.size.x, window.size.y) * 0.5f);
}

bool CutoutDimmer::IsInWindow(glm::vec2 point, const Rect& window) const {
    if (!window.Contains(point)) return false;
    float radius = GetRadius(window);
    if (!(radius > 0)) return true;
    // Outside the rounded shape only in a corner square, beyond the arc.
    glm::vec2 inner = window.size * 0.5f - glm::vec2(radius);
    // Measured from the nearest arc centre. In a 100 by 100 window with radius 20, a point 45
    // right of and 45 above the centre gives (15, 15), and 450 exceeds 400, so it lies outside; 40
    // and 45 give (10, 15), and 325 lies inside.
    glm::vec2 fromCentre = glm::abs(point - window.GetCenter()) - inner;
    if (fromCentre.x <= 0 || fromCentre.y <= 0) return true;
    return glm::dot(fromCentre, fromCentre) <= radius * radius;
}

bool CutoutDimmer::IsInAnyWindow(glm::vec2 point) const {
    for (const Rect& window : _holes) {
        if (IsInWindow(point, window)) return true;
    }
    return false;
}

bool CutoutDimmer::IsRaycastLocationValid(glm::vec2 localPoint) const {
    // Fetched again rather than reused from the last drawing, so a press is tested against where
    // the windows are now.
    GetWindows(_holes);
    return !IsInAnyWindow(localPoint);
}

void CutoutDimmer::Populate(DrawList2D& list, const Rect& rect) {
    MeshWriter writer(list);
    uint32_t colour = PackColour(GetColour());
    GetWindows(_holes);
    // The layer is cut into the cells of a grid through every window edge; the cells outside all windows are drawn,
    // each row's neighbours joined into one quad.
    glm::vec2 min = rect.GetMin();
    glm::vec2 max = rect.GetMax();
    _columns.assign({min.x, max.x});
    _rows.assign({min.y, max.y});
    for (const Rect& window : _holes) {
        _columns.push_back(window.GetMin().x);
        _columns.push_back(window.GetMax().x);
        _rows.push_back(window.GetMin().y);
        _rows.push_back(window.GetMax().y);
    }
    PrepareEdges(_columns, min.x, max.x);
    PrepareEdges(_rows, min.y, max.y);
    // Comparing row + 1 avoids unsigned wrap-around, and a layer of no height has a single edge
    // left and draws no rows.
    for (size_t row = 0; row + 1 < _rows.size(); ++row) {
        float bottom = _rows[row];
        float top = _rows[row + 1];
        size_t runStart = 0;
        bool inRun = false;
        for (size_t column = 0; column + 1 < _columns.size(); ++column) {
            // No window edge runs through a cell, so its centre decides for the whole cell. In a
            // 100 by 100 layer with a window from (30, 40) to (60, 70), the columns split at 30
            // and 60, and the middle row yields two quads, 0 to 30 and 60 to 100.
            glm::vec2 centre((_columns[column] + _columns[column + 1]) * 0.5f, (bottom + top) * 0.5f);
            bool covered = true;
            for (const Rect& window : _holes) {
                if (window.Contains(centre)) covered = false;
            }
            if (covered && !inRun) {
                runStart = column;
                inRun = true;
            } else if (!covered && inRun) {
                writer.AddQuad(Rect::FromMinMax({_columns[runStart], bottom}, {_columns[column], top}), colour);
                inRun = false;
            }
        }
        // A run that reaches the right border meets no open cell to end it, so it is closed here.
        if (inRun) writer.AddQuad(Rect::FromMinMax({_columns[runStart], bottom}, {max.x, top}), colour);
    }
    // Rounded windows give back the parts of their corner squares beyond the arcs.
    for (const Rect& window : _holes) {
        float radius = GetRadius(window);
        if (!(radius > 0)) continue;
        glm::vec2 half = window.size * 0.5f;
        for (glm::vec2 outwards : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
            glm::vec2 corner = window.GetCenter() + half * outwards;
            glm::vec2 arcCentre = corner - outwards * radius;
            glm::vec2 low = glm::min(corner, arcCentre);
            glm::vec2 high = glm::max(corner, arcCentre);
            // A corner square that is not wholly inside the layer gets no fan, since its triangles
            // would stick out past the border.
            if (low.x < min.x || low.y < min.y || high.x > max.x || high.y > max.y) continue;
            // From the arc's point level with the corner to the one below or above it: a quarter turn.
            float from = outwards.x > 0 ? 0.0f : std::numbers::pi_v<float>;
            // The sign makes the arc bend towards the corner: the upper right goes from 0 to a
            // quarter turn, the upper left from a half turn back to a quarter.
            float turn = outwards.x * outwards.y * std::numbers::pi_v<float> * 0.5f;
            uint32_t tip = writer.AddVertex(corner, {0, 0}, colour);
            uint32_t previous = 0;
            for (int step = 0; step <= MeshWriter::CornerSegments; ++step) {
                float angle = from + turn * static_cast<float>(step) / MeshWriter::CornerSegments;
                glm::vec2 point = arcCentre + glm::vec2(std::cos(angle), std::sin(angle)) * radius;
                uint32_t index = writer.AddVertex(point, {0, 0}, colour);
                if (step > 0) {
                    glm::vec2 a(list.vertices[previous].position);
                    // The cross product of the two edges leaving the tip. Arcs of opposite corners
                    // turn one way and the other two the other way, so its sign picks the vertex
                    // order that gives all the triangles the same winding.
                    float winding = (a.x - corner.x) * (point.y - corner.y) - (a.y - corner.y) * (point.x - corner.x);
                    if (winding >= 0) {
                        writer.AddTriangle(tip, previous, index);
                    } else {
                        writer.AddTriangle(tip, index, previous);
                    }
                }
                previous = index;
            }
        }
    }
}

}  // namespace Engine
