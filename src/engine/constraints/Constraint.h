#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// A component that ties its object's transform to a source object's. Constraints work in the application's
// constraint phase, after OnFrame, tweens and animators, so they see where everything went this frame. A constraint
// writes only when its source or its own object (or a parent of either) moved since it last wrote, as the transforms'
// versions tell, so a still scene costs a few reads a constraint.
//
// The weight blends from the object's rest, the value that anyone but the constraint last gave it, to the constrained
// value. A destroyed source ends the constraint's work quietly, and a new source starts it again. A constraint takes
// part while it is active and enabled and its own active flag is set.
//
// The per-frame test reads the source's transform before it knows whether the source still lives, so the constraint
// holds the source's memory (never its place in the game) until it notices: when something moves, or when the
// constraint phase's sweep comes by.
namespace Engine {

class Constraints;

class Constraint : public Component {
public:
    ~Constraint() override;

    [[nodiscard]] const Ref<SceneObject>& GetSource() const { return _source; }
    // Throws `InvalidOperationError` for the constraint's own object, which cannot follow itself.
    void SetSource(Ref<SceneObject> source);
    [[nodiscard]] float GetWeight() const { return _weight; }
    // Kept within 0..1.
    void SetWeight(float weight);
    [[nodiscard]] bool IsConstraintActive() const { return _constraintActive; }
    void SetConstraintActive(bool active);

protected:
    Constraint() = default;

    // The fields every constraint has in content: "source" (a path to the object to follow), "weight",
    // "constraintActive".
    template <class T>
    static void DescribeConstraintFields(T& fields) {
        fields.Add("source", &Constraint::_source);
        fields.Add("weight", &Constraint::_weight);
        fields.Add("constraintActive", &Constraint::_constraintActive);
    }
    // Takes up a source that content filled in.
    void OnCreated() override;

    // Writes the constrained value, blended by the weight, into `transform`.
    virtual void Apply(const Transform& source, Transform& transform) = 0;
    // The next update applies, whether or not anything moved; for a changed offset.
    void MarkChanged() { _ownVersion = 0; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Constraints;

    // Applies the constraint if its source or its object moved since it last did.
    void Update();
    void ApplyMoved();
    // Lets go of a source that was destroyed; the constraint phase does this for one constraint a frame.
    void ReleaseDeadSource();
    void RefreshMembership();

    // What every frame reads comes first, together.
    const Transform* _sourceTransform = nullptr;  // null while there is no source
    Transform* _transform = nullptr;              // the own object's, while active
    uint64_t _sourceVersion = 0;                  // the transforms' versions after the last write
    uint64_t _ownVersion = 0;
    Ref<SceneObject> _source;
    std::shared_ptr<const Object> _sourceMemory;  // keeps `_sourceTransform` readable
    Constraints* _runner = nullptr;               // the phase that updates this constraint, while it does
    float _weight = 1;
    bool _constraintActive = true;
};

inline void Constraint::Update() {
    if (!_sourceTransform) return;
    if (_sourceTransform->GetVersion() == _sourceVersion && _transform->GetVersion() == _ownVersion) return;
    ApplyMoved();
}

}  // namespace Engine
