#pragma once

#include "combat/postcombat/BasePostCombatController.h"
#include "data/content/TemplateRef.h"
#include "engine/di/Factory.h"

// The flows of a conquered border and of the conquered level exit: each becomes the opened building of its kind,
// registered on every cell the closed one covered, at its position, with the cards the closed one was to open and
// its chest. The closed building then goes.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class BuildingOpeningCard;
class BuildingTemplates;
class LevelGrid;
class PreopenBorder;
class PreopenLevelFinish;
struct BuildingParams;

class BuildingPostCombatController : public BasePostCombatController {
protected:
    BuildingPostCombatController() = default;

    Engine::Task<> PostMiningProcessTask() final;

    // Which row of the settings names the opened building.
    [[nodiscard]] virtual const TemplateRef& GetOpenedTemplate(const BuildingTemplates& templates) const = 0;
    virtual void CreateOpened(const BuildingParams& params) = 0;

private:
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<BuildingTemplates> _buildingTemplates;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<Utilities::ComponentTable<BuildingOpeningCard>> _buildingOpeningCardTable;
};

class BorderPostCombatController final : public BuildingPostCombatController {
public:
    // In content: {"type": "BorderPostCombatController"}
    static void DescribeFields(Engine::Fields<BorderPostCombatController>&) {}

protected:
    [[nodiscard]] const TemplateRef& GetOpenedTemplate(const BuildingTemplates& templates) const override;
    void CreateOpened(const BuildingParams& params) override;

private:
    Engine::Inject<Engine::Factory<PreopenBorder, BuildingParams>> _preopenBorderFactory;
};

class LevelFinishPostCombatController final : public BuildingPostCombatController {
public:
    // In content: {"type": "LevelFinishPostCombatController"}
    static void DescribeFields(Engine::Fields<LevelFinishPostCombatController>&) {}

protected:
    [[nodiscard]] const TemplateRef& GetOpenedTemplate(const BuildingTemplates& templates) const override;
    void CreateOpened(const BuildingParams& params) override;

private:
    Engine::Inject<Engine::Factory<PreopenLevelFinish, BuildingParams>> _preopenLevelFinishFactory;
};

}  // namespace Gameplay
