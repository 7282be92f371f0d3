/*
 * Defines the numeric choices that describe a tutorial step, and pairs them with text names. A
 * step's mask, target location, text position and way of advancing are separate enums, so they can
 * be combined freely. `TutorialFinishState` describes the outcome.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"

// How a tutorial step marks its target, where the target lives, where its text goes and how it ends.
namespace Gameplay {

// `None` at 0 leaves the target unmarked. The other values are not all shapes of a cut-out: the
// list also holds `WholeScreen` and `MovingHand`, so code that switches on it cannot treat every
// non-zero value as a shape around an element.
enum class InvertMaskType : int32_t {
    None = 0,
    Round = 1,
    Corner = 2,
    Square = 3,
    WholeScreen = 4,
    MovingHand = 5,
    LightningCombatZone = 6
};
// `GameCanvas` is a third location of its own and not a combination of flags: the values are 0, 1
// and 2, and `Game | Canvas` would give 1, which is just `Canvas`.
enum class TutorElementLocation : int32_t { Game = 0, Canvas = 1, GameCanvas = 2 };
enum class TutorTextPositionType : int32_t { Up = 0, Middle = 1, Bottom = 2 };
// Zero is `Completed`, so a zeroed field reads as a finished tutorial; there is no value for one
// still running.
enum class TutorialFinishState : int32_t { Completed = 0, Skipped = 1 };
// A zeroed field means `ClickAnywhere`, the less strict of the two.
enum class TutorialNextStepCriteria : int32_t { ClickAnywhere = 0, ClickOnElement = 1 };

}  // namespace Gameplay

template <>
struct Engine::EnumNames<Gameplay::InvertMaskType> {
    using E = Gameplay::InvertMaskType;
    // As a static constexpr member the table is implicitly inline, so the header can be included
    // from many sources without duplicate definitions.
    static constexpr std::pair<E, std::string_view> members[] = {{E::None, "None"},
                                                                 {E::Round, "Round"},
                                                                 {E::Corner, "Corner"},
                                                                 {E::Square, "Square"},
                                                                 {E::WholeScreen, "WholeScreen"},
                                                                 {E::MovingHand, "MovingHand"},
                                                                 {E::LightningCombatZone, "LightningCombatZone"}};
};

template <>
struct Engine::EnumNames<Gameplay::TutorElementLocation> {
    using E = Gameplay::TutorElementLocation;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::Game, "Game"}, {E::Canvas, "Canvas"}, {E::GameCanvas, "GameCanvas"}};
};

template <>
struct Engine::EnumNames<Gameplay::TutorTextPositionType> {
    using E = Gameplay::TutorTextPositionType;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::Up, "Up"}, {E::Middle, "Middle"}, {E::Bottom, "Bottom"}};
};

template <>
struct Engine::EnumNames<Gameplay::TutorialFinishState> {
    using E = Gameplay::TutorialFinishState;
    static constexpr std::pair<E, std::string_view> members[] = {{E::Completed, "Completed"}, {E::Skipped, "Skipped"}};
};

template <>
struct Engine::EnumNames<Gameplay::TutorialNextStepCriteria> {
    using E = Gameplay::TutorialNextStepCriteria;
    // Adding another way to advance takes an enumerator above and a row here.
    static constexpr std::pair<E, std::string_view> members[] = {{E::ClickAnywhere, "ClickAnywhere"},
                                                                 {E::ClickOnElement, "ClickOnElement"}};
};
