#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace Engine {
// An unseen subtree number above means that the chain from there up was marked after the last read, so every
// number on it is unseen too: the walk stops there. A transform that is itself dirty and unseen was marked with
// everything below and above it (a new parent's chain is marked by the structure change first), so a second change
// before the next read, such as a joint's rotation after its position, has nothing to add.
void Transform::MarkMoved() {
    if (_dirty && IsUnseen(_version)) return;
    MarkSubtreeMoved();
    for (SceneObject* object = _owner.GetParent(); object && !IsUnseen(object->_subtreeVersion);
         object = object->GetParent())
        object->_subtreeVersion = _versionCounter;
}

// A dirty transform has only dirty ones below it (computing a matrix computes its parents'), and one marked since
// the last read has only unseen numbers below it: such a child's subtree is left as it is.
void Transform::MarkSubtreeMoved() {
    _dirty = true;
    _version = ++_versionCounter;
    for (auto& child : _owner.GetChildren()) {
        Transform& below = child->GetTransform();
        if (!(below._dirty && IsUnseen(below._version))) below.MarkSubtreeMoved();
    }
    _owner._subtreeVersion = _versionCounter;
}

// Setting what is already there moves nothing, so followers of the version see no change (animations set every
// joint every frame, most of them to where they stood).
void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    glm::quat normalized = glm::normalize(rotation);
    if (normalized == _localRotation) return;
    _localRotation = normalized;
    MarkMoved();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkMoved();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    glm::vec3 radians = glm::radians(degrees);
    glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    SetLocalRotation(y * x * z);
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return glm::degrees(glm::eulerAngles(_localRotation));
}

const glm::mat4& Transform::GetLocalToWorld() const {
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        SceneObject* parent = _owner.GetParent();
        _localToWorld = parent ? parent->GetTransform().GetLocalToWorld() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

glm::vec3 Transform::GetPosition() const {
    return glm::vec3(GetLocalToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    SceneObject* parent = _owner.GetParent();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

glm::quat Transform::GetRotation() const {
    SceneObject* parent = _owner.GetParent();
    return parent ? parent->GetTransform().GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SceneObject* parent = _owner.GetParent();
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetLossyScale() const {
    const glm::mat4& matrix = GetLocalToWorld();
    return {glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])), glm::length(glm::vec3(matrix[2]))};
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetLocalToWorld() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetWorldToLocal() * glm::vec4(point, 1));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return GetRotation() * direction;
}

}  // namespace Engine
