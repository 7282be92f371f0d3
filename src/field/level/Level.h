#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/AssetRef.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

// The root of every level template, and the level's registry. The template sets its two edges (the z of the first
// and of the last row), the grid parent under which cells and created objects go, and the content text that lists
// what to create on it. While the level lives, its head office, spawn point, level finish, borders and factories
// register here when they first become active and leave when destroyed, and the rules ask it where the lowest border
// runs and whether the factories below a point all work.
namespace Engine {
class SceneObject;
class Transform;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class AssetLoader;
}  // namespace Utilities

namespace Gameplay {

class Building;
class ClosedMine;
class Enemy;
class Environment;
class HeadOffice;
class Mine;
class SpawnPoint;
struct ClosedBuildingParams;
struct ClosedMineParams;
struct EnemyParams;
struct EnvironmentParams;
struct HeadOfficeParams;
class LevelPartTemplates;

class Level final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<Level>& fields);

    // Creates what the content text lists and waits until all of it exists and has registered.
    Engine::Task<> LoadContentTask();

    // True when no border is left, or `position` lies strictly below the lowest one.
    [[nodiscard]] bool IsBelowBorder(const glm::vec3& position) const;
    // True when every factory strictly below `position` is active; true when there is none.
    [[nodiscard]] bool MinesIsActive(const glm::vec3& position) const;
    // Numbers the factories 0, 1, 2, ... from the lowest up; equal heights keep their order of registration.
    void NumberMines();

    [[nodiscard]] Engine::Transform& GetUpEdge() const;
    [[nodiscard]] Engine::Transform& GetDownEdge() const;
    [[nodiscard]] Engine::Transform& GetGridParent() const;

    [[nodiscard]] HeadOffice* GetHeadOffice() const { return _headOffice.TryGet(); }
    void SetHeadOffice(HeadOffice* headOffice);
    [[nodiscard]] SpawnPoint* GetSpawnPoint() const { return _spawnPoint.TryGet(); }
    void SetSpawnPoint(SpawnPoint* spawnPoint);
    [[nodiscard]] Engine::SceneObject* GetLevelFinish() const { return _levelFinish.TryGet(); }
    void SetLevelFinish(Engine::SceneObject* levelFinish);

    // The border buildings standing, in the order they registered.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& GetBorders() const { return _borders; }
    void AddBorder(Engine::SceneObject& border);
    void RemoveBorder(const Engine::SceneObject& border);

    // The factories of the level, in the order they registered; the game loop ticks them in this order.
    [[nodiscard]] const std::vector<Engine::Ref<Mine>>& GetMines() const { return _mines; }
    void AddMine(Mine& mine);
    void RemoveMine(const Mine& mine);

private:
    Engine::Inject<LevelPartTemplates> _levelPartTemplates;
    Engine::Inject<Utilities::AssetLoader> _assetLoader;
    Engine::Inject<Engine::Factory<Environment, EnvironmentParams>> _environmentFactory;
    Engine::Inject<Engine::Factory<Enemy, EnemyParams>> _enemyFactory;
    Engine::Inject<Engine::Factory<HeadOffice, HeadOfficeParams>> _headOfficeFactory;
    Engine::Inject<Engine::Factory<ClosedMine, ClosedMineParams>> _closedMineFactory;
    Engine::Inject<Engine::Factory<Building, ClosedBuildingParams>> _buildingFactory;

    Engine::Ref<Engine::SceneObject> _downEdge;
    Engine::Ref<Engine::SceneObject> _upEdge;
    Engine::Ref<Engine::SceneObject> _gridParent;
    Engine::AssetRef<Engine::TextAsset> _levelContent;

    Engine::Ref<HeadOffice> _headOffice;
    Engine::Ref<SpawnPoint> _spawnPoint;
    Engine::Ref<Engine::SceneObject> _levelFinish;
    std::vector<Engine::Ref<Engine::SceneObject>> _borders;
    std::vector<Engine::Ref<Mine>> _mines;
};

}  // namespace Gameplay
