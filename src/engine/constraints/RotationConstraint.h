#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/constraints/Constraint.h"

// Turns its object as its source is turned, then by an offset about the axes that gives: the world rotation becomes
// the source's times the offset.
namespace Engine {

template <class T>
class Fields;

class RotationConstraint final : public Constraint {
public:
    static void DescribeFields(Fields<RotationConstraint>& fields);

    [[nodiscard]] const glm::quat& GetOffset() const { return _offset; }
    void SetOffset(const glm::quat& offset);

protected:
    void Apply(const Transform& source, Transform& transform) override;

private:
    glm::quat _offset{1, 0, 0, 0};
    glm::quat _rest{1, 0, 0, 0};     // the local rotation that someone else gave the object
    glm::quat _written{1, 0, 0, 0};  // the local rotation this constraint last left
    bool _hasWritten = false;
};

}  // namespace Engine
