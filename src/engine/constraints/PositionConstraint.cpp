#include "engine/constraints/PositionConstraint.h"

#include "engine/content/Fields.h"

namespace Engine {

void PositionConstraint::DescribeFields(Fields<PositionConstraint>& fields) {
    DescribeConstraintFields(fields);
    fields.Add("offset", &PositionConstraint::_offset);
}

void PositionConstraint::SetOffset(const glm::vec3& offset) {
    _offset = offset;
    MarkChanged();
}

void PositionConstraint::Apply(const Transform& source, Transform& transform) {
    glm::vec3 current = transform.GetLocalPosition();
    // A position other than the one written last was set by someone else: that is where the object rests now.
    if (!_hasWritten || current != _written) _rest = current;
    SceneObject* parent = transform.GetObject().GetParent();
    glm::vec3 target =
        parent ? parent->GetTransform().InverseTransformPoint(source.GetPosition()) : source.GetPosition();
    target += _offset;
    float weight = GetWeight();
    glm::vec3 value = weight >= 1 ? target : glm::mix(_rest, target, weight);
    if (value != current) transform.SetLocalPosition(value);
    _written = transform.GetLocalPosition();
    _hasWritten = true;
}

}  // namespace Engine
