/*
 * Turns the running game into JSON, one function for each field or group of fields. Each looks its
 * system up anew through the driver's application, so no pointer is kept between calls, and
 * answers null, or an empty object or array for the cards and objects, when the lookup finds
 * nothing. Coins, prices and incomes pass through `Brennic::ToDecimal`, while pills, banknotes and
 * counts go out as the getters give them. `WriteObjects` works in two passes: it gathers the cells
 * of each entity, then describes each entity by the components on its scene object.
 */
#include "support/driver/LevelStateFields.h"

#include <cmath>
#include <exception>
#include <map>
#include <vector>

#include "combat/health/Health.h"
#include "data/Constants.h"
#include "data/cards/CardsController.h"
#include "data/cards/MineRequiredCard.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/formulas/MineImprovementCostCalculator.h"
#include "data/formulas/MineIncomeCalculator.h"
#include "data/settings/MineBalanceSettings.h"
#include "engine/content/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "field/buildings/IActivatable.h"
#include "field/entities/Entity.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/level/BorderBuilding.h"
#include "field/mines/Mine.h"
#include "field/mines/MineState.h"
#include "field/mines/SpecialResource.h"
#include "field/spawning/SpawnerContent.h"
#include "field/units/Unit.h"
#include "field/units/UnitPurchaseSystem.h"
#include "field/units/UnitsController.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/numbers/BigInteger.h"
#include "loop/level/LevelProgress.h"
#include "loop/state/GameStateController.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

