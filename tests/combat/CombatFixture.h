/*
 * Sets up a live fight that tests can step frame by frame and inspect. The constructor writes the
 * strings, sounds and object templates, BindMore adds the combat services to the field's
 * container, and StartCombat builds the field, then its entity world, then lets CombatTicker run.
 * Tests place objects through the Put helpers, advance frames through _app, and read results
 * through helpers that go from a scene object to its entity and on to that entity's component in a
 * pool. The settings tables are plain members bound as instances, so a test that needs other
 * values assigns them before StartCombat, as the allocation tests do.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "combat/ecs/CombatComponents.h"
#include "combat/health/DeathMark.h"
#include "combat/health/Health.h"
#include "combat/objects/EnemyCombatController.h"
#include "combat/objects/UnitCombatController.h"
#include "combat/objects/UnitKnockdownController.h"
#include "combat/patterns/IAmplifier.h"
#include "combat/patterns/IUnitCombatParams.h"
#include "data/content/GameSoundSettings.h"
#include "data/formulas/EnemyDamageCalculator.h"
#include "data/formulas/UnitDamageCalculator.h"
#include "data/settings/UnitImprovementSettings.h"
#include "engine/app/Application.h"
#include "engine/content/Localization.h"
#include "engine/di/ITickable.h"
#include "engine/ecs/ConvertToEntity.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "field/ecs/CommonComponents.h"
#include "field/ecs/EcsController.h"
#include "field/ecs/EcsDi.h"
#include "field/input/FieldFixture.h"
#include "field/movement/BaseMovementController.h"
#include "loop/modes/GameModeController.h"
#include "loop/sound/SoundPlayer.h"
#include "ui/animators/EnemyStateEvents.h"
#include "ui/animators/UnitStateEvents.h"
#include "utilities/formatting/TimeLocalizationSettings.h"
#include "utilities/formatting/TimeUtils.h"

// The field's fixture with the fight: the level's entity world with the game's own systems, run once a frame after
// the input, as the game loop runs them in play, and the combat's services and tables. Its small templates carry what
// the game's do, with one box as a body to flash:
//   fighters/<pattern>    a unit of that pattern (BeatsForward, MeleeWithSplash, BeatsAround, Archer, Supporter)
//   zombie                1x1 plain enemy that growls (`Simple`, can attack back)
//   box                   1x1 container
//   hut                   a building; `Put` it on as many cells as it should cover
//   ghost                 1x1 plain enemy with no materials, which never flashes
// Tiers follow the shipped thresholds: middle 3 and high 6 for every kind but the whirler (4 and 7).
namespace Gameplay::Testing {

// What the game loop does after the input in a frame of play: the entity systems, then the combat sound player.
class CombatTicker final : public Engine::ITickable {
public:
    // While the gate is closed neither service is touched, so frames run before the entity world
    // exists pass without effect here.
    void Tick() override {
        if (!running) return;
        _ecsController->Run();
        _soundPlayer->Tick();
    }

    // The ticker is bound eagerly, so it can be ticking before there is a world to run.
    // StartCombat opens this only after EcsController has been initialized.
    bool running = false;

private:
    Engine::Inject<EcsController> _ecsController;
    Engine::Inject<SoundPlayer> _soundPlayer;
};

// UnitType is given by name in four rows and by number in one. The 4 is the value WriteFighter
// also puts into the Archer template, so the archer's thresholds and its unit meet through that
// number and both places must change together.
inline constexpr std::string_view ShippedUnitImprovement = R"({"_elements": [
    {"UnitType": "BeatsForward", "MiddleTier": 3, "HighTier": 6},
    {"UnitType": "BeatsAround", "MiddleTier": 4, "HighTier": 7},
    {"UnitType": "Supporter", "MiddleTier": 3, "HighTier": 6},
    {"UnitType": 4, "MiddleTier": 3, "HighTier": 6},
    {"UnitType": "MeleeWithSplash", "MiddleTier": 3, "HighTier": 6}]})";

class CombatFixture : public FieldFixture {
protected:
    // One step of RunFrames, in seconds. The tests lean on it in both directions: 60 frames count
    // as one second of damage, and one frame costs a target its rate times 1/60.
    static constexpr float FrameTime = 1.0f / 60.0f;

    // Everything is written to the content here, ahead of any StartCombat, so each template is in
    // place before a test puts its first object. The language is set only after its strings file
    // has been written.
    CombatFixture() {
        WriteContent("strings/en.json",
                     R"({"time.days": "d", "time.hours": "h", "time.minutes": "m", "time.seconds": "s"})");
        _app.Get().GetStatic<Engine::Localization>().SetLanguage("en");
        WriteContent("sounds/Damage.json", R"({"layers": [{"frequency": 220, "duration": 0.05}]})");
        // The growl lasts 5 seconds so that one begun within the last 1.5 seconds a test waits is
        // still a playing voice when the voices are counted.
        WriteContent("sounds/Growl.json", R"({"layers": [{"frequency": 110, "duration": 5}]})");
        WriteContent("Settings/SoundSettings.json", R"({"sounds": [
            {"name": "RefillCoins", "clips": ["sounds/Coins"]}, {"name": "UnitMerge", "clips": ["sounds/Merge"]},
            {"name": "ZombieDamage", "clips": ["sounds/Damage"]}, {"name": "ZombieIdle", "clips": ["sounds/Growl"]}]})");
        // The second argument goes into the JSON as it stands, so a name has to bring its own
        // quotes, while the archer's number goes in bare.
        WriteFighter("BeatsForward", "\"BeatsForward\"");
        WriteFighter("MeleeWithSplash", "\"MeleeWithSplash\"");
        WriteFighter("BeatsAround", "\"BeatsAround\"");
        WriteFighter("Archer", "4");
        WriteFighter("Supporter", "\"Supporter\"");
        // The two flags say whether the enemy can attack back and whether it gets a body with
        // materials. Only the ghost goes without the body.
        WriteDestroyable("zombie", "Simple", true, true);
        WriteDestroyable("box", "Container", false, true);
        WriteDestroyable("hut", "Building", false, true);
        WriteDestroyable("ghost", "Simple", true, false);
    }

    // The field of `rows` rows with its entity world, whose systems run from the next frame on.
    void StartCombat(int rows) {
        Start(rows);
        Get<EcsController>().Initialize();
        // This comes last because Tick goes straight to EcsController::Run without asking whether
        // there is a world.
        Get<CombatTicker>().running = true;
    }

    void BindMore(Engine::Container& c) override {
        c.BindInstance(unitImprovementSettings).AsSelf();
        c.BindInstance(gameSoundSettings).AsSelf();
        c.BindInstance(timeLocalizationSettings).AsSelf();
        // TimeUtils is made by a factory because it takes the time settings as a constructor
        // argument, which here come from the fixture's own member.
        c.Bind<Utilities::TimeUtils>()
            .FromMethod([this] { return std::make_unique<Utilities::TimeUtils>(timeLocalizationSettings); })
            .AsSelf();
        c.Bind<Utilities::ComponentTable<Health>>().AsSelf();
        c.Bind<Utilities::ComponentTable<DeathMark>>().AsSelf();
        c.Bind<Utilities::ComponentTable<EnemyCombatController>>().AsSelf();
        c.Bind<Utilities::ComponentTable<UnitStateEvents>>().AsSelf();
        c.Bind<Utilities::ComponentTable<EnemyStateEvents>>().AsSelf();
        c.Bind<UnitDamageCalculator>().AsSelf();
        c.Bind<EnemyDamageCalculator>().AsSelf();
        c.Bind<SoundPlayer>().AsSelf();
        c.Bind<GameModeController>().AsSelf();
        c.Bind<EcsDi>().AsSelf();
        c.Bind<EcsController>().AsSelf();
        // Bound under two faces: as itself, so that StartCombat can reach the running flag, and as
        // ITickable, so that the frame loop calls it. Eager matters because no other object here
        // asks for it.
        c.Bind<CombatTicker>().AsSelf().AsInterfaces<Engine::ITickable>().Eager();
    }

    // Objects
    Engine::SceneObject& PutFighter(std::string_view pattern, glm::ivec2 cell, int tier = 1) {
        // A fighter takes one cell, and the pattern doubles as the name of its template file under
        // fighters.
        return Put("fighters/" + std::string(pattern), {cell}, tier);
    }
    // Health is set after the object has been placed, so the first frame already sees the wanted
    // value. An object without a Health component is placed and otherwise left alone.
    Engine::SceneObject& PutTarget(std::string_view name, std::initializer_list<glm::ivec2> cells, int tier = 1,
                                   float health = 1.0f) {
        Engine::SceneObject& object = Put(name, cells, tier);
        if (Health* own = object.GetComponent<Health>()) own->SetCurrentValue(health);
        return object;
    }
    // Takes an object off the field as a conquered one is taken: off its cells, then gone.
    void Remove(Engine::SceneObject& object) {
        // The cells are looked up by the object's address and cleared while the object still
        // exists; destroying it first would leave the grid pointing at something already on its
        // way out.
        for (LevelCell* cell : Get<LevelGrid>().GetCellsWhereObjectIsLocated(&object)) cell->ClearCell();
        object.Destroy();
    }

    // The world
    [[nodiscard]] Engine::EcsWorld& World() {
        // Fetched anew on each call, because a test may dispose of the world or initialize a
        // second one. Do not keep the reference across either.
        Engine::EcsWorld* world = Get<EcsController>().GetWorld();
        if (!world) throw std::runtime_error("the field has no entity world");
        return *world;
    }
    // Throws with the object's name when it has no marker or no entity yet, so a wrong setup fails
    // by name instead of asking a pool about an empty entity.
    [[nodiscard]] static Engine::EcsEntity EntityOf(const Engine::SceneObject& object) {
        Engine::EcsEntity entity;
        const auto* marker = object.GetComponent<Engine::ConvertToEntity>();
        if (!marker || !marker->TryGetEntity(entity)) throw std::runtime_error(object.GetName() + " is no entity");
        return entity;
    }
    template <class T>
    [[nodiscard]] bool Has(const Engine::SceneObject& object) {
        // Works for lasting components and for events alike, since an event is a component that
        // stays in its pool until a system takes it away.
        return World().GetPool<T>().Has(EntityOf(object));
    }
    [[nodiscard]] CombatTargetsComponent& TargetsOf(const Engine::SceneObject& object) {
        // Hands out the component itself, not a copy. Fighters and destroyables both have one, as
        // its provider is in CommonProviders.
        return World().GetPool<CombatTargetsComponent>().Get(EntityOf(object));
    }
    // The objects a unit damages now, in its targets' order.
    [[nodiscard]] std::vector<const Engine::SceneObject*> TargetObjectsOf(const Engine::SceneObject& unit) {
        std::vector<const Engine::SceneObject*> objects;
        for (Engine::EcsEntity target : TargetsOf(unit).Targets)
            objects.push_back(World().GetPool<SceneObjectComponent>().Get(target).Value.TryGet());
        return objects;
    }
    // Null means that there is no main target or that its entity is gone. A target that has lost
    // all its health but still stands on the field is returned, because its entity is still alive.
    [[nodiscard]] const Engine::SceneObject* MainTargetOf(const Engine::SceneObject& unit) {
        Engine::EcsEntity main = TargetsOf(unit).MainTarget;
        if (!World().IsAlive(main)) return nullptr;
        return World().GetPool<SceneObjectComponent>().Get(main).Value.TryGet();
    }
    [[nodiscard]] static float HealthOf(const Engine::SceneObject& object) {
        // Expects a Health component, which both kinds of template here carry; a wall or another
        // plain object must not be passed.
        return object.GetComponent<Health>()->GetCurrentValue();
    }
    [[nodiscard]] static UnitCombatController& CombatOf(const Engine::SceneObject& unit) {
        return *unit.GetComponent<UnitCombatController>();
    }
    [[nodiscard]] bool IsMarked(const Engine::SceneObject& object) {
        // The mark is found by the object's address in the component table, apart from the
        // DeathEvent, which lives on the entity.
        return Get<Utilities::ComponentTable<DeathMark>>().Has(&object);
    }
    // The damage a second of `unitTier` against `enemyTier` of `type`, as the balance gives it.
    [[nodiscard]] float Rate(int unitTier, int enemyTier, EnemyType type = EnemyType::Simple) {
        // The result is the share of full health lost in a second, before the multiplier of the
        // unit's cell. A tier 3 unit against a plain tier 1 enemy gives 4/7, so a full enemy would
        // last 1.75 seconds.
        return Get<UnitDamageCalculator>().GetDamageValue(unitTier, enemyTier, type);
    }
    // Looks among the children because the template hangs its box there. The ghost has no such
    // child, so tests ask for its OutlineEvent instead.
    [[nodiscard]] static float OutlineOf(const Engine::SceneObject& object) {
        return object.GetComponentInChildren<Engine::MeshRenderer>()->GetMaterial().GetFloat(
            Engine::Material::OutlineWidthProperty);
    }

    UnitImprovementSettings unitImprovementSettings = ReadSettings<UnitImprovementSettings>(ShippedUnitImprovement);
    // The allocation tests replace this whole table, so a delay added here does not reach them.
    GameSoundSettings gameSoundSettings = ReadSettings<GameSoundSettings>(
        R"({"_delays": [{"Sound": "ZombieIdle", "Delay": 6.0}, {"Sound": "ZombieDamage", "Delay": 0.25}]})");
    Utilities::TimeLocalizationSettings timeLocalizationSettings;

private:
    // A piece of a JSON array without a comma at either end; whoever splices it in supplies the
    // separators.
    static constexpr std::string_view CommonProviders =
        R"({"type": "SceneObjectComponentProvider"}, {"type": "LevelCellComponentProvider"},
           {"type": "TierComponentProvider"}, {"type": "HealthComponentProvider"},
           {"type": "CombatTargetsComponentProvider"})";
    // This is a property of the object and not a component, so it belongs after the closing
    // bracket of the components array.
    static constexpr std::string_view Body =
        R"("children": [{"name": "Body", "components": [{"type": "MeshRenderer", "shape": "Box"}]}])";

    // The pattern serves three times: as the file name, as the object's name and as the front of
    // the component type, so BeatsAround asks for BeatsAroundCombatParams. A new pattern therefore
    // needs a component of exactly that name. Doubled braces are literal JSON braces, while the
    // shared fragments keep single ones because they arrive as arguments and are not parsed as
    // format text.
    void WriteFighter(std::string_view pattern, std::string_view unitType) {
        WriteContent(fmt::format("templates/fighters/{}.json", pattern),
                     fmt::format(R"({{"name": "{0}",
            "components": [{{"type": "Entity", "_type": "Unit"}}, {{"type": "Unit", "_type": {1}}}, {{"type": "Health"}},
                {{"type": "UnitCombatController"}}, {{"type": "UnitKnockdownController"}},
                {{"type": "UnitOneTimeHealthRestorer"}}, {{"type": "{0}CombatParams"}}, {{"type": "UnitStateEvents"}},
                {{"type": "UnitMovementController"}}, {{"type": "MovableComponentProvider"}}, {2},
                {{"type": "UnitComponentProvider"}}, {{"type": "UnitAnimationComponentProvider"}},
                {{"type": "MaterialsComponentProvider"}}, {{"type": "ConvertToEntity"}}],
            {3}}})",
                                 pattern, unitType, CommonProviders, Body));
    }

    // Without materials both the provider and the body are left out. Each optional piece brings
    // its own leading comma, so the JSON stays valid either way. Unlike in WriteFighter, the
    // format string itself quotes the enemy type, so only names can be passed.
    void WriteDestroyable(std::string_view name, std::string_view enemyType, bool canAttackBack, bool hasMaterials) {
        WriteContent(fmt::format("templates/{}.json", name),
                     fmt::format(R"({{"name": "{0}",
            "components": [{{"type": "Entity", "_type": "CombatTarget"}}, {{"type": "Health"}},
                {{"type": "EnemyCombatController", "CanAttackBack": {1}, "EnemyType": "{2}"}},
                {{"type": "EnemyStateEvents"}}, {{"type": "EnemyComponentProvider"}}, {3},
                {{"type": "EnemyAnimationComponentProvider"}}{4}, {{"type": "ConvertToEntity"}}]{5}}})",
                                 name, canAttackBack ? "true" : "false", enemyType, CommonProviders,
                                 hasMaterials ? R"(, {"type": "MaterialsComponentProvider"})" : "",
                                 hasMaterials ? std::string(", ") + std::string(Body) : ""));
    }
};

}  // namespace Gameplay::Testing
