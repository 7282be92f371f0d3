/*
 * Lights a cell by switching existing objects on and off: the frame is borrowed from the shared
 * pools, while the arrows come with the template. Both setters hide what was showing before they
 * look for a replacement, so a kind or side without a match leaves nothing lit. `_currentParticle`
 * is the one record of the borrowed frame, and replacing, clearing and destruction all give it up
 * through `HideFrame`.
 */
#include "ui/world/LevelCellLightning.h"

#include "engine/content/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "field/highlight/LevelCellLightningPools.h"

namespace Gameplay {

void LevelCellArrow::DescribeFields(Engine::Fields<LevelCellArrow>& fields) {
    fields.Add("Side", &LevelCellArrow::Side);
    fields.Add("SceneObject", &LevelCellArrow::SceneObject);
}

void LevelCellLightning::DescribeFields(Engine::Fields<LevelCellLightning>& fields) {
    fields.Add("_arrows", &LevelCellLightning::_arrows);
}

void LevelCellLightning::Clear() {
    HideFrame();
    HideArrows();
}

void LevelCellLightning::HideArrows() {
    for (const LevelCellArrow& arrow : _arrows) {
        if (Engine::SceneObject* object = arrow.SceneObject.TryGet()) object->SetActive(false);
    }
}

void LevelCellLightning::ChangeFrameColor(LevelCellLightningType type) {
    HideFrame();
    Engine::ParticleSystem* frame = _levelCellLightningPools->GetParticleSystem(type);
    if (!frame) return;
    // Moved before it is switched on, so that the effect starts over this cell and not where it
    // last stood.
    frame->GetTransform().SetPosition(GetTransform().GetPosition());
    frame->GetObject().SetActive(true);
    _currentParticle = Engine::Ref<Engine::ParticleSystem>(frame);
}

void LevelCellLightning::SetSideType(Utilities::SideType side) {
    HideArrows();
    for (const LevelCellArrow& arrow : _arrows) {
        if (arrow.Side != side) continue;
        if (Engine::SceneObject* object = arrow.SceneObject.TryGet()) object->SetActive(true);
        return;
    }
}

void LevelCellLightning::HideFrame() {
    // The reference may be empty, or its effect already destroyed; then there is nothing to switch
    // off.
    if (Engine::ParticleSystem* frame = _currentParticle.TryGet()) frame->GetObject().SetActive(false);
    _currentParticle = {};
}

void LevelCellLightning::OnDestroyed() {
    CachedComponent<LevelCellLightning>::OnDestroyed();
    // A frame left lit would stay in use, over a cell that is gone, until the next level change.
    HideFrame();
}

}  // namespace Gameplay
