#include "engine/constraints/RotationConstraint.h"

#include "engine/content/Fields.h"

namespace Engine {

void RotationConstraint::DescribeFields(Fields<RotationConstraint>& fields) {
    DescribeConstraintFields(fields);
    fields.Add("offset", &RotationConstraint::_offset);
}

void RotationConstraint::SetOffset(const glm::quat& offset) {
    _offset = glm::normalize(offset);
    MarkChanged();
}

void RotationConstraint::Apply(const Transform& source, Transform& transform) {
    glm::quat current = transform.GetLocalRotation();
    // A rotation other than the one written last was set by someone else: that is how the object rests now.
    if (!_hasWritten || current != _written) _rest = current;
    SceneObject* parent = transform.GetObject().GetParent();
    glm::quat world = source.GetRotation() * _offset;
    glm::quat target = parent ? glm::inverse(parent->GetTransform().GetRotation()) * world : world;
    float weight = GetWeight();
    glm::quat value = weight >= 1 ? target : glm::slerp(_rest, target, weight);
    if (value != current) transform.SetLocalRotation(value);
    _written = transform.GetLocalRotation();
    _hasWritten = true;
}

}  // namespace Engine
