#pragma once

#include <utility>
#include <vector>

#include "data/enums/CardType.h"
#include "engine/di/Inject.h"
#include "utilities/tables/CachedComponent.h"

// The cards a level building opens when the player opens the building; set on the building's template
// ({"type": "BuildingOpeningCard", "Types": ["Water", "Rock"]}), none by default.
namespace Engine {
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class CardsController;

class BuildingOpeningCard final : public Utilities::CachedComponent<BuildingOpeningCard> {
public:
    static void DescribeFields(Engine::Fields<BuildingOpeningCard>& fields);

    // Opens the listed cards in list order.
    void OpenCards();

    [[nodiscard]] const std::vector<CardType>& GetTypes() const { return _types; }
    void SetTypes(std::vector<CardType> types) { _types = std::move(types); }

private:
    Engine::Inject<CardsController> _cardsController;
    std::vector<CardType> _types;
};

}  // namespace Gameplay
