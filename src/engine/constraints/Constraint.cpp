/*
 * Keeps a constraint's source and its place in the update phase in step with its state. Setters
 * only mark a change; the next Update then finds a version that differs and calls ApplyMoved,
 * which lets the subclass write the transform. RefreshMembership joins or leaves the phase only
 * when the wanted state differs from the present one.
 */
#include "engine/constraints/Constraint.h"

#include <algorithm>

#include "engine/constraints/Constraints.h"
#include "engine/core/Errors.h"

namespace Engine {

Constraint::~Constraint() {
    if (_runner) _runner->Remove(*this);
}

void Constraint::SetSource(Ref<SceneObject> source) {
    SceneObject* target = source.TryGet();
    if (target && target == &GetObject()) throw InvalidOperationError("A constraint cannot follow its own object");
    _source = target ? std::move(source) : Ref<SceneObject>();
    _sourceMemory = target ? target->shared_from_this() : nullptr;
    _sourceTransform = target ? &target->GetTransform() : nullptr;
    MarkChanged();
}

void Constraint::ReleaseDeadSource() {
    if (_sourceTransform && !_source) SetSource(nullptr);
}

void Constraint::ApplyMoved() {
    if (!_source) {
        SetSource(nullptr);
        return;
    }
    Apply(*_sourceTransform, *_transform);
    // Versions are read after Apply, since its own write would otherwise count as a move next
    // frame.
    _sourceVersion = _sourceTransform->GetVersion();
    _ownVersion = _transform->GetVersion();
}

void Constraint::SetWeight(float weight) {
    _weight = std::clamp(weight, 0.0f, 1.0f);
    MarkChanged();
}

void Constraint::SetConstraintActive(bool active) {
    _constraintActive = active;
    MarkChanged();
    RefreshMembership();
}

void Constraint::OnCreated() {
    // Content fills `_source` directly, so SetSource must still derive the transform and memory
    // from it.
    if (_source && !_sourceTransform) SetSource(_source);
    _weight = std::clamp(_weight, 0.0f, 1.0f);
}

void Constraint::OnActivated() {
    // Must be set before joining the phase, because Update dereferences it.
    _transform = &GetTransform();
    MarkChanged();
    RefreshMembership();
}

void Constraint::OnDeactivated() {
    RefreshMembership();
}

void Constraint::RefreshMembership() {
    bool wanted = _constraintActive && IsActiveAndEnabled();
    if (wanted && !_runner) {
        _runner = &Constraints::Get();
        _runner->Add(*this);
    } else if (!wanted && _runner) {
        _runner->Remove(*this);
        _runner = nullptr;
    }
}

}  // namespace Engine
