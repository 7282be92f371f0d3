/*
 * Moves the content's anchored position by drag, wheel, glide and spring while holding it to the
 * view as the movement mode asks. Calculations rest on `_viewBounds` and `_contentBounds`, cached
 * in the viewport's space, so UpdateBounds must run before CalculateOffset or after anything that
 * moves the content. The pointer handlers place the content at once; OnFrame then springs or
 * glides it when no drag is on, measures the speed when one is, and finally reports changes.
 * `_velocity` links the two: the speed measured during a drag is what the glide starts from.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Bounds closer than this count as met.
constexpr float Tolerance = 0.001f;
// Below this speed (units a second) a view stops; within this distance of its bound a springing view sits on it.
constexpr float MinSpeed = 1;
constexpr float SnapDistance = 0.01f;
// Keeps the spring's rate, 2 / elasticity, finite when the elasticity is set to zero or below.
constexpr float MinElasticity = 0.0001f;
// How hard an elastic view resists being dragged past its bound: the shown stretch grows ever slower, towards at
// most a view's length.
constexpr float Resistance = 0.55f;
// How fast the measured speed follows the drag, per second.
constexpr float VelocityFollow = 10;

// The result keeps the overshoot's sign and nears the view's size without reaching it. In a view
// 200 long, an overshoot of 100 gives a pull of 55 and a stretch of 55 / 1.275, about 43. A view
// without length gives 0, which avoids dividing by it.
float GetStretch(float overshoot, float viewSize) {
    if (!(viewSize > 0)) return 0;
    float pull = std::abs(overshoot) * Resistance;
    return std::copysign(pull / (1 + pull / viewSize), overshoot);
}

}  // namespace

void ScrollRect::DescribeFields(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::_content);
    fields.Add("viewport", &ScrollRect::_viewport);
    fields.Add("horizontal", &ScrollRect::_horizontal);
    fields.Add("vertical", &ScrollRect::_vertical);
    fields.Add("movement", &ScrollRect::_movement);
    fields.Add("elasticity", &ScrollRect::_elasticity);
    fields.Add("inertia", &ScrollRect::_inertia);
    fields.Add("decelerationRate", &ScrollRect::_decelerationRate);
    fields.Add("scrollSensitivity", &ScrollRect::_scrollSensitivity);
}

// --- Parts and settings ----------------------------------------------------------------------------------------

RectTransform* ScrollRect::GetContent() const {
    return _content.TryGet();
}

// The speed belonged to the former content, so the new one starts at rest.
void ScrollRect::SetContent(RectTransform* content) {
    _content.Reset(content);
    _velocity = {0, 0};
}

RectTransform& ScrollRect::GetViewport() const {
    if (RectTransform* viewport = _viewport.TryGet()) return *viewport;
    return RectTransform::Of(GetObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport.Reset(viewport);
}

void ScrollRect::SetDirections(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

// --- Position --------------------------------------------------------------------------------------------------

glm::vec2 ScrollRect::GetNormalizedPosition() {
    UpdateBounds();
    glm::vec2 position{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = _contentBounds.size[axis] - _viewBounds.size[axis];
        // The part of the content hidden before the view's low edge, over all that is hidden.
        // Content from -200 to 100 behind a view from -50 to 50 hides 200, of which 150 lies
        // below: 0.75. The tolerance avoids dividing by almost nothing.
        if (hidden > Tolerance) position[axis] = (_viewBounds.position[axis] - _contentBounds.position[axis]) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(RectAxis::Horizontal, position.x);
    SetNormalizedPosition(RectAxis::Vertical, position.y);
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float position) {
    RectTransform* content = GetContent();
    if (!content) return;
    UpdateBounds();
    auto i = static_cast<int>(axis);
    float hidden = _contentBounds.size[i] - _viewBounds.size[i];
    // The inverse of GetNormalizedPosition: with 200 hidden and the view starting at 0, position
    // 0.75 wants the content to start at -150. Values outside 0..1 are not clamped and place the
    // content out of bounds.
    float wantedMin = _viewBounds.position[i] - position * hidden;
    glm::vec2 anchored = content->GetAnchoredPosition();
    anchored[i] += wantedMin - _contentBounds.position[i];
    // Bypasses SetContentPosition, so this also works along an axis that dragging and the wheel
    // may not move.
    content->SetAnchoredPosition(anchored);
    _velocity[i] = 0;
    UpdateBounds();
}

void ScrollRect::UpdateBounds() {
    RectTransform& viewport = GetViewport();
    // GetRect comes first, as it brings the layout up to date before any matrix is read.
    _viewBounds = viewport.GetRect();
    RectTransform* content = GetContent();
    if (!content) {
        _contentBounds = _viewBounds;
        return;
    }
    std::array<glm::vec3, 4> corners;
    content->GetWorldCorners(corners);
    glm::mat4 toView = viewport.GetTransform().GetWorldToLocal();
    // Starts from a real corner rather than zero, which would pull the origin into the bounds.
    // Taking all four corners gives the enclosing box even for rotated content.
    glm::vec2 min(toView * glm::vec4(corners[0], 1));
    glm::vec2 max = min;
    for (const glm::vec3& corner : corners) {
        glm::vec2 local(toView * glm::vec4(corner, 1));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // A content smaller than the view counts as the view's size, grown around its pivot, so that it rests where its
    // pivot puts it.
    glm::vec2 size = max - min;
    glm::vec2 centre = (min + max) * 0.5f;
    glm::vec2 pivot = content->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = _viewBounds.size[axis] - size[axis];
        if (excess > 0) {
            // Moves the centre so that the pivot's side stays put. Content 60 high in a view of
            // 100 has an excess of 40; with pivot 1 the centre drops by 20 while the half size
            // grows by 20, so the top edge does not move.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.size[axis];
        }
    }
    _contentBounds = {centre - size * 0.5f, size};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0, 0};
    if (_movement == ScrollMovement::Unrestricted) return offset;
    // Judges the move from the cached bounds without making it. With a view from 0 to 100, content
    // that would start at 10 gets -10.
    glm::vec2 min = _contentBounds.GetMin() + delta;
    glm::vec2 max = _contentBounds.GetMax() + delta;
    glm::vec2 viewMin = _viewBounds.GetMin();
    glm::vec2 viewMax = _viewBounds.GetMax();
    if (_horizontal) {
        // A gap at the left pulls the content left, one at the right pulls it right.
        if (viewMin.x - min.x < -Tolerance) {
            offset.x = viewMin.x - min.x;
        } else if (viewMax.x - max.x > Tolerance) {
            offset.x = viewMax.x - max.x;
        }
    }
    if (_vertical) {
        // The top end first: lists read from the top.
        if (viewMax.y - max.y > Tolerance) {
            offset.y = viewMax.y - max.y;
        } else if (viewMin.y - min.y < -Tolerance) {
            offset.y = viewMin.y - min.y;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::GetContentPosition() const {
    RectTransform* content = GetContent();
    return content ? content->GetAnchoredPosition() : glm::vec2(0);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = GetContent();
    if (!content) return;
    glm::vec2 current = content->GetAnchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::NotifyWhenChanged() {
    if (_viewBounds == _previousView && _contentBounds == _previousContent) return;
    // Stored before the listeners run, so content that a listener moves differs from the stored
    // bounds and is reported next frame.
    _previousView = _viewBounds;
    _previousContent = _contentBounds;
    OnValueChanged.Invoke(GetNormalizedPosition());
}

// --- The pointer -----------------------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    (void)data;
    // Halts a glide. An elastic view that is out of bounds still springs back until the drag
    // begins.
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!GetContent()) return;
    UpdateBounds();
    // When the pointer misses the viewport's plane the drag still begins, and OnDrag takes the
    // first point that hits as its start.
    _dragStarted = GetViewport().TryScreenPointToLocal(data.position, _pointerStart);
    _contentStart = GetContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !GetContent()) return;
    glm::vec2 pointer;
    if (!GetViewport().TryScreenPointToLocal(data.position, pointer)) return;
    if (!_dragStarted) {
        _pointerStart = pointer;
        _contentStart = GetContentPosition();
        _dragStarted = true;
        return;
    }
    UpdateBounds();
    // Measured from the drag's start and not from the last event, so errors do not add up and the
    // content meets the pointer again when it comes back within bounds.
    glm::vec2 position = _contentStart + pointer - _pointerStart;
    glm::vec2 offset = CalculateOffset(position - GetContentPosition());
    position += offset;
    if (_movement == ScrollMovement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already put the content on its bound; subtracting the stretch lets it
            // out again, as the offset points inwards. Dragged 100 too far in a view of 200, the
            // offset is -100 and the content shows about 43 past the bound.
            if (offset[axis] != 0) position[axis] -= GetStretch(offset[axis], _viewBounds.size[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    // The measured speed is kept, and OnFrame glides on from it.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!GetContent()) return;
    UpdateBounds();
    // The wheel turned away from the player shows what lies above (or, in a row, to the left).
    glm::vec2 delta(0, -data.scrollDelta);
    if (_horizontal && !_vertical) delta = {delta.y, 0};
    glm::vec2 position = GetContentPosition() + delta * _scrollSensitivity;
    // Only a clamped view is held back here; an elastic one may go past its bound and is brought
    // back by OnFrame.
    if (_movement == ScrollMovement::Clamped) position += CalculateOffset(position - GetContentPosition());
    SetContentPosition(position);
}

// --- Motion ----------------------------------------------------------------------------------------------------

void ScrollRect::OnDeactivated() {
    // A view activated again neither resumes its drag nor glides on; OnDrag does nothing until
    // another OnBeginDrag.
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollRect::OnFrame() {
    if (!GetContent()) return;
    float step = Application::Get().GetTime().GetUnscaledDeltaTime();
    UpdateBounds();
    glm::vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && step > 0 && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
        glm::vec2 position = GetContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!IsEnabledAlong(axis)) {
                _velocity[axis] = 0;
                continue;
            }
            if (_movement == ScrollMovement::Elastic && offset[axis] != 0) {
                // A critically damped spring towards the bound, solved exactly over the step.
                float rate = 2 / std::max(_elasticity, MinElasticity);
                float away = -offset[axis];
                float speed = _velocity[axis];
                float decay = std::exp(-rate * step);
                float push = (speed + rate * away) * step;
                float nextAway = (away + push) * decay;
                speed = (speed - rate * push) * decay;
                if (std::abs(nextAway) < SnapDistance) {
                    nextAway = 0;
                    speed = 0;
                }
                position[axis] += nextAway - away;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to the step makes the slowdown independent of the frame rate:
                // two steps of half a second at 0.135 leave 0.135 of the speed, as one full second
                // does. The clamp keeps `pow` from a negative base, which would give NaN.
                _velocity[axis] *= std::pow(std::clamp(_decelerationRate, 0.0f, 1.0f), step);
                if (std::abs(_velocity[axis]) < MinSpeed) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * step;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movement == ScrollMovement::Clamped) {
            glm::vec2 back = CalculateOffset(position - GetContentPosition());
            position += back;
            for (int axis = 0; axis < 2; ++axis) {
                // Only the axis that met its bound loses its speed; the other glides on.
                if (back[axis] != 0) _velocity[axis] = 0;
            }
        }
        SetContentPosition(position);
    }
    glm::vec2 position = GetContentPosition();
    if (_dragging && _inertia && step > 0) {
        // Blends the frame's speed in, so that one uneven frame does not decide the flick. At 60
        // frames a second a sixth of the difference is taken; the cap at 1 prevents overshooting
        // the measurement once a step exceeds 0.1 s.
        glm::vec2 measured = (position - _previousPosition) / step;
        _velocity += (measured - _velocity) * std::min(step * VelocityFollow, 1.0f);
    }
    // Updated without a drag too, so a drag's first measurement covers just the last frame.
    _previousPosition = position;
    NotifyWhenChanged();
}

}  // namespace Engine
