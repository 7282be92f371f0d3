/*
 * Reads the level's content file, makes the objects it lists, and keeps the registry of borders,
 * mines and key objects that the rules query. LoadContentTask starts one coroutine per element;
 * each awaits its template through LoadElementTemplate, makes its object through a factory and
 * lowers a shared counter that the task waits on. Objects such as borders and the head office
 * register themselves as they start, which is why the task lingers after the last load. The
 * registry holds Refs rather than pointers, so queries skip objects that have been destroyed.
 */
#include "field/level/Level.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/Constants.h"
#include "data/content/LevelPartTemplates.h"
#include "engine/content/ContentFile.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "field/level/Building.h"
#include "field/level/ClosedMine.h"
#include "field/level/Enemy.h"
#include "field/level/Environment.h"
#include "field/level/EnvironmentParams.h"
#include "field/level/HeadOffice.h"
#include "field/level/HeadOfficeParams.h"
#include "field/level/LevelContent.h"
#include "field/level/SpawnPoint.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/records/FactoryParams.h"
#include "framework/core/DebugSystem.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

namespace {

// Given, after the last object is made, for the new objects to start and register in the level.
constexpr double RegistrationSeconds = 0.5;
// The pivots of the level's objects lie on the grid: columns -4 to 4 either side of x = 0.
constexpr float HalfGridWidth = static_cast<float>(Constants::GRID_COLUMNS - 1) / 2.0f;

// What the loads of the elements work with: the level's services, the file they come from and the count of loads
// still running, which each load lowers when it ends, however it ends.
struct ContentLoad {
    // Watched through a Ref, as the level may go while a load is suspended. The raw pointers below
    // come from that level's members and are used only after a check that it still stands.
    Engine::Ref<Level> level;
    Utilities::AssetLoader* assetLoader = nullptr;
    const LevelPartTemplates* levelPartTemplates = nullptr;
    Engine::Factory<Environment, EnvironmentParams>* environmentFactory = nullptr;
    Engine::Factory<Enemy, EnemyParams>* enemyFactory = nullptr;
    Engine::Factory<HeadOffice, HeadOfficeParams>* headOfficeFactory = nullptr;
    Engine::Factory<ClosedMine, ClosedMineParams>* closedMineFactory = nullptr;
    Engine::Factory<Building, ClosedBuildingParams>* buildingFactory = nullptr;
    std::string source;
    std::shared_ptr<int> pending;
};

// Ties the lowering of the counter to the end of the load's scope, so an early co_return or an
// exception counts too. Copying is barred because a second destructor would lower the counter
// twice and end the wait early.
class PendingElement {
public:
    explicit PendingElement(std::shared_ptr<int> pending) : _pending(std::move(pending)) {}
    PendingElement(const PendingElement&) = delete;
    PendingElement& operator=(const PendingElement&) = delete;
    ~PendingElement() { --*_pending; }

private:
    std::shared_ptr<int> _pending;
};

// The element's template, or null when the element is skipped: with its error line when no template has its GUID,
// its position is off the grid or its template cannot be loaded; silently when the level went meanwhile.
Engine::Task<TemplatePtr> LoadElementTemplate(ContentLoad load, std::string element, std::string guid,
                                              glm::vec3 position) {
    Level* level = load.level.TryGet();
    if (!level) co_return nullptr;
    const TemplateRef& key = load.levelPartTemplates->GetKey(guid);
    if (key.IsEmpty()) {
        LogSkippedElement(load.source, element,
                          fmt::format("no template of LevelPartTemplates has the GUID \"{}\"", guid));
        co_return nullptr;
    }
    float down = level->GetDownEdge().GetPosition().z;
    float up = level->GetUpEdge().GetPosition().z;
    // Both tests are negated in-range checks, so that a NaN coordinate, for which these
    // comparisons are false, is refused too. The edges count as inside: with a half width of 4, x
    // = 4 passes and x = 4.5 is skipped.
    if (!(std::abs(position.x) <= HalfGridWidth) || !(position.z >= down && position.z <= up)) {
        LogSkippedElement(load.source, element,
                          fmt::format("its position (x {}, z {}) is off the grid (x -{} to {}, z {} to {})", position.x,
                                      position.z, HalfGridWidth, HalfGridWidth, down, up));
        co_return nullptr;
    }
    TemplatePtr loaded;
    std::string failure;
    try {
        loaded = co_await load.assetLoader->GetTemplate(key);
    } catch (const std::exception& error) {
        // Kept until after the try block, so that a thrown error and a null template share one
        // exit below.
        failure = error.what();
    }
    if (!failure.empty() || !loaded) {
        LogSkippedElement(load.source, element,
                          fmt::format("its template {} cannot be loaded: {}", key.GetPath(), failure));
        co_return nullptr;
    }
    // A level destroyed while its templates loaded gets no more objects.
    if (!load.level) co_return nullptr;
    co_return loaded;
}

// Runs one factory call; a failure skips the element with its error line.
template <class Create>
void CreateElement(const ContentLoad& load, const std::string& element, Create create) {
    // Caught per element, so a template that fails costs the level one object and not the rest.
    try {
        create();
    } catch (const std::exception& error) {
        LogSkippedElement(load.source, element, error.what());
    }
}

// Load and element are taken by value: the coroutine can outlive the call that starts it, and
// references could dangle after the first suspension. The loaders below follow the same pattern.
Engine::Task<> LoadEnvironment(ContentLoad load, EnvironmentElement element) {
    PendingElement pending(load.pending);
    std::string name = DescribeElement("Environments", element.Index);
    TemplatePtr loaded = co_await LoadElementTemplate(load, name, element.Guid, element.Position);
    if (!loaded) co_return;
    CreateElement(load, name, [&] {
        (void)load.environmentFactory->Create(EnvironmentParams{loaded, element.Position, element.Rotation});
    });
}

Engine::Task<> LoadEnemy(ContentLoad load, EnemyElement element) {
    PendingElement pending(load.pending);
    std::string name = DescribeElement("Enemies", element.Index);
    TemplatePtr loaded = co_await LoadElementTemplate(load, name, element.Guid, element.Position);
    if (!loaded) co_return;
    CreateElement(load, name, [&] {
        (void)load.enemyFactory->Create(EnemyParams{loaded, element.Position, element.Tier, element.RewardType,
                                                    element.ChestType, element.TutorialId});
    });
}

Engine::Task<> LoadHeadOffice(ContentLoad load, HeadOfficeElement element) {
    PendingElement pending(load.pending);
    // The content holds at most one head office, so its name in error lines needs no index.
    std::string name = "HeadOffice";
    TemplatePtr loaded = co_await LoadElementTemplate(load, name, element.Guid, element.Position);
    if (!loaded) co_return;
    CreateElement(load, name,
                  [&] { (void)load.headOfficeFactory->Create(HeadOfficeParams{loaded, element.Position}); });
}

Engine::Task<> LoadMine(ContentLoad load, MineElement element) {
    PendingElement pending(load.pending);
    std::string name = DescribeElement("Mines", element.Index);
    TemplatePtr loaded = co_await LoadElementTemplate(load, name, element.Guid, element.Position);
    if (!loaded) co_return;
    CreateElement(load, name, [&] {
        (void)load.closedMineFactory->Create(
            ClosedMineParams{loaded, element.Position, element.Tier, element.ResourceType, element.ChestType,
                             element.CardNeededType, element.CardNeededTier, element.CardOpened});
    });
}

Engine::Task<> LoadBuilding(ContentLoad load, BuildingElement element) {
    PendingElement pending(load.pending);
    std::string name = DescribeElement("Buildings", element.Index);
    TemplatePtr loaded = co_await LoadElementTemplate(load, name, element.Guid, element.Position);
    if (!loaded) co_return;
    CreateElement(load, name, [&] {
        (void)load.buildingFactory->Create(
            ClosedBuildingParams{loaded, element.Position, element.Tier, element.CardOpened, element.ChestType});
    });
}

}  // namespace

