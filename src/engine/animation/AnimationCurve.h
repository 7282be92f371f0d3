#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/EnumNames.h"

// One keyed property of one transform in an animation clip: the local position, rotation or scale of the object at
// `path` below the animated object ("Body/ArmL"; empty for the animated object itself) over the clip's time.
// Rotation keys are Euler degrees, applied as the transform applies them, and turn by slerp. Before the first key
// and after the last the curve holds the end key's value. Between two keys it moves linearly, holds the earlier key
// (Step), or eases out of one key and into the next (Smooth). A curve never changes once made.
namespace Engine {

enum class CurveProperty { LocalPosition, LocalRotation, LocalScale };
enum class CurveInterpolation { Linear, Step, Smooth };

template <>
struct EnumNames<CurveProperty> {
    static constexpr std::pair<CurveProperty, std::string_view> members[] = {
        {CurveProperty::LocalPosition, "LocalPosition"},
        {CurveProperty::LocalRotation, "LocalRotation"},
        {CurveProperty::LocalScale, "LocalScale"}};
};

template <>
struct EnumNames<CurveInterpolation> {
    static constexpr std::pair<CurveInterpolation, std::string_view> members[] = {
        {CurveInterpolation::Linear, "Linear"},
        {CurveInterpolation::Step, "Step"},
        {CurveInterpolation::Smooth, "Smooth"}};
};

struct CurveKey {
    float time = 0;
    glm::vec3 value{0};  // a position, a scale, or Euler degrees
};

class AnimationCurve {
public:
    // Throws `ArgumentOutOfRangeError` when there are no keys or they are not in time order.
    AnimationCurve(std::string path, CurveProperty property, CurveInterpolation interpolation,
                   const std::vector<CurveKey>& keys);

    [[nodiscard]] const std::string& GetPath() const { return _path; }
    [[nodiscard]] CurveProperty GetProperty() const { return _property; }
    [[nodiscard]] CurveInterpolation GetInterpolation() const { return _interpolation; }
    [[nodiscard]] float GetEndTime() const { return _times.back(); }
    // Whether every key holds the same value, so that the curve samples the same at any time.
    [[nodiscard]] bool IsConstant() const { return _isConstant; }

    // The position or scale at `time`; for a rotation curve, use SampleRotation.
    [[nodiscard]] glm::vec3 SampleVector(float time) const;
    [[nodiscard]] glm::quat SampleRotation(float time) const;

private:
    // The key at or before `time`, and how far towards the next key the interpolation has come (0..1).
    [[nodiscard]] std::pair<size_t, float> Locate(float time) const;

    // The turn from one rotation key to the next, worked out once: the sampled rotation is the same as a slerp of
    // the two keys, without its arc cosine.
    struct Turn {
        glm::quat to{1, 0, 0, 0};  // the next key, on the short way round
        float angle = 0;
        float sinAngle = 0;
        bool isLinear = false;  // the keys are too close for the sine's division
    };
    [[nodiscard]] static Turn MakeTurn(const glm::quat& from, const glm::quat& to);

    std::string _path;
    CurveProperty _property;
    CurveInterpolation _interpolation;
    std::vector<float> _times;
    std::vector<glm::vec3> _vectors;    // positions and scales
    std::vector<glm::quat> _rotations;  // rotation keys, converted once
    std::vector<Turn> _turns;           // by rotation key but the last: towards the next
    bool _isConstant = true;
};

}  // namespace Engine
