#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/CasterFootprint.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Component.h"

// Draws one shape with its object's world transform, in its material's colour and outline, and (unless told not
// to) casts a soft shadow on the ground. Content builds it as
//     {"type": "MeshRenderer", "shape": "Box", "color": [1, 0.8, 0.2, 1], "outlineWidth": 20}
// with "outlineColor" and "castShadows" too. Those fields make the renderer's own material when it is first drawn or
// asked for; code may instead hand it a shared material. `GetMaterial` is what the game changes (the hit flash):
// the first call gives the renderer a copy of a shared material, so the change stays on this renderer.
// Something lying flat on the ground (its top at most a hair above y = 0) casts nothing, so a ground tile never
// shades the ground it is part of.
namespace Engine {

template <class T>
class Fields;
class Renderables;

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    ~MeshRenderer() override;

    static void DescribeFields(Fields<MeshRenderer>& fields);

    [[nodiscard]] MeshShape GetShape() const { return _shape; }
    void SetShape(MeshShape shape) { _shape = shape; }
    [[nodiscard]] bool IsCastingShadows() const { return _castShadows; }
    void SetCastingShadows(bool cast) { _castShadows = cast; }

    // The material as it is: shared with whoever else was given it.
    [[nodiscard]] const std::shared_ptr<Material>& GetSharedMaterial() const;
    // Throws `InvalidOperationError` for null.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on first use.
    [[nodiscard]] Material& GetMaterial();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Renderables;
    friend class ShapeBatches;

    MeshShape _shape = MeshShape::Box;
    glm::vec4 _color{1};
    float _outlineWidth = 0;
    glm::vec4 _outlineColor = Material::InkColor;
    bool _castShadows = true;
    mutable std::shared_ptr<Material> _material;  // made from the fields above when first needed
    mutable bool _ownsMaterial = false;
    Renderables* _registry = nullptr;  // while listed there
    size_t _registryIndex = 0;
    CasterFootprint _footprint;  // the shadow pass's, kept while the shape stays where it is
};

}  // namespace Engine
