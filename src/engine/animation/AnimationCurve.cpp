/*
 * Turns a list of keys into tables that can be sampled at any time. The constructor checks the
 * keys, converts Euler rotations to quaternions and works out the turn between neighbouring
 * rotation keys. Sampling then goes through Locate, which gives a key and a fraction, and blends
 * that key with the one after it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "engine/content/FieldReader.h"
#include "engine/core/Errors.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::string path, CurveProperty property, CurveInterpolation interpolation,
                               const std::vector<CurveKey>& keys)
    : _path(std::move(path)), _property(property), _interpolation(interpolation) {
    if (keys.empty()) throw ArgumentOutOfRangeError("a curve needs at least one key");
    _times.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].time < 0) throw ArgumentOutOfRangeError(fmt::format("key {} comes before the clip starts", i));
        // Equal times are refused too, because Locate divides by the gap between two keys.
        if (i > 0 && keys[i].time <= keys[i - 1].time)
            throw ArgumentOutOfRangeError(fmt::format("key {} does not come after key {}", i, i - 1));
        _times.push_back(keys[i].time);
        if (property == CurveProperty::LocalRotation) {
            _rotations.push_back(Detail::EulerDegreesToQuat(keys[i].value));
        } else {
            _vectors.push_back(keys[i].value);
        }
        // Compares the values as given, so Euler keys of 0 and 360 degrees count as different.
        if (keys[i].value != keys[0].value) _isConstant = false;
    }
    for (size_t i = 1; i < _rotations.size(); ++i) _turns.push_back(MakeTurn(_rotations[i - 1], _rotations[i]));
}

// The steps of glm::slerp up to its sines, so that sampling gives exactly what a slerp of the two keys would.
AnimationCurve::Turn AnimationCurve::MakeTurn(const glm::quat& from, const glm::quat& to) {
    Turn turn;
    turn.to = to;
    float cosTheta = glm::dot(from, to);
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter arc.
    if (cosTheta < 0.0f) {
        turn.to = -to;
        cosTheta = -cosTheta;
    }
    // Nearly equal keys have a sine close to 0, so SampleRotation mixes their components instead
    // of dividing by it.
    if (cosTheta > 1.0f - glm::epsilon<float>()) {
        turn.isLinear = true;
        return turn;
    }
    turn.angle = std::acos(cosTheta);
    turn.sinAngle = std::sin(turn.angle);
    return turn;
}

std::pair<size_t, float> AnimationCurve::Locate(float time) const {
    if (time <= _times.front()) return {0, 0.0f};
    // Fraction 0 at the last key makes the samplers return it without reading key + 1, which would
    // be past the end.
    if (time >= _times.back()) return {_times.size() - 1, 0.0f};
    // Finds the first key later than the time. With keys at 0, 0.5 and 1, time 0.75 gives next 2,
    // key 1 and fraction 0.5.
    size_t next = static_cast<size_t>(std::upper_bound(_times.begin(), _times.end(), time) - _times.begin());
    size_t key = next - 1;
    float fraction = (time - _times[key]) / (_times[next] - _times[key]);
    switch (_interpolation) {
        case CurveInterpolation::Linear: return {key, fraction};
        case CurveInterpolation::Step: return {key, 0.0f};
        // Flat at both ends: a fraction of 0.25 becomes 0.15625, while 0.5 stays 0.5.
        case CurveInterpolation::Smooth: return {key, fraction * fraction * (3 - 2 * fraction)};
    }
    return {key, fraction};
}

glm::vec3 AnimationCurve::SampleVector(float time) const {
    auto [key, fraction] = Locate(time);
    if (fraction == 0) return _vectors[key];
    return glm::mix(_vectors[key], _vectors[key + 1], fraction);
}

glm::quat AnimationCurve::SampleRotation(float time) const {
    auto [key, fraction] = Locate(time);
    if (fraction == 0) return _rotations[key];
    const glm::quat& from = _rotations[key];
    const Turn& turn = _turns[key];
    if (turn.isLinear) {
        return {glm::mix(from.w, turn.to.w, fraction), glm::mix(from.x, turn.to.x, fraction),
                glm::mix(from.y, turn.to.y, fraction), glm::mix(from.z, turn.to.z, fraction)};
    }
    return (std::sin((1.0f - fraction) * turn.angle) * from + std::sin(fraction * turn.angle) * turn.to) /
           turn.sinAngle;
}

}  // namespace Engine
