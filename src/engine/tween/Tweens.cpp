/*
 * Holds the tweens and advances them once a frame. New ones enter `_pending`; `Run` merges them by
 * way of `_taking` into `_running`, advances each by its own clock, then releases and drops those
 * that ended. Killing only marks a tween, and its functions are let go later, since one of them
 * may be executing. The static shortcuts find their instance through `current`, the head of a
 * chain linked by `_previous`.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ValueTween.h"

namespace Engine {
namespace {

Tweens* current = nullptr;

void CheckDuration(float duration) {
    // Refuses NaN and infinity too. Zero is allowed: such a tween reaches its end in the first
    // step after its delay.
    if (!(duration >= 0) || !std::isfinite(duration))
        throw ArgumentOutOfRangeError("A tween's duration must be 0 s or more");
}

// Lowers the flag on every way out, exceptions included; a flag left up would make each later
// `Run` throw.
struct SteppingScope {
    explicit SteppingScope(bool& flag) : flag(flag) { flag = true; }
    ~SteppingScope() { flag = false; }
    bool& flag;
};

}  // namespace

Tweens::Tweens() : _previous(current) {
    current = this;
}

Tweens::~Tweens() {
    // Done while this instance is still in the chain, so that destructors run by the release can
    // still call `GetCurrent`.
    Clear();
    if (current == this) {
        current = _previous;
        return;
    }
    // An older instance went first, so the newer one must skip it. With A, B and C made in that
    // order, destroying B links C to A; destroying C then makes A current and not the dead B.
    for (Tweens* newer = current; newer; newer = newer->_previous) {
        if (newer->_previous == this) {
            newer->_previous = _previous;
            break;
        }
    }
}

Tweens& Tweens::GetCurrent() {
    if (!current) throw InvalidOperationError("No tweens are running");
    return *current;
}

void Tweens::Run(const Time& time) {
    // A nested step would merge and erase in `_running` while the outer loop walks it.
    if (_stepping) throw InvalidOperationError("The tweens cannot step from inside their own step");
    SteppingScope stepping(_stepping);
    TakePending();

    double realStep = time.GetRealtime() - _lastRealtime;
    _lastRealtime = time.GetRealtime();
    auto stepOf = [&](TimeKind kind) -> double {
        switch (kind) {
            case TimeKind::Game: return time.GetDeltaTime();
            case TimeKind::Unscaled: return time.GetUnscaledDeltaTime();
            // Never negative, as a tween's timeline only moves forwards.
            case TimeKind::Real: return realStep > 0 ? realStep : 0;
        }
        return time.GetDeltaTime();
    };

    // By index: tweens made meanwhile go to the pending list, so this one does not grow.
    for (size_t i = 0; i < _running.size(); ++i) {
        // The reference stays good through callbacks: `Add` only touches `_pending`, and `Clear`
        // leaves the lists alone during a step.
        Detail::Tween& tween = *_running[i];
        // A tween earlier in this loop may have killed this one.
        if (!tween.IsPlaying()) continue;
        try {
            tween.Advance(stepOf(tween.GetTimeKind()));
        } catch (const std::exception& error) {
            Log::Error("A tween failed and stopped: {}", error.what());
            // Changes nothing if the error came from the completion callback of a tween that is
            // already Complete.
            tween.Kill(false);
        } catch (...) {
            Log::Error("A tween failed and stopped");
            tween.Kill(false);
        }
    }

    std::erase_if(_running, [](const std::shared_ptr<Detail::Tween>& tween) {
        if (tween->IsPlaying()) return false;
        // Erasing alone would not free the setter and callback, as a handle may still share the
        // tween.
        tween->Release();
        return true;
    });
}

void Tweens::Clear() {
    for (auto& tween : _running) tween->Kill(false);
    for (auto& tween : _pending) tween->Kill(false);
    // From inside a callback, the next step lets go of them, once nothing of theirs runs.
    if (_stepping || Detail::Tween::IsAnyRunning()) return;
    // Taken out of the members first: releasing may run destructors that add tweens, which would
    // otherwise grow the list being walked.
    auto running = std::exchange(_running, {});
    auto pending = std::exchange(_pending, {});
    Release(running);
    Release(pending);
}

size_t Tweens::GetPlayingCount() const {
    size_t count = 0;
    for (auto& tween : _running) count += tween->IsPlaying() ? 1 : 0;
    // A child can sit here until the next merge, which keeps it out of `_running`; its sequence is
    // what counts.
    for (auto& tween : _pending) count += tween->IsPlaying() && !tween->HasParent() ? 1 : 0;
    return count;
}

// --- Shortcuts ------------------------------------------------------------------------------------------------

TweenHandle Tweens::Move(SceneObject& object, glm::vec3 to, float duration) {
    // The lambdas keep a raw pointer. Passing the object as owner is what stops them, as the owner
    // is checked before the getter and before the setter.
    Transform* transform = &object.GetTransform();
    return Start<glm::vec3>([transform] { return transform->GetPosition(); }, to, duration,
                            [transform](glm::vec3 position) { transform->SetPosition(position); }, &object);
}

TweenHandle Tweens::MoveLocal(SceneObject& object, glm::vec3 to, float duration) {
    Transform* transform = &object.GetTransform();
    return Start<glm::vec3>([transform] { return transform->GetLocalPosition(); }, to, duration,
                            [transform](glm::vec3 position) { transform->SetLocalPosition(position); }, &object);
}

TweenHandle Tweens::Scale(SceneObject& object, glm::vec3 to, float duration) {
    Transform* transform = &object.GetTransform();
    // Getter and setter must use the same space, here the local one, or the object would jump when
    // the tween begins.
    return Start<glm::vec3>([transform] { return transform->GetLocalScale(); }, to, duration,
                            [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, &object);
}

TweenHandle Tweens::Rotate(SceneObject& object, glm::quat to, float duration) {
    Transform* transform = &object.GetTransform();
    // With `glm::quat` as the type, the value tween blends by `slerp` and not component by
    // component.
    return Start<glm::quat>([transform] { return transform->GetRotation(); }, to, duration,
                            [transform](glm::quat rotation) { transform->SetRotation(rotation); }, &object);
}

TweenHandle Tweens::RotateLocal(SceneObject& object, glm::quat to, float duration) {
    Transform* transform = &object.GetTransform();
    return Start<glm::quat>([transform] { return transform->GetLocalRotation(); }, to, duration,
                            [transform](glm::quat rotation) { transform->SetLocalRotation(rotation); }, &object);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> setter, Object* owner) {
    // A plain value as the first argument fixes the start now, where a getter would be read at the
    // beginning. From 2 to 10, an eased amount of 0.5 hands 2 + 8 * 0.5 = 6 to the setter.
    return Start<float>(from, to, duration, std::move(setter), owner);
}

TweenHandle Tweens::Value(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> setter,
                          Object* owner) {
    // Without an owner nothing stops the tween by itself, so whatever the setter refers to must
    // live until it ends or is killed.
    return Start<glm::vec2>(from, to, duration, std::move(setter), owner);
}

TweenHandle Tweens::Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> setter,
                          Object* owner) {
    return Start<glm::vec3>(from, to, duration, std::move(setter), owner);
}

TweenHandle Tweens::Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter,
                          Object* owner) {
    return Start<glm::vec4>(from, to, duration, std::move(setter), owner);
}

TweenHandle Tweens::Fade(Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration) {
    // An empty getter would go unnoticed later: the tween skips it when it begins and would fade
    // from 0.
    if (!getter) throw InvalidOperationError("A fade needs a getter for its start");
    return Start<float>(std::move(getter), to, duration, std::move(setter), owner);
}

Sequence Tweens::CreateSequence(Object* owner) {
    Tweens& tweens = GetCurrent();
    auto sequence = std::make_shared<Detail::SequenceTween>();
    sequence->SetOwner(owner);
    // The list shares the sequence, so it plays on even if the caller drops the returned value.
    tweens.Add(sequence);
    return Sequence(std::move(sequence));
}

void Tweens::Kill(const Object& owner) {
    Tweens& tweens = GetCurrent();
    // `_taking` counts as well, because a destructor run during the merge may call this.
    for (auto* list : {&tweens._running, &tweens._pending, &tweens._taking}) {
        for (auto& tween : *list) {
            // Entries already moved on to `_running` are null in `_taking`. Children are left to
            // their sequence, which stops here only if it has this owner itself.
            if (tween && tween->IsOwnedBy(&owner) && !tween->HasParent()) tween->Kill(false);
        }
    }
}

// --- Inside ---------------------------------------------------------------------------------------------------

template <class T, class From>
TweenHandle Tweens::Start(From from, T to, float duration, std::function<void(T)> setter, Object* owner) {
    Tweens& tweens = GetCurrent();
    CheckDuration(duration);
    if (!setter) throw InvalidOperationError("A tween needs a setter");
    // `From` is either the value or something callable, and that picks the constructor: a fixed
    // start or a getter.
    auto tween = std::make_shared<Detail::ValueTween<T>>(std::move(from), to, duration, std::move(setter));
    tween->SetOwner(owner);
    tweens.Add(tween);
    return TweenHandle(std::move(tween));
}

void Tweens::Add(std::shared_ptr<Detail::Tween> tween) {
    _pending.push_back(std::move(tween));
}

void Tweens::TakePending() {
    // Swapped out first: letting go of a killed tween may run destructors that make new ones.
    std::swap(_pending, _taking);
    for (auto& tween : _taking) {
        // A sequence steps its children.
        if (tween->HasParent()) continue;
        if (!tween->IsPlaying()) {
            // Killed before its first step, so it never reaches the clean-up at the end of `Run`.
            tween->Release();
            continue;
        }
        tween->MarkScheduled();
        _running.push_back(std::move(tween));
    }
    // Must end empty, as the next swap makes it the pending list. `clear` keeps the capacity, so
    // the two buffers are reused in turn.
    _taking.clear();
}

void Tweens::Release(std::vector<std::shared_ptr<Detail::Tween>>& tweens) {
    for (auto& tween : tweens) {
        // Children are skipped here too; letting go of them is up to their sequence.
        if (!tween->HasParent()) tween->Release();
    }
}

}  // namespace Engine