namespace Testing {

using Json = nlohmann::ordered_json;

namespace {

// May give null, so each caller tests the result before using it.
template <class T>
T* Find(Driver& driver) {
    return GameProbe(driver.GetApplication()).Find<T>();
}

// Copies the name into a `std::string`, so that the JSON holds text of its own.
template <class E>
Json NameOf(E value) {
    return std::string(Engine::GetEnumName(value));
}

// Milliseconds are as fine as a test compares a cycle's length.
constexpr double SecondsResolution = 1000;

// Two numbers in braces make a JSON array: x 4 and y 3 come out as [4, 3].
Json WriteCell(const Gameplay::LevelCell& cell) {
    return {cell.GetCoordinate().x, cell.GetCoordinate().y};
}

// A building waiting to be opened by its button: an opened border, exit or factory.
bool IsActivatable(const Engine::SceneObject& object) {
    for (const auto& component : object.GetAllComponents()) {
        // Casts each component in turn, because the interface may be implemented by any class of
        // component.
        if (dynamic_cast<const Gameplay::IActivatable*>(component.get())) return true;
    }
    return false;
}

// The next tier a factory's upgrade sells: its price and the income of one cycle at that tier. Null at the top tier
// or when the balance cannot work it out (the factory's income is then 0, too).
Json WriteNextStep(Driver& driver, Gameplay::Mine& mine, int tier) {
    auto* balance = Find<Gameplay::MineBalanceSettings>(driver);
    auto* costs = Find<Gameplay::MineImprovementCostCalculator>(driver);
    auto* incomes = Find<Gameplay::MineIncomeCalculator>(driver);
    auto* resource = mine.GetObject().GetComponent<Gameplay::SpecialResource>();
    auto* card = mine.GetObject().GetComponent<Gameplay::MineRequiredCard>();
    // `balance` must be tested before `maxTier` is read through it, so the tier comparison stays
    // last in this chain.
    if (!balance || !costs || !incomes || !resource || !card || tier >= balance->maxTier) return nullptr;
    // A throw from either calculator makes the whole step null, so a reader never gets a price
    // without its income.
    try {
        // The cost is asked for the tier held now and the income for the tier being bought: a
        // factory at tier 3 asks for the cost at 3 and the income at 4. The check above keeps
        // `tier + 1` from passing `maxTier`.
        return {
            {"cost", Brennic::ToDecimal(costs->GetCost(resource->GetType(), tier))},
            {"income", Brennic::ToDecimal(incomes->GetIncomeValue(resource->GetType(), card->GetType(), tier + 1))}};
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Rounds to whole milliseconds: 2.00049 s becomes 2000.49, then 2000, and is written as 2.0. A
// duration that cannot be worked out gives null instead of failing the whole state answer.
Json WriteCycle(Gameplay::Mine& mine) {
    try {
        return std::nearbyint(mine.GetMiningDuration() * SecondsResolution) / SecondsResolution;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A dragged unit has left its cell for the drag, which keeps the cell for it; it is still the player's, on that cell.
Gameplay::Entity* FindDraggedFrom(Gameplay::LevelCell& cell) {
    if (!cell.GetEntity()) {
        // Being a child of the cell's object is not enough: the entity must also name this cell as
        // its own, and one already queued for destruction is passed over, since it is about to go.
        for (const auto& child : cell.GetObject().GetChildren()) {
            auto* entity = child->GetComponent<Gameplay::Entity>();
            if (entity && !child->IsDestroyQueued() && entity->GetLevelCell() == &cell) return entity;
        }
    }
    return nullptr;
}

}  // namespace

Json WriteGameState(Driver& driver) {
    auto* state = Find<Gameplay::GameStateController>(driver);
    if (!state) return nullptr;
    return NameOf(state->GetCurrentState());
}

Json WriteLevel(Driver& driver) {
    auto* progress = Find<Gameplay::LevelProgress>(driver);
    if (!progress) return nullptr;
    return progress->GetCurrentLevelIndex();
}

Json WriteCoins(Driver& driver) {
    auto* coins = Find<Gameplay::SoftCurrencySystem>(driver);
    if (!coins) return nullptr;
    return Brennic::ToDecimal(coins->Get());
}

Json WriteCoinsTotal(Driver& driver) {
    auto* coins = Find<Gameplay::SoftCurrencySystem>(driver);
    if (!coins) return nullptr;
    return Brennic::ToDecimal(coins->GetTotal());
}

Json WritePills(Driver& driver) {
    auto* pills = Find<Gameplay::UpgradeCurrencySystem>(driver);
    if (!pills) return nullptr;
    return pills->Get();
}

Json WriteBanknotes(Driver& driver) {
    auto* banknotes = Find<Gameplay::HardCurrencySystem>(driver);
    if (!banknotes) return nullptr;
    return banknotes->Get();
}

Json WriteUnitsCount(Driver& driver) {
    auto* units = Find<Gameplay::UnitsController>(driver);
    if (!units) return nullptr;
    return units->GetUnitsCount();
}

Json WritePurchased(Driver& driver) {
    auto* purchase = Find<Gameplay::UnitPurchaseSystem>(driver);
    if (!purchase) return nullptr;
    return purchase->GetNumberOfUnitsPurchased();
}

Json WriteUnitPrice(Driver& driver) {
    auto* purchase = Find<Gameplay::UnitPurchaseSystem>(driver);
    if (!purchase) return nullptr;
    return Brennic::ToDecimal(purchase->GetUnitPrice());
}

Json WriteUnitsLimit(Driver& driver) {
    auto* units = Find<Gameplay::UnitsController>(driver);
    if (!units) return nullptr;
    return units->GetMaximumUnitsCount();
}

Json WriteCards(Driver& driver) {
    Json cards = Json::object();
    auto* controller = Find<Gameplay::CardsController>(driver);
    if (!controller) return cards;
    for (const auto& card : controller->GetAllOpenedCards()) {
        // Cards are keyed by the name of their type, so a second card of the same type would
        // overwrite the first.
        cards[std::string(Brennic::DescribeMember(card->Type))] = {{"tier", card->CurrentTier},
                                                                   {"copies", card->CurrentNumber}};
    }
    return cards;
}

Json WriteGrid(Driver& driver) {
    auto* grid = Find<Gameplay::LevelGrid>(driver);
    // A grid without cells counts as no grid, so the walk below never starts on one.
    if (!grid || grid->GetCellList().empty()) return nullptr;
    // Made an array from the start, so that a grid with nothing reserved gives [] and not null.
    Json reserved = Json::array();
    for (Gameplay::LevelCell* cell : grid->GetCellList()) {
        if (grid->IsReserved(*cell)) reserved.push_back(WriteCell(*cell));
    }
    // The walk hands its cell back through this pointer, which is read only when the call reports
    // room and the pointer is set.
    Gameplay::LevelCell* parcelCell = nullptr;
    bool room = grid->TryToGetNextFreeCellInSnake(grid->GetSpawnPoint(), parcelCell);
    return {{"columns", Gameplay::Constants::GRID_COLUMNS},
            {"rows", grid->GetRows()},
            {"reserved", std::move(reserved)},
            {"parcelCell", room && parcelCell ? WriteCell(*parcelCell) : Json(nullptr)}};
}

Json WriteObjects(Driver& driver) {
    Json objects = Json::array();
    auto* grid = Find<Gameplay::LevelGrid>(driver);
    if (!grid) return objects;
    // Each object once, in the order its first cell comes in the grid's list.
    std::vector<Gameplay::Entity*> order;
    // Keyed by address, and the order of addresses can differ from run to run, so the map serves
    // for lookup only and `order` decides the sequence of the answer. With one entity on the first
    // and third cells and another on the second, `order` holds the two once each and the first has
    // a list of two cells.
    std::map<Gameplay::Entity*, std::vector<Gameplay::LevelCell*>> cells;
    // An empty list marks an entity met for the first time, so the test has to come before the
    // cell is added.
    auto note = [&](Gameplay::Entity* entity, Gameplay::LevelCell* cell) {
        auto& list = cells[entity];
        if (list.empty()) order.push_back(entity);
        list.push_back(cell);
    };
    for (Gameplay::LevelCell* cell : grid->GetCellList()) {
        // The cell's own entity comes first; a dragged one is looked for only on a cell that has
        // none.
        if (Gameplay::Entity* entity = cell->GetEntity()) {
            note(entity, cell);
        } else if (Gameplay::Entity* away = FindDraggedFrom(*cell)) {
            note(away, cell);
        }
    }
    for (Gameplay::Entity* entity : order) {
        // The single pair in double braces makes an object, and as the JSON type is ordered, later
        // keys follow in the order they are added here.
        Json object{{"type", NameOf(entity->GetType())}};
        Json coordinates = Json::array();
        for (Gameplay::LevelCell* cell : cells[entity]) coordinates.push_back(WriteCell(*cell));
        object["cells"] = std::move(coordinates);
        object["tier"] = entity->GetTier();
        Engine::SceneObject& sceneObject = entity->GetObject();
        if (auto* unit = sceneObject.GetComponent<Gameplay::Unit>()) object["unitType"] = NameOf(unit->GetType());
        if (auto* content = sceneObject.GetComponent<Gameplay::SpawnerContent>())
            object["content"] = NameOf(content->GetType());
        // Other types with a `Health` component get no `health` key, so a reader must not expect
        // one outside combat targets.
        if (entity->GetType() == Gameplay::ObjectType::CombatTarget) {
            if (auto* health = sceneObject.GetComponent<Gameplay::Health>())
                object["health"] = health->GetCurrentValue();
        }
        // `border` and `opened` are written only when true; a reader has to take a missing key as
        // false.
        if (sceneObject.GetComponent<Gameplay::BorderBuilding>()) object["border"] = true;
        if (IsActivatable(sceneObject)) object["opened"] = true;
        // The factory keys appear together and only on an object with a `Mine`. The mine may have
        // no state, and then `active` and `automated` are false, not null.
        if (auto* mine = sceneObject.GetComponent<Gameplay::Mine>()) {
            Gameplay::MineState* state = mine->GetState();
            object["active"] = state && state->IsActive();
            object["automated"] = state && state->GetAutomated();
            object["income"] = Brennic::ToDecimal(mine->GetIncome());
            object["waiting"] = mine->GetNeedManualGettingReward();
            object["cycle"] = WriteCycle(*mine);
            object["step"] = WriteNextStep(driver, *mine, entity->GetTier());
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

}  // namespace Testing
