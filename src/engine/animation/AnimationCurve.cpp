#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include <fmt/format.h>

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
        if (i > 0 && keys[i].time <= keys[i - 1].time)
            throw ArgumentOutOfRangeError(fmt::format("key {} does not come after key {}", i, i - 1));
        _times.push_back(keys[i].time);
        if (property == CurveProperty::LocalRotation) {
            _rotations.push_back(Detail::EulerDegreesToQuat(keys[i].value));
        } else {
            _vectors.push_back(keys[i].value);
        }
    }
}

std::pair<size_t, float> AnimationCurve::Locate(float time) const {
    if (time <= _times.front()) return {0, 0.0f};
    if (time >= _times.back()) return {_times.size() - 1, 0.0f};
    size_t next = static_cast<size_t>(std::upper_bound(_times.begin(), _times.end(), time) - _times.begin());
    size_t key = next - 1;
    float fraction = (time - _times[key]) / (_times[next] - _times[key]);
    switch (_interpolation) {
        case CurveInterpolation::Linear: return {key, fraction};
        case CurveInterpolation::Step: return {key, 0.0f};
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
    return glm::slerp(_rotations[key], _rotations[key + 1], fraction);
}

}  // namespace Engine
