#pragma once

#include "data/enums/CardType.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// One card tile, in the collection, in a popup's preview and in the chest view. It shows one of three states:
//   - Closed: the card opens on a later level ("Zone N"); its review button can never be pressed.
//   - Found: the card is held ("Level N"), with its duplicates toward the next tier on a bar ("held/needed" and an
//     icon that says whether they are enough), or the maximum marker at the last tier.
//   - NotFound: the card is open but none was drawn yet.
// Every state shows the card's usage, its portrait and the icon of the place it works in. The review button asks
// for the card popup (`CardsController::OnNeedShowCardInfo`) and can be pressed only on an interactive tile. On an
// interactive Shelter tile that is not closed, the review button carries the tutorial tag "ShelterCardButton" and
// tells the tutorial when it is pressed; a preview, which cannot be pressed, is never tagged.
namespace Engine {
class Button;
class Image;
class ProgressBar;
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Gameplay {

class CardElementSettings;
class CardsBalanceSettings;
class CardsController;
class CardsSettings;

enum class CardElementState { Found = 0, NotFound = 1, Closed = 2 };

class CardElement final : public Engine::Component {
public:
    static void DescribeFields(Engine::Fields<CardElement>& fields);

    // Shows the card as it stands now; can be called again to refresh the tile.
    void Init(CardType type, bool interactived);
    // Bound to the review button.
    void ShowCardInfo();

    [[nodiscard]] CardType GetType() const { return _type; }
    [[nodiscard]] CardElementState GetState() const { return _state; }

private:
    void ActivatingObjects(CardElementState state);
    void TagForTutorial();

    Engine::Inject<CardElementSettings> _cardElementSettings;
    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardsBalanceSettings> _cardsBalanceSettings;
    Engine::Inject<CardsController> _cardsController;

    Engine::Ref<Engine::Button> _openReviewButton;
    Engine::Ref<Engine::Text> _usageTypeText;
    Engine::Ref<Engine::Image> _managerImage;
    Engine::Ref<Engine::Image> _placeTypeIcon;
    Engine::Ref<Engine::SceneObject> _foundParent;
    Engine::Ref<Engine::Text> _tierText;
    Engine::Ref<Engine::ProgressBar> _cardsProgressor;
    Engine::Ref<Engine::Text> _cardsCountText;
    Engine::Ref<Engine::Image> _stateIcon;
    Engine::Ref<Engine::SceneObject> _notFoundParent;
    Engine::Ref<Engine::SceneObject> _closeParent;
    Engine::Ref<Engine::Text> _zoneIndex;
    Engine::Ref<Engine::SceneObject> _closeParentForceRebuilder;
    Engine::Ref<Engine::SceneObject> _maxLevelLabelObject;

    CardType _type{};
    CardElementState _state = CardElementState::Closed;
    bool _interactived = false;
};

}  // namespace Gameplay
