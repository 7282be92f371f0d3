/*
 * Manages a renderer's material and its listing in Renderables. The material is made on demand
 * from the described fields, and `_ownsMaterial` tells whether GetMaterial may hand it out as it
 * is or has to copy it first. Activation lists the renderer, while deactivation and destruction
 * take it off again if `_registry` is set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/render/Renderables.h"

namespace Engine {

void MeshRenderer::DescribeFields(Fields<MeshRenderer>& fields) {
    fields.Add("shape", &MeshRenderer::_shape);
    fields.Add("color", &MeshRenderer::_color);
    fields.Add("outlineWidth", &MeshRenderer::_outlineWidth);
    fields.Add("outlineColor", &MeshRenderer::_outlineColor);
    fields.Add("castShadows", &MeshRenderer::_castShadows);
}

const std::shared_ptr<Material>& MeshRenderer::GetSharedMaterial() const {
    // Once a material exists, the colour and outline fields are not read here again.
    if (!_material) {
        _material = Material::Create(_color);
        _material->SetFloat(Material::OutlineWidthProperty, _outlineWidth);
        _material->SetColor(Material::OutlineColorProperty, _outlineColor);
        _ownsMaterial = true;
    }
    return _material;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!material) throw InvalidOperationError("A mesh renderer needs a material");
    _material = std::move(material);
    // Makes the next GetMaterial copy it, so changes do not reach its other users.
    _ownsMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    (void)GetSharedMaterial();
    if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
        _ownsMaterial = true;
    }
    return *_material;
}

MeshRenderer::~MeshRenderer() {
    if (_registry) _registry->Remove(*this);
}

void MeshRenderer::OnActivated() {
    if (!_registry) Renderables::Get().Add(*this);
}

void MeshRenderer::OnDeactivated() {
    if (_registry) _registry->Remove(*this);
}

}  // namespace Engine
