/*
 * Defines the numeric kinds of the objects on the field, their subtypes, the rewards for kills and
 * the contents of spawners, each with a table of text names. `ObjectType` is the broad division,
 * and enums such as `UnitType`, `EnemyType` and `BuildingType` give finer ones. Not every enum has
 * a `None`, and where there is one it is not always 0, so a zeroed field means something different
 * from type to type.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"

// What stands on a cell and what it is made of: stored as numbers in records and settings, so the gaps
// in the values are part of the format.
namespace Gameplay {

// Zero is an empty kind, so a value-initialised object type is `None`. `Building` is 7 here but 2
// in `EnemyType`; as scoped enums the two cannot be compared or assigned to each other without a
// cast.
enum class ObjectType : int32_t {
    None = 0,
    Environment = 1,
    Spawner = 2,
    Unit = 3,
    Tool = 4,
    CombatTarget = 5,
    Mine = 6,
    Building = 7,
    Reward = 8
};
// Numbering starts at 1 and skips 4. A value-initialised `UnitType` is therefore 0, which matches
// no enumerator and no row of the name table, so a field of this type needs an explicit starting
// value.
enum class UnitType : int32_t { BeatsForward = 1, BeatsAround = 2, Supporter = 3, MeleeWithSplash = 5 };
// There is no empty kind, and a zeroed field reads as `Simple`.
enum class EnemyType : int32_t { Simple = 0, Container = 1, Building = 2 };
enum class BuildingType : int32_t { Border = 0, LevelFinish = 1 };
// `None` lets a field say that no special resource is involved; the real resources run from 1 to
// 5.
enum class SpecialResourceType : int32_t { None = 0, Water = 1, Food = 2, Fuel = 3, Metal = 4, Ammunition = 5 };
// The currency rewards fill 0 to 4 and `Chest` is 11, so the numbers cannot serve as indices into
// an array of six entries. A zeroed field means `SoftCurrency`, not the absence of a reward.
enum class RewardForKillType : int32_t {
    SoftCurrency = 0,
    SmallHardCurrency = 1,
    LargeHardCurrency = 2,
    SmallUpgradeCurrency = 3,
    LargeUpgradeCurrency = 4,
    Chest = 11
};
// `None` is 100 and not 0, so a value-initialised content type is `Unit`. An empty spawner has to
// be set to `None` explicitly, and a test against zero does not detect it.
enum class SpawnerContentType : int32_t {
    Unit = 0,
    UnitAds = 1,
    Tool = 2,
    SoftCurrency = 3,
    SoftCurrencyAds = 4,
    UpgradeCurrency = 5,
    UpgradeCurrencyAds = 6,
    UnitSpecial = 7,
    None = 100
};

}  // namespace Gameplay

// An explicit specialisation must be declared before the first use that would instantiate the
// template for this enum. Keeping it in the same header as the enum gives every includer both
// together.
template <>
struct Engine::EnumNames<Gameplay::ObjectType> {
    using E = Gameplay::ObjectType;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::None, "None"},    {E::Environment, "Environment"},   {E::Spawner, "Spawner"}, {E::Unit, "Unit"},
        {E::Tool, "Tool"},    {E::CombatTarget, "CombatTarget"}, {E::Mine, "Mine"},       {E::Building, "Building"},
        {E::Reward, "Reward"}};
};

template <>
struct Engine::EnumNames<Gameplay::UnitType> {
    using E = Gameplay::UnitType;
    // `MeleeWithSplash` is at index 3 but has the value 5, so a row cannot be found by using the
    // number as an index.
    static constexpr std::pair<E, std::string_view> members[] = {{E::BeatsForward, "BeatsForward"},
                                                                 {E::BeatsAround, "BeatsAround"},
                                                                 {E::Supporter, "Supporter"},
                                                                 {E::MeleeWithSplash, "MeleeWithSplash"}};
};

template <>
struct Engine::EnumNames<Gameplay::EnemyType> {
    using E = Gameplay::EnemyType;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::Simple, "Simple"}, {E::Container, "Container"}, {E::Building, "Building"}};
};

template <>
struct Engine::EnumNames<Gameplay::BuildingType> {
    using E = Gameplay::BuildingType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::Border, "Border"},
                                                                 {E::LevelFinish, "LevelFinish"}};
};

template <>
struct Engine::EnumNames<Gameplay::SpecialResourceType> {
    using E = Gameplay::SpecialResourceType;
    static constexpr std::pair<E, std::string_view> members[] = {{E::None, "None"},   {E::Water, "Water"},
                                                                 {E::Food, "Food"},   {E::Fuel, "Fuel"},
                                                                 {E::Metal, "Metal"}, {E::Ammunition, "Ammunition"}};
};

template <>
struct Engine::EnumNames<Gameplay::RewardForKillType> {
    using E = Gameplay::RewardForKillType;
    // The strings are typed by hand and the compiler does not compare them with the enumerators. A
    // misspelt name would build and show up only where the text is used.
    static constexpr std::pair<E, std::string_view> members[] = {{E::SoftCurrency, "SoftCurrency"},
                                                                 {E::SmallHardCurrency, "SmallHardCurrency"},
                                                                 {E::LargeHardCurrency, "LargeHardCurrency"},
                                                                 {E::SmallUpgradeCurrency, "SmallUpgradeCurrency"},
                                                                 {E::LargeUpgradeCurrency, "LargeUpgradeCurrency"},
                                                                 {E::Chest, "Chest"}};
};

template <>
struct Engine::EnumNames<Gameplay::SpawnerContentType> {
    using E = Gameplay::SpawnerContentType;
    // `None` comes last, following the order of the enum, so the first row is `Unit` and must not
    // be taken for an empty entry.
    static constexpr std::pair<E, std::string_view> members[] = {{E::Unit, "Unit"},
                                                                 {E::UnitAds, "UnitAds"},
                                                                 {E::Tool, "Tool"},
                                                                 {E::SoftCurrency, "SoftCurrency"},
                                                                 {E::SoftCurrencyAds, "SoftCurrencyAds"},
                                                                 {E::UpgradeCurrency, "UpgradeCurrency"},
                                                                 {E::UpgradeCurrencyAds, "UpgradeCurrencyAds"},
                                                                 {E::UnitSpecial, "UnitSpecial"},
                                                                 {E::None, "None"}};
};
