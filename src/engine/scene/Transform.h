#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Where a scene object stands: position, rotation and scale relative to its parent. x points right, y up and z up
// the level. World values are computed on demand and cached until the object or one of its parents moves. Each
// change bumps a version number, so that followers (constraints, colliders) can tell cheaply whether to look again.
//
// A move marks its subtree and the subtree numbers of the chain above. Until somebody reads a version again, a
// second move nearby stops where the first one already marked: whoever looks next sees a change either way, and an
// animation that sets every joint of a model each frame walks the model once rather than once for every joint.
namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& GetObject() const { return _owner; }

    [[nodiscard]] const glm::vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    [[nodiscard]] const glm::quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    [[nodiscard]] const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);
    // Euler angles in degrees, applied in the order z, x, y.
    void SetLocalEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] glm::vec3 GetLocalEulerAngles() const;

    [[nodiscard]] glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    [[nodiscard]] glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    [[nodiscard]] glm::vec3 GetLossyScale() const;

    [[nodiscard]] const glm::mat4& GetLocalToWorld() const;
    [[nodiscard]] glm::mat4 GetWorldToLocal() const { return glm::inverse(GetLocalToWorld()); }
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 GetRight() const { return TransformDirection({1, 0, 0}); }
    [[nodiscard]] glm::vec3 GetUp() const { return TransformDirection({0, 1, 0}); }
    [[nodiscard]] glm::vec3 GetForward() const { return TransformDirection({0, 0, 1}); }

    // Grows whenever this transform or a parent's changes.
    [[nodiscard]] uint64_t GetVersion() const {
        NoteVersionRead();
        return _version;
    }

    // Called by the scene object when its parent changes.
    void MarkMoved();

    // A number from the same sequence as the versions, for whoever needs one that no version took.
    [[nodiscard]] static uint64_t NextVersion() { return ++_versionCounter; }
    // Every reader of a version or a subtree number says so here (see the top of this file).
    static void NoteVersionRead() { _versionReadUpTo = _versionCounter; }

private:
    // Whether a number was handed out after the last read: nobody has seen it yet.
    [[nodiscard]] static bool IsUnseen(uint64_t version) { return version > _versionReadUpTo; }

    // Bumps the versions of this subtree, without telling the ancestors.
    void MarkSubtreeMoved();

    SceneObject& _owner;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _localToWorld{1};
    mutable bool _dirty = true;
    uint64_t _version = 1;

    static inline uint64_t _versionCounter = 1;
    static inline uint64_t _versionReadUpTo = 0;
};

}  // namespace Engine
