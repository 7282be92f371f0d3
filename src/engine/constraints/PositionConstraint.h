#pragma once

#include <glm/glm.hpp>

#include "engine/constraints/Constraint.h"

// Keeps its object at its source's position plus an offset. The offset is in the axes and units of the object's
// parent (the world's, for an object at the top), so a widget set under the turned game canvas can be lifted by
// canvas cells and still stand over its object.
namespace Engine {

template <class T>
class Fields;

class PositionConstraint final : public Constraint {
public:
    static void DescribeFields(Fields<PositionConstraint>& fields);

    [[nodiscard]] const glm::vec3& GetOffset() const { return _offset; }
    void SetOffset(const glm::vec3& offset);

protected:
    void Apply(const Transform& source, Transform& transform) override;

private:
    glm::vec3 _offset{0};
    glm::vec3 _rest{0};     // the local position that someone else gave the object
    glm::vec3 _written{0};  // the local position this constraint last left
    bool _hasWritten = false;
};

}  // namespace Engine
