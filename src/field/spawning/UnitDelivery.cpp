/*
 * Swaps a spawner for a unit: the template is awaited, the cell is read afterwards, the unit is
 * made on it and only then is the spawner destroyed. Each early exit returns false with the
 * spawner untouched, which lets the callers unlock it for another try.
 */
#include "field/spawning/UnitDelivery.h"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "data/content/UnitTemplates.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "field/spawning/BaseSpawner.h"
#include "field/units/Unit.h"
#include "field/units/UnitParams.h"
#include "framework/core/DebugSystem.h"
#include "framework/enums/DynamicEnum.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

namespace {
void ReportFailure(UnitType kind, std::string_view reason) {
    Brennic::DebugSystem::LogError(
        fmt::format("[UnitSpawner] - The unit {} could not be made: {}", Brennic::DescribeMember(kind), reason));
}
}  // namespace

Engine::Task<bool> UnitDelivery::DeliverTask(Engine::Ref<BaseSpawner> spawner, UnitType kind, int tier) {
    std::shared_ptr<const Engine::Template> unitTemplate;
    try {
        unitTemplate = co_await _assetLoader->GetTemplate(_unitTemplates->GetTemplate(kind));
    } catch (const std::exception& error) {
        ReportFailure(kind, error.what());
        co_return false;
    }
    if (!unitTemplate) {
        ReportFailure(kind, "UnitTemplates names no template for it");
        co_return false;
    }
    // The level may have gone while the template loaded.
    LevelCell* cell = spawner ? spawner->GetLevelCell() : nullptr;
    // A spawner that has gone or has no cell ends the delivery without an error line, unlike the
    // failures above.
    if (!cell) co_return false;
    try {
        static_cast<void>(_unitFactory->Create(UnitParams{unitTemplate, tier, cell}));
    } catch (const std::exception& error) {
        ReportFailure(kind, error.what());
        co_return false;
    }
    // Destroying comes last because a throw from the factory must leave a spawner to open again.
    spawner->GetObject().Destroy();
    co_return true;
}

}  // namespace Gameplay
