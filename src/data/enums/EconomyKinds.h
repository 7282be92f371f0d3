/*
 * Defines the numeric kinds used for chests, cards and shop sections, and pairs each enumerator
 * with its text name. The enums fix the stored numbers, while the `Engine::EnumNames`
 * specialisations after the namespace hold the matching names. The two halves are kept in step by
 * hand, so a new enumerator needs a row in its table as well.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/content/EnumNames.h"

// Chests, cards and the shop's sections, stored as numbers in records and settings.
namespace Gameplay {

// Zero is no chest, so a value-initialised field means `None` and not the first chest.
enum class ChestType : int32_t { None = 0, Chest1 = 1, Chest2 = 2, Chest3 = 3, Chest4 = 4, Chest5 = 5 };
enum class CardRareType : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };
enum class CardUsageType : int32_t { Income = 0, Speed = 1, Time = 2, Limit = 3 };
// Values are grouped with gaps: 0 and 1 take in the shelter, 10 to 14 are the single factories,
// and 30 and 40 stand apart. Renumbering them into a plain sequence would change the meaning of
// numbers already stored.
enum class CardPlaceType : int32_t {
    Shelter = 0,
    ShelterAndFactories = 1,
    WaterFactory = 10,
    FoodFactory = 11,
    FuelFactory = 12,
    MetalFactory = 13,
    AmmunitionFactory = 14,
    Rewards = 30,
    Units = 40
};
enum class ShopChapterType : int32_t { Containers = 0, Banknotes = 1, Pills = 2 };

}  // namespace Gameplay

// The specialisation stands outside `Gameplay` because the template belongs to `Engine`, and a
// specialisation can only be declared in a namespace that encloses its template.
template <>
struct Engine::EnumNames<Gameplay::ChestType> {
    using E = Gameplay::ChestType;
    // The array takes its size from the rows, so a forgotten enumerator still compiles and is
    // simply absent from the table.
    static constexpr std::pair<E, std::string_view> members[] = {{E::None, "None"},     {E::Chest1, "Chest1"},
                                                                 {E::Chest2, "Chest2"}, {E::Chest3, "Chest3"},
                                                                 {E::Chest4, "Chest4"}, {E::Chest5, "Chest5"}};
};

template <>
struct Engine::EnumNames<Gameplay::CardRareType> {
    using E = Gameplay::CardRareType;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::Common, "Common"}, {E::Uncommon, "Uncommon"}, {E::Rare, "Rare"}, {E::Epic, "Epic"}};
};

template <>
struct Engine::EnumNames<Gameplay::CardUsageType> {
    using E = Gameplay::CardUsageType;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::Income, "Income"}, {E::Speed, "Speed"}, {E::Time, "Time"}, {E::Limit, "Limit"}};
};

template <>
struct Engine::EnumNames<Gameplay::CardPlaceType> {
    using E = Gameplay::CardPlaceType;
    // A row's position is not its value here: `WaterFactory` is in the third row, at index 2, but
    // its number is 10. Code that walks the table has to read the first half of the pair.
    static constexpr std::pair<E, std::string_view> members[] = {{E::Shelter, "Shelter"},
                                                                 {E::ShelterAndFactories, "ShelterAndFactories"},
                                                                 {E::WaterFactory, "WaterFactory"},
                                                                 {E::FoodFactory, "FoodFactory"},
                                                                 {E::FuelFactory, "FuelFactory"},
                                                                 {E::MetalFactory, "MetalFactory"},
                                                                 {E::AmmunitionFactory, "AmmunitionFactory"},
                                                                 {E::Rewards, "Rewards"},
                                                                 {E::Units, "Units"}};
};

template <>
struct Engine::EnumNames<Gameplay::ShopChapterType> {
    using E = Gameplay::ShopChapterType;
    static constexpr std::pair<E, std::string_view> members[] = {
        {E::Containers, "Containers"}, {E::Banknotes, "Banknotes"}, {E::Pills, "Pills"}};
};
