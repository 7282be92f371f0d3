#include "engine/ecs/ConvertToEntity.h"

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/ecs/EcsConversion.h"
#include "engine/ecs/EcsWorld.h"

namespace Engine {

void ConvertToEntity::DescribeFields(Fields<ConvertToEntity>&) {}

bool ConvertToEntity::IsConverted() const {
    return GetWorld() != nullptr;
}

EcsEntity ConvertToEntity::GetEntity() const {
    return IsConverted() ? _entity : EcsEntity{};
}

EcsWorld* ConvertToEntity::GetWorld() const {
    // An expired hold means the world may be freed already: it is not even asked whether it was destroyed.
    const std::shared_ptr<EcsWorld> world = _world.lock();
    return world && !world->IsDestroyed() ? world.get() : nullptr;
}

bool ConvertToEntity::TryGetEntity(EcsEntity& entity) const {
    const EcsWorld* world = GetWorld();
    if (!world || !world->IsAlive(_entity)) return false;
    entity = _entity;
    return true;
}

void ConvertToEntity::OnActivated() {
    // The first activation comes before the object is filled; starting converts it then.
    if (IsStarted()) RequestConversion();
}

void ConvertToEntity::OnStarted() {
    RequestConversion();
}

void ConvertToEntity::RequestConversion() {
    if (Application* application = Application::TryGet()) application->GetStatic<EcsConversion>().TryConvert(*this);
}

}  // namespace Engine
