#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

// A box that rays can hit, given by its centre and size in its object's local space, so that it moves, turns and
// scales with the object. Its layer is its object's. It is known to the physics service while it is active and
// enabled, and not otherwise.
namespace Engine {

template <class T>
class Fields;

class Physics;

class BoxCollider final : public Component {
public:
    static void DescribeFields(Fields<BoxCollider>& fields);

    BoxCollider() = default;
    ~BoxCollider() override;

    [[nodiscard]] const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center);
    [[nodiscard]] const glm::vec3& GetSize() const { return _size; }
    // Throws `ArgumentOutOfRangeError` for a negative size; a size of 0 along an axis makes a flat box.
    void SetSize(const glm::vec3& size);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Physics;

    glm::vec3 _center{0};
    glm::vec3 _size{1};
    Physics* _physics = nullptr;  // the service that holds this collider, while it does
};

}  // namespace Engine
