/*
 * Remembers the cells under its object while the level runs and starts one visual effect when the
 * object is destroyed. `OnStarted` launches a task that waits for the level and fills `_cells`;
 * `OnDestroyed` reads them to choose the points. An unset `_cells` means the wait never finished,
 * while an empty list means the object covers no cell.
 */
#include "combat/vfx/DestroyEffect.h"

#include <utility>
#include <vector>

#include "combat/vfx/VfxController.h"
#include "data/enums/PlayKinds.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "loop/state/GameStateController.h"

namespace Gameplay {

void DestroyEffect::DescribeFields(Engine::Fields<DestroyEffect>& fields) {
    fields.Add("_effectType", &DestroyEffect::_effectType);
}

void DestroyEffect::OnStarted() {
    // The task is not awaited; its token lets `OnDestroyed` end the wait.
    static_cast<void>(LearnCells(_cellsWait.GetToken()));
}

Engine::Task<> DestroyEffect::LearnCells(Engine::CancellationToken token) {
    co_await Engine::WaitUntil([this] { return _gameStateController->IsLevelInitialized(); }, token);
    std::vector<Engine::Ref<LevelCell>> cells;
    for (LevelCell* cell : _levelGrid->GetCellsWhereObjectIsLocated(&GetObject())) cells.emplace_back(cell);
    // Assigned only once the list is complete, even if it is empty, because `OnDestroyed` takes a
    // set value as the sign that the level was ready.
    _cells = std::move(cells);
}

void DestroyEffect::OnDestroyed() {
    // Cancelled before any early return, so the waiting task does not go on to query the grid for
    // a destroyed object.
    _cellsWait.Cancel();
    if (!_cells || _gameStateController->GetCurrentState() != GameplayStateType::Process) return;
    glm::vec3 position = GetTransform().GetPosition();
    switch (_effectType) {
        case EffectType::Spawner: _vfxController->StartEffect(VfxType::ExplosionSpawner, position); break;
        case EffectType::Zombie: _vfxController->StartEffect(VfxType::ZombieDeath, position); break;
        case EffectType::Container: _vfxController->StartEffect(VfxType::DestroyContainer, position); break;
        case EffectType::Mine: _vfxController->StartEffect(VfxType::OpeningMine, GetMinePoint()); break;
        case EffectType::OpeningBorder: StartBorderEffect(VfxType::OpeningBorder); break;
        case EffectType::DestroyBorder: StartBorderEffect(VfxType::DestroyBorder); break;
        case EffectType::None: break;
    }
}

std::vector<glm::vec3> DestroyEffect::GetCellPositions() const {
    std::vector<glm::vec3> positions;
    if (!_cells) return positions;
    positions.reserve(_cells->size());
    for (const Engine::Ref<LevelCell>& cell : *_cells) {
        // A cell may go before this object does; such cells are skipped, so the result can be
        // shorter than `_cells`.
        if (LevelCell* alive = cell.TryGet()) positions.push_back(alive->GetTransform().GetPosition());
    }
    return positions;
}

// Averages x and z over the remaining cells but keeps the object's own y. Cells at x 2 and 3, both
// with z 4, give x 2.5 and z 4. The early return for no cells also avoids dividing by zero.
glm::vec3 DestroyEffect::GetMinePoint() const {
    glm::vec3 point = GetTransform().GetPosition();
    std::vector<glm::vec3> cells = GetCellPositions();
    if (cells.empty()) return point;
    glm::vec3 sum(0);
    for (const glm::vec3& cell : cells) sum += cell;
    float count = static_cast<float>(cells.size());
    return {sum.x / count, point.y, sum.z / count};
}

void DestroyEffect::StartBorderEffect(VfxType type) {
    std::vector<glm::vec3> cells = GetCellPositions();
    if (cells.empty()) cells.push_back(GetTransform().GetPosition());
    // The ends of the cells put in order of x, cells of equal x keeping the grid's order: the first of the leftmost
    // and the last of the rightmost.
    glm::vec3 left = cells.front();
    // Both ends start at the first cell, so a single cell yields three equal points.
    glm::vec3 right = cells.front();
    for (const glm::vec3& cell : cells) {
        if (cell.x < left.x) left = cell;
        if (cell.x >= right.x) right = cell;
    }
    // The middle is the midpoint of the two ends, not necessarily a cell: ends at x 1 and 4 give
    // 2.5.
    static_cast<void>(PlayBorderEffect(type, left, (left + right) * 0.5f, right));
}

// Runs on after the border is gone: the task keeps this component's memory, and the effects' service lives for the
// run.
Engine::Task<> DestroyEffect::PlayBorderEffect(VfxType type, glm::vec3 left, glm::vec3 middle, glm::vec3 right) {
    // The points are parameters taken by value, so the coroutine holds its own copies after
    // `StartBorderEffect` has returned.
    _vfxController->StartEffect(type, left);
    co_await Engine::Delay(BorderEffectStep);
    _vfxController->StartEffect(type, middle);
    co_await Engine::Delay(BorderEffectStep);
    _vfxController->StartEffect(type, right);
}

}  // namespace Gameplay
