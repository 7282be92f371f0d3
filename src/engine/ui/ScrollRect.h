#pragma once

#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/content/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

// A scroll view: its content (a child of the viewport, usually) moves within the viewport (its own rectangle unless
// content names another; give the viewport a `RectMask2D` to clip) when the player drags it, flicks it or turns the
// wheel over it. The content follows the pointer once the press has moved the drag threshold (the press is then the
// view's, and a button inside it does not click); let go, it glides on and slows by the deceleration rate each
// second. Out of bounds it springs back (elastic, stretching less the further it goes while dragged), stops at the
// edge (clamped) or goes on (unrestricted). Motion runs in unscaled time, so the view scrolls during a paused game.
//
// Everything is measured in the viewport's space, and the content's anchored position is what moves: the content's
// parent should share the viewport's scale.
namespace Engine {

class RectTransform;
template <class T>
class Fields;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<ScrollMovement> {
    static constexpr std::pair<ScrollMovement, std::string_view> members[] = {
        {ScrollMovement::Unrestricted, "Unrestricted"},
        {ScrollMovement::Elastic, "Elastic"},
        {ScrollMovement::Clamped, "Clamped"}};
};

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    static void DescribeFields(Fields<ScrollRect>& fields);

    static constexpr float DefaultElasticity = 0.1f;
    static constexpr float DefaultDecelerationRate = 0.135f;
    static constexpr float DefaultScrollSensitivity = 60;

    // Parts
    [[nodiscard]] RectTransform* GetContent() const;
    void SetContent(RectTransform* content);
    // Its own rectangle when none is set.
    [[nodiscard]] RectTransform& GetViewport() const;
    void SetViewport(RectTransform* viewport);

    // Settings
    void SetDirections(bool horizontal, bool vertical);
    [[nodiscard]] ScrollMovement GetMovement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    // Seconds an elastic view takes, roughly, to spring back.
    void SetElasticity(float seconds) { _elasticity = seconds; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The share of its speed a gliding view keeps after a second, 0..1.
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Viewport units a wheel notch moves.
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // State
    // Viewport units a second.
    [[nodiscard]] glm::vec2 GetVelocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    // 0 shows the content's left or bottom end, 1 its right or top end; a content no larger than the view reads 0.
    [[nodiscard]] glm::vec2 GetNormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    void SetNormalizedPosition(RectAxis axis, float position);
    // Stops the motion.
    void StopMovement() { _velocity = {0, 0}; }

    // The pointer
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // The normalized position, whenever the content moved or the bounds changed.
    Event<glm::vec2> OnValueChanged;

protected:
    void OnDeactivated() override;
    void OnFrame() override;

private:
    [[nodiscard]] bool IsEnabledAlong(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    // The viewport's rectangle and the content's bounds in the viewport's space, at least the view's size.
    void UpdateBounds();
    // How far the content, moved by `delta`, must go back to sit within the view; 0 along free axes.
    [[nodiscard]] glm::vec2 CalculateOffset(glm::vec2 delta) const;
    [[nodiscard]] glm::vec2 GetContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    void NotifyWhenChanged();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _elasticity = DefaultElasticity;
    bool _inertia = true;
    float _decelerationRate = DefaultDecelerationRate;
    float _scrollSensitivity = DefaultScrollSensitivity;

    Rect _viewBounds;
    Rect _contentBounds;
    glm::vec2 _velocity{0, 0};
    glm::vec2 _pointerStart{0, 0};  // in the viewport's space
    glm::vec2 _contentStart{0, 0};
    glm::vec2 _previousPosition{0, 0};
    Rect _previousView;
    Rect _previousContent;
    bool _dragging = false;
    bool _dragStarted = false;  // the pointer's start lies on the viewport's plane
};

}  // namespace Engine
