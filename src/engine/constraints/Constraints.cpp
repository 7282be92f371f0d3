#include "engine/constraints/Constraints.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/constraints/Constraint.h"

namespace Engine {

Constraints::Constraints() {
    _callbackId = Application::Get().AddFrameCallback(FramePhase::Constraints, [this] { Run(); });
}

Constraints::~Constraints() {
    for (Constraint* constraint : _constraints) constraint->_runner = nullptr;
    if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_callbackId);
}

Constraints& Constraints::Get() {
    return Application::Get().GetStatic<Constraints>();
}

void Constraints::Run() {
    // By index: an update adds or removes no constraint, but an iterator would not survive one that did.
    for (size_t i = 0; i < _constraints.size(); ++i) _constraints[i]->Update();
    // A source destroyed while everything stood still is let go of within as many frames as there are constraints.
    if (_constraints.empty()) return;
    _sweep = (_sweep + 1) % _constraints.size();
    _constraints[_sweep]->ReleaseDeadSource();
}

void Constraints::Add(Constraint& constraint) {
    _constraints.push_back(&constraint);
}

void Constraints::Remove(Constraint& constraint) {
    std::erase(_constraints, &constraint);
}

}  // namespace Engine