// The strings are the names the fields go by in content, so renaming a member must leave them as
// they are; "LevelContent" already differs from its member's name.
void Level::DescribeFields(Engine::Fields<Level>& fields) {
    fields.Add("_downEdge", &Level::_downEdge);
    fields.Add("_upEdge", &Level::_upEdge);
    fields.Add("_gridParent", &Level::_gridParent);
    fields.Add("LevelContent", &Level::_levelContent);
}

Engine::Transform& Level::GetUpEdge() const {
    return _upEdge->GetTransform();
}
Engine::Transform& Level::GetDownEdge() const {
    return _downEdge->GetTransform();
}
Engine::Transform& Level::GetGridParent() const {
    return _gridParent->GetTransform();
}

void Level::SetHeadOffice(HeadOffice* headOffice) {
    _headOffice = Engine::Ref<HeadOffice>(headOffice);
}
void Level::SetSpawnPoint(SpawnPoint* spawnPoint) {
    _spawnPoint = Engine::Ref<SpawnPoint>(spawnPoint);
}
void Level::SetLevelFinish(Engine::SceneObject* levelFinish) {
    _levelFinish = Engine::Ref<Engine::SceneObject>(levelFinish);
}

Engine::Task<> Level::LoadContentTask() {
    if (_levelContent.IsEmpty()) {
        Brennic::DebugSystem::LogError("[Level] - The level content config is missing.");
        co_return;
    }
    ContentLoad load;
    load.level = Engine::Ref<Level>(this);
    load.assetLoader = _assetLoader.Get();
    load.levelPartTemplates = _levelPartTemplates.Get();
    load.environmentFactory = _environmentFactory.Get();
    load.enemyFactory = _enemyFactory.Get();
    load.headOfficeFactory = _headOfficeFactory.Get();
    load.closedMineFactory = _closedMineFactory.Get();
    load.buildingFactory = _buildingFactory.Get();
    // The full path serves as the name in error lines until the display name has been worked out,
    // a step that may itself throw.
    load.source = _levelContent.GetPath();

    LevelContent content;
    std::string failure;
    try {
        load.source = Engine::ContentFile::GetDisplayName(Engine::ContentFile::GetRelativePath(
            _levelContent.GetPath(), Engine::AssetLoader<Engine::TextAsset>::Extension));
        std::shared_ptr<const Engine::TextAsset> text = _levelContent.LoadNow();
        if (!LevelContent::TryParse(text->GetText(), load.source, content)) co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Brennic::DebugSystem::LogError(
            fmt::format("[Level] - {} cannot be read: {}; the level has no content", load.source, failure));
        co_return;
    }

    // The full count is set before the first load starts, because a load that finishes at once
    // lowers it right away. Two decorations, three enemies, one mine, no buildings and a head
    // office give 2 + 3 + 1 + 0 + 1 = 7.
    load.pending = std::make_shared<int>(static_cast<int>(content.Environments.size() + content.Enemies.size() +
                                                          content.Mines.size() + content.Buildings.size()) +
                                         (content.HeadOffice ? 1 : 0));
    // The loads overlap, so the objects appear in the order their templates arrive.
    for (const EnvironmentElement& element : content.Environments) (void)LoadEnvironment(load, element);
    for (const EnemyElement& element : content.Enemies) (void)LoadEnemy(load, element);
    if (content.HeadOffice) (void)LoadHeadOffice(load, *content.HeadOffice);
    for (const MineElement& element : content.Mines) (void)LoadMine(load, element);
    for (const BuildingElement& element : content.Buildings) (void)LoadBuilding(load, element);

    std::shared_ptr<int> pending = load.pending;
    // The lambda holds its own share of the counter. A file without elements starts it at 0, so
    // there is nothing to wait for and only the fixed delay remains.
    co_await Engine::WaitWhile([pending] { return *pending > 0; });
    co_await Engine::Delay(RegistrationSeconds);
}

