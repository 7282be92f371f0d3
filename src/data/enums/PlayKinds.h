/*
 * Defines the numeric kinds for the state of play, the game mode, cell highlights, the elements
 * shown over the field and the animations, each with a table of text names. The enums are
 * independent of one another even where names repeat, as `Unit`, `Attack` and `None` do with
 * different numbers. The tables list their rows in the order of the enumerators, and both have to
 * be edited together.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"

// The states of play and the kinds of what the player sees over the field.
namespace Gameplay {

// Zero is `Loading`, so a value-initialised state starts there and not in running play.
enum class GameplayStateType : int32_t { Loading = 0, Process = 1, Pause = 2, SimulateTime = 3, Tutorial = 4 };
// There is no neutral mode: a zeroed field already means `Aggressive`.
enum class GameModeType : int32_t { Aggressive = 0, Static = 1 };
// `None` at 0 stands for a cell without a highlight. `Attack` is 3 here and 1 in `AnimationType`,
// so a raw number says nothing without its enum.
enum class LevelCellLightningType : int32_t { None = 0, Movement = 1, Merge = 2, Attack = 3, Amplifier = 4 };
// The numbers run from 0 to 14 without a gap, with related kinds not always adjacent:
// `SoftCurrencyReward` is 10 and `IntCurrencyReward` is 12, with `LevelCellLightning` between
// them. A range test over the rewards would therefore take in the highlight too.
enum class UiLayerBridgeType : int32_t {
    None = 0,
    Unit = 1,
    RedCombatTarget = 2,
    HeadOffice = 3,
    LevelFinishOpened = 4,
    BorderOpened = 5,
    MineOpenedLeft = 6,
    MineOpenedRight = 7,
    MineActivatedLeft = 8,
    MineActivatedRight = 9,
    SoftCurrencyReward = 10,
    LevelCellLightning = 11,
    IntCurrencyReward = 12,
    BigWhiteCombatTarget = 13,
    SmallWhiteCombatTarget = 14
};
// `Unit` is 0 here but 1 in `UiLayerBridgeType`, so a cast from one to the other would turn a unit
// into something else.
enum class GradeAnimationType : int32_t { Unit = 0, Mine = 1 };
// `None` is the last value, 5, while 0 is `Idle`. A value-initialised field thus means the idle
// animation, and the absence of one has to be written out.
enum class AnimationType : int32_t { Idle = 0, Attack = 1, Knockdown = 2, Rise = 3, Damage = 4, None = 5 };

}  // namespace Gameplay

// `E` is a shorthand local to each specialisation, so the tables can all use the same short name
// for different enums without a clash.
template <>
struct Engine::EnumNames<Gameplay::GameplayStateType> {
    using E = Gameplay::GameplayStateType;
    // The views point at string literals, which live as long as the program, so a name taken from
    // the table can be kept without copying it.
    static constexpr std::pair<E, std::string_view> members[] = {{E::Loading, "Loading"},
                                                                 {E::Process, "Process"},
                                                                 {E::Pause, "Pause"},
                                                                 {E::SimulateTime, "SimulateTime"},
                                                                 {E::Tutorial, "Tutorial"}};
};

template <>
struct Engine::EnumNames<Gameplay::GameModeType> {
    using E = Gameplay::GameModeType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::Aggressive, "Aggressive"}, {E::Static, "Static"}};
};

template <>
struct Engine::EnumNames<Gameplay::LevelCellLightningType> {
    using E = Gameplay::LevelCellLightningType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::None, "None"},
                                                                 {E::Movement, "Movement"},
                                                                 {E::Merge, "Merge"},
                                                                 {E::Attack, "Attack"},
                                                                 {E::Amplifier, "Amplifier"}};
};

template <>
struct Engine::EnumNames<Gameplay::UiLayerBridgeType> {
    using E = Gameplay::UiLayerBridgeType;
    // Left and right mines have separate rows for both the opened and the activated state, four in
    // all. A new mine state needs a pair of enumerators and a pair of rows.
    static constexpr std::pair<E, std::string_view> members[] = {{E::None, "None"},
                                                                 {E::Unit, "Unit"},
                                                                 {E::RedCombatTarget, "RedCombatTarget"},
                                                                 {E::HeadOffice, "HeadOffice"},
                                                                 {E::LevelFinishOpened, "LevelFinishOpened"},
                                                                 {E::BorderOpened, "BorderOpened"},
                                                                 {E::MineOpenedLeft, "MineOpenedLeft"},
                                                                 {E::MineOpenedRight, "MineOpenedRight"},
                                                                 {E::MineActivatedLeft, "MineActivatedLeft"},
                                                                 {E::MineActivatedRight, "MineActivatedRight"},
                                                                 {E::SoftCurrencyReward, "SoftCurrencyReward"},
                                                                 {E::LevelCellLightning, "LevelCellLightning"},
                                                                 {E::IntCurrencyReward, "IntCurrencyReward"},
                                                                 {E::BigWhiteCombatTarget, "BigWhiteCombatTarget"},
                                                                 {E::SmallWhiteCombatTarget, "SmallWhiteCombatTarget"}};
};

template <>
struct Engine::EnumNames<Gameplay::GradeAnimationType> {
    using E = Gameplay::GradeAnimationType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::Unit, "Unit"}, {E::Mine, "Mine"}};
};

template <>
struct Engine::EnumNames<Gameplay::AnimationType> {
    using E = Gameplay::AnimationType;
    // Here the row index happens to equal the value, `None` included at 5. That holds only while
    // the numbering stays without gaps and the rows keep this order.
    static constexpr std::pair<E, std::string_view> members[] = {{E::Idle, "Idle"},           {E::Attack, "Attack"},
                                                                 {E::Knockdown, "Knockdown"}, {E::Rise, "Rise"},
                                                                 {E::Damage, "Damage"},       {E::None, "None"}};
};
