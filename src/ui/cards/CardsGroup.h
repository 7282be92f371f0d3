#pragma once

#include <vector>

#include "data/enums/CardType.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// One group of the card collection ("Found", "Not found yet", "Locked"): interactive card tiles in rows of
// `cardsCountInLine`, each row a copy of the collection's row template made under the group's object as the tiles
// come, each tile made from its rarity's template. The group keeps its rows and tiles until it is cleared.
namespace Engine {
class SceneObject;
template <class T>
class Fields;
template <class TProduct, class TParams>
class Factory;
}  // namespace Engine

namespace Gameplay {

class CardElement;
class CardsSettings;
class CardsVisualizationSettings;
struct CardParams;

class CardsGroup final : public Engine::Component {
public:
    static constexpr int DefaultCardsCountInLine = 3;

    static void DescribeFields(Engine::Fields<CardsGroup>& fields);

    // Appends the card's tile, starting a new row when the last one is full. A card or rarity without its settings
    // row raises `InvalidOperationError`, and the group stays as it was.
    void AddCard(CardType type);
    // Shows the card's tile as the card stands now; nothing when the group has no tile of it.
    void UpdateCard(CardType type);
    // Destroys the rows with their tiles.
    void Clear();

    [[nodiscard]] int GetCardsCount() const { return static_cast<int>(_cardElements.size()); }
    [[nodiscard]] int GetLinesCount() const { return static_cast<int>(_contentLines.size()); }
    // The tiles in the order they were added.
    [[nodiscard]] const std::vector<Engine::Ref<CardElement>>& GetCardElements() const { return _cardElements; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& GetContentLines() const { return _contentLines; }

private:
    [[nodiscard]] Engine::SceneObject& GetLastLine();
    [[nodiscard]] Engine::SceneObject& AddLine();

    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardsVisualizationSettings> _cardsVisualizationSettings;
    Engine::Inject<Engine::Factory<CardElement, CardParams>> _cardsFactory;

    std::vector<Engine::Ref<Engine::SceneObject>> _contentLines;
    std::vector<Engine::Ref<CardElement>> _cardElements;
    int _cardsCountInLine = DefaultCardsCountInLine;
};

}  // namespace Gameplay
