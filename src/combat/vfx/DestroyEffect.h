#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "data/enums/VfxType.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

// Plays an effect where its object leaves the field: a parcel bursting open, a zombie falling, a crate smashed, a
// factory or a border opened or broken. It learns the cells its object covers once, as soon as the level is
// initialized (at once for an object made in play), and keeps them: an opened building hands its cells to its
// successor before it goes. Only an object destroyed in play shows anything; one that goes before the level is
// ready, or with the level at a level change, or in a pause, goes quietly.
//
// A factory's effect plays between its cells at its own height; a border's plays at its leftmost cell, a tenth of a
// second later halfway across, and another tenth later at its rightmost cell, going on after the border is gone.
// An object that covers no cell plays at its own position.
//     {"type": "DestroyEffect", "_effectType": "Zombie"}
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class GameStateController;
class LevelCell;
class LevelGrid;
class VfxController;

class DestroyEffect final : public Engine::Component {
public:
    enum class EffectType : int32_t {
        None = 0,
        Spawner = 1,
        Zombie = 2,
        Container = 3,
        Mine = 4,
        OpeningBorder = 5,
        DestroyBorder = 7
    };

    // The pause between the three bursts of a border, in seconds of game time.
    static constexpr double BorderEffectStep = 0.1;

    static void DescribeFields(Engine::Fields<DestroyEffect>& fields);

    [[nodiscard]] EffectType GetEffectType() const { return _effectType; }
    void SetEffectType(EffectType type) { _effectType = type; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Task<> LearnCells(Engine::CancellationToken token);
    // The world positions of the covered cells that are still there.
    [[nodiscard]] std::vector<glm::vec3> GetCellPositions() const;
    [[nodiscard]] glm::vec3 GetMinePoint() const;
    void StartBorderEffect(VfxType type);
    Engine::Task<> PlayBorderEffect(VfxType type, glm::vec3 left, glm::vec3 middle, glm::vec3 right);

    Engine::Inject<GameStateController> _gameStateController;
    Engine::Inject<LevelGrid> _levelGrid;
    Engine::Inject<VfxController> _vfxController;

    EffectType _effectType = EffectType::None;
    std::optional<std::vector<Engine::Ref<LevelCell>>> _cells;  // unset until the level is initialized
    Engine::CancellationSource _cellsWait;
};

}  // namespace Gameplay

template <>
struct Engine::EnumNames<Gameplay::DestroyEffect::EffectType> {
    using E = Gameplay::DestroyEffect::EffectType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::None, "None"},
                                                                 {E::Spawner, "Spawner"},
                                                                 {E::Zombie, "Zombie"},
                                                                 {E::Container, "Container"},
                                                                 {E::Mine, "Mine"},
                                                                 {E::OpeningBorder, "OpeningBorder"},
                                                                 {E::DestroyBorder, "DestroyBorder"}};
};
