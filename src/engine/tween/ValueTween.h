#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

// A tween that moves one value from a start to an end and hands each step to a setter. The start is either given
// or read by a getter when the tween begins (after its delay), so that a move in a sequence starts where the one
// before it left the object. The setter is never called once the owner is destroyed.
namespace Engine::Detail {

template <class T>
class ValueTween final : public Tween {
public:
    using Setter = std::function<void(T)>;
    using Getter = std::function<T()>;

    ValueTween(T from, T to, double duration, Setter setter)
        : _from(from), _to(to), _duration(duration), _setter(std::move(setter)) {}
    ValueTween(Getter getter, T to, double duration, Setter setter)
        : _from(), _to(to), _duration(duration), _setter(std::move(setter)), _getter(std::move(getter)) {}

    [[nodiscard]] double GetDuration() const override { return _duration; }

    void Release() override {
        _setter = nullptr;
        _getter = nullptr;
        Tween::Release();
    }

protected:
    void OnBegin() override {
        if (_getter) _from = _getter();
    }

    void RenderLoop(double time, bool backwards) override {
        // The owner may go in the middle of a step, through a callback of a tween that ran before.
        if (!CheckOwner() || !_setter) return;
        float progress = _duration > 0 ? static_cast<float>(time / _duration) : 1.0f;
        if (backwards) progress = 1 - progress;
        _setter(Interpolate(_from, _to, ApplyEase(GetEase(), progress)));
    }

private:
    // Unclamped, so that the overshooting curves overshoot.
    static T Interpolate(const T& from, const T& to, float amount) {
        if constexpr (std::is_same_v<T, glm::quat>) {
            return glm::slerp(from, to, amount);
        } else {
            return from + (to - from) * amount;
        }
    }

    T _from;
    T _to;
    double _duration;
    Setter _setter;
    Getter _getter;
};

}  // namespace Engine::Detail
