/*
 * Steps the registered animators once per frame from an application callback. They are held as
 * plain pointers and leave through Remove; leaving during a step only blanks the slot, and Run
 * closes the gaps afterwards. A separate set of joined keys answers whether a warning is new.
 */
#include "engine/animation/Animators.h"

#include <algorithm>
#include <exception>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Engine {

Animators::Animators() {
    _callbackId = Application::Get().AddFrameCallback(FramePhase::Animation, [this] { Run(); });
}

Animators::~Animators() {
    for (Animator* animator : _animators) {
        // Clears the back pointer, which would otherwise dangle in animators that outlive this
        // object.
        if (animator) animator->_runner = nullptr;
    }
    if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_callbackId);
}

Animators& Animators::Get() {
    return Application::Get().GetStatic<Animators>();
}

void Animators::Run() {
    float step = Application::Get().GetTime().GetDeltaTime();
    _running = true;
    // By index: an animator's events may make others join (they wait for the next frame) or leave.
    size_t count = _animators.size();
    // With A, B, C, if A's event removes B and adds D, the list becomes A, null, C, D: C still
    // runs, D waits, and A, C, D remain.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i];
        if (!animator) continue;
        try {
            animator->Advance(step);
        } catch (const std::exception& error) {
            // One animator's fault does not stop the others.
            Log::Error("The animator on \"{}\" failed: {}", animator->GetObjectName(), error.what());
        }
    }
    _running = false;
    if (_hasGaps) {
        std::erase(_animators, nullptr);
        _hasGaps = false;
    }
}

size_t Animators::GetCount() const {
    return static_cast<size_t>(std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

bool Animators::IsFirstWarning(std::initializer_list<std::string_view> key) {
    _warningKey.clear();
    // Ending each part with a newline keeps {"ab", "c"} apart from {"a", "bc"}.
    for (std::string_view part : key) _warningKey.append(part).push_back('\n');
    if (_warnings.contains(_warningKey)) return false;
    _warnings.insert(_warningKey);
    return true;
}

void Animators::Add(Animator& animator) {
    _animators.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
    auto found = std::find(_animators.begin(), _animators.end(), &animator);
    if (found == _animators.end()) return;
    // Erasing during the run would shift later animators under Run's index and skip one.
    if (_running) {
        *found = nullptr;
        _hasGaps = true;
    } else {
        _animators.erase(found);
    }
}

}  // namespace Engine
