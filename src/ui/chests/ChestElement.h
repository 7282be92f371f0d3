#pragma once

#include "data/content/TemplateRef.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// One cell of a chest's content: the Pills tile with its "+N", or a card tile with "xN" copies beneath it.
namespace Engine {
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class CardElement;

class ChestElement final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<ChestElement>& fields);

    // Makes the Pills tile in the cell; the copies line stays hidden.
    void ShowUpgradeCurrency(int count);
    // Takes the card tile into the cell and shows its copies.
    void ShowCard(CardElement& card, int count);

private:
    [[nodiscard]] Engine::SceneObject& GetCardParent() const;

    TemplateRef _upgradeCurrencyCardTemplate;
    Engine::Ref<Engine::SceneObject> _cardParent;
    Engine::Ref<Engine::SceneObject> _countObject;
    Engine::Ref<Engine::Text> _countText;
};

}  // namespace Gameplay
