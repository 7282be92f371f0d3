/*
 * Keeps the visible model under a unit in step with its tier. Each tier change starts a task that
 * waits its turn, remembers the shown model's pose, loads the new model and swaps it in; a frame
 * later it restores the pose and collects the materials again for the ECS entity. The flag
 * _inProcess keeps swaps from overlapping across their awaits.
 */
#include "field/units/UnitModelUpdater.h"

#include <memory>

#include "combat/ecs/CombatComponentProviders.h"
#include "data/content/UnitTemplates.h"
#include "engine/content/Template.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "field/entities/Entity.h"
#include "field/units/Unit.h"
#include "ui/animators/UnitAnimatorController.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

namespace {
// Lets the next swap of the unit run however this one ends.
class ProcessScope {
public:
    explicit ProcessScope(bool& inProcess) : _inProcess(inProcess) { _inProcess = true; }
    ~ProcessScope() { _inProcess = false; }
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

private:
    bool& _inProcess;
};
}  // namespace

void UnitModelUpdater::OnCreated() {
    _unit = _unitTable->Get(&GetObject());
    Engine::Ref<Entity> entity = _entityTable->Get(&GetObject());
    if (!entity || !_unit) return;
    entity->OnTierChanged.Subscribe(this, &UnitModelUpdater::UpdateModel);
    // Shows the model of the tier the entity already has, without waiting for a change.
    UpdateModel(entity->GetTier());
}

void UnitModelUpdater::UpdateModel(int tier) {
    static_cast<void>(UpdateModelTask(tier));
}

Engine::Task<> UnitModelUpdater::UpdateModelTask(int tier) {
    // If the tier goes from 2 to 3 while the model of 2 is loading, the swap to 3 waits here until
    // the first ends.
    co_await Engine::WaitWhile([this] { return _inProcess; });
    if (IsDestroyed()) co_return;
    ProcessScope scope(_inProcess);

    // A fighting or knocked-down unit keeps its pose across the swap.
    AnimationType animationType = AnimationType::Idle;
    glm::vec3 lookAt(0.0f);
    if (Engine::SceneObject* shown = _currentModel.TryGet()) {
        if (auto* driver = shown->GetComponentInChildren<UnitAnimatorController>(true)) {
            animationType = driver->GetAnimationType();
            lookAt = driver->GetLookAt();
        }
    }

    const TemplateRef& key = _unitTemplates->GetModel(_unit->GetType(), tier);
    std::shared_ptr<const Engine::Template> model = co_await _assetLoader->GetTemplate(key);
    // The old model is destroyed only below this point, so a null model leaves the unit looking as
    // it did.
    if (IsDestroyed() || !model) co_return;

    if (Engine::SceneObject* current = _currentModel.TryGet()) current->Destroy();
    Engine::SceneObject& made = Engine::Instantiate(*model, &GetObject());
    Engine::Transform& transform = made.GetTransform();
    // The identity transform puts the model exactly on the unit's origin; glm::quat takes w first.
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    _currentModel = Engine::Ref<Engine::SceneObject>(&made);

    // The old model is gone after this frame.
    co_await Engine::NextFrame();
    if (IsDestroyed()) co_return;

    // The new model's own driver: the old model may still be on its way out.
    Engine::SceneObject* shown = _currentModel.TryGet();
    if (auto* driver = shown ? shown->GetComponentInChildren<UnitAnimatorController>(true) : nullptr) {
        driver->SetAnimationType(animationType);
        driver->SetLookAt(lookAt);
        driver->SetAnimation(animationType, lookAt);
    }
    // Run after the wait for the next frame, so that the old model's materials are not collected
    // with the new ones.
    RebuildMaterials();
}

void UnitModelUpdater::RebuildMaterials() {
    // Looked up once and kept; while none is found, each swap tries again.
    if (!_converter)
        _converter = Engine::Ref<Engine::ConvertToEntity>(GetObject().GetComponent<Engine::ConvertToEntity>());
    Engine::ConvertToEntity* converter = _converter.TryGet();
    Engine::EcsEntity entity;
    // A unit without a live entity has no component to refill, so the swap ends here.
    if (!converter || !converter->TryGetEntity(entity)) return;
    Engine::EcsWorld* world = converter->GetWorld();
    if (!world || !world->IsAlive(entity)) return;
    MaterialsComponentProvider::CollectMaterials(GetObject(),
                                                 world->GetPool<MaterialsComponent>().Ensure(entity).Value);
}

}  // namespace Gameplay
