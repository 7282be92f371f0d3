/*
 * Keeps a box's registration with the physics service in step with its activation. `_physics` is
 * non-null exactly while registered, so edits made when inactive need no notice.
 */
#include "engine/physics/BoxCollider.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"

namespace Engine {

void BoxCollider::DescribeFields(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::_center);
    fields.Add("size", &BoxCollider::_size);
}

BoxCollider::~BoxCollider() {
    if (_physics) _physics->Remove(*this);
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    if (_physics) _physics->MarkShapeChanged(*this);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    // Written as a negated test so that NaN is refused too.
    if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
        throw ArgumentOutOfRangeError("A box collider's size cannot be negative");
    }
    _size = size;
    if (_physics) _physics->MarkShapeChanged(*this);
}

void BoxCollider::OnActivated() {
    // A second activation would otherwise register the box twice.
    if (_physics) return;
    _physics = &Physics::Get();
    _physics->Add(*this);
}

void BoxCollider::OnDeactivated() {
    if (!_physics) return;
    _physics->Remove(*this);
    _physics = nullptr;
}

}  // namespace Engine