// With no border standing the lowest stays infinite, and every finite position is below it. The
// comparison is strict: with borders at z 10 and 20, z 9 is below but z 10 is not.
bool Level::IsBelowBorder(const glm::vec3& position) const {
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& border : _borders) {
        if (const Engine::SceneObject* object = border.TryGet())
            lowest = std::min(lowest, object->GetTransform().GetPosition().z);
    }
    return position.z < lowest;
}

void Level::AddBorder(Engine::SceneObject& border) {
    _borders.emplace_back(&border);
}

// Also drops entries whose object is already gone, so the list does not gather dead Refs.
void Level::RemoveBorder(const Engine::SceneObject& border) {
    std::erase_if(_borders,
                  [&](const Engine::Ref<Engine::SceneObject>& standing) { return standing == &border || !standing; });
}

// Asks whether all mines strictly below the position are active. Mines level with it or above are
// passed over, one without a state counts as inactive, and with no mine below the answer is true.
// Asked from z 10, mines at z 4 and z 10 leave only the first to decide.
bool Level::MinesIsActive(const glm::vec3& position) const {
    for (const auto& standing : _mines) {
        Mine* mine = standing.TryGet();
        if (!mine || !(mine->GetTransform().GetPosition().z < position.z)) continue;
        MineState* state = mine->GetState();
        if (!state || !state->IsActive()) return false;
    }
    return true;
}

// Numbers start at 0 and cover the mines standing now; adding or removing a mine does not renumber
// the others until this runs again.
void Level::NumberMines() {
    // By height, then by the order they registered in.
    std::vector<std::pair<float, size_t>> order;
    std::vector<Mine*> mines;
    for (const auto& standing : _mines) {
        Mine* mine = standing.TryGet();
        if (!mine) continue;
        // The second value is the index among the live mines, which both breaks ties and leads
        // back to the mine after sorting. Mines at z 12, 5 and 12 sort to (5, 1), (12, 0), (12,
        // 2), so they get the numbers 1, 0 and 2.
        order.emplace_back(mine->GetTransform().GetPosition().z, mines.size());
        mines.push_back(mine);
    }
    std::sort(order.begin(), order.end());
    for (size_t number = 0; number < order.size(); ++number)
        mines[order[number].second]->SetNumberOnLevel(static_cast<int>(number));
}

// A mine that is already listed is left alone and keeps its place in the list, which NumberMines
// uses to break ties.
void Level::AddMine(Mine& mine) {
    for (const auto& standing : _mines) {
        if (standing == &mine) return;
    }
    _mines.emplace_back(&mine);
}

void Level::RemoveMine(const Mine& mine) {
    std::erase_if(_mines, [&](const Engine::Ref<Mine>& standing) { return standing == &mine || !standing; });
}

}  // namespace Gameplay
