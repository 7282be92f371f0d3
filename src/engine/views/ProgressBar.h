#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// A bar that fills with the progress of a value toward a maximum: a card's duplicates, the units to the next tier.
// The fill is an object inside the bar's track whose horizontal anchors the bar drives, from the track's left edge
// (0) to the progress (0..1): the fill spans that part of the track, whatever the track's size, and a nine-sliced
// fill keeps its rounded ends at every length. Its vertical anchors and its size delta stay as the content set them.
//
// A change of value, progress or maximum moves the fill over `duration` seconds of unscaled time, from where it
// shows now, unless it is asked to jump (`instantly`) or the duration is 0. The value itself is kept as given, so a
// new maximum keeps the value and moves the progress; the fill shows it within 0..1.
namespace Engine {

class SceneObject;
template <class T>
class Fields;

class ProgressBar final : public Component {
public:
    static void DescribeFields(Fields<ProgressBar>& fields);

    // More than 0; anything else is an `ArgumentOutOfRangeError`, as are values that are not finite.
    void SetMaximum(float maximum, bool instantly = false);
    void SetValue(float value, bool instantly = false);
    // The value becomes progress × maximum.
    void SetProgress(float progress, bool instantly = false);

    [[nodiscard]] float GetMaximum() const { return _maximum; }
    [[nodiscard]] float GetValue() const { return _value; }
    // Where the value stands, within 0..1; the fill ends there once it has moved.
    [[nodiscard]] float GetProgress() const;
    // Where the fill is now.
    [[nodiscard]] float GetShownProgress() const { return _shown; }
    [[nodiscard]] bool IsMoving() const { return _moving; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float DefaultDuration = 0.25f;

    void MoveFill(bool instantly);
    void ShowProgress(float progress);

    Ref<SceneObject> _fill;
    float _maximum = 1;
    float _value = 0;
    float _duration = DefaultDuration;

    float _shown = 0;
    float _from = 0;
    float _elapsed = 0;
    bool _moving = false;
};

}  // namespace Engine
