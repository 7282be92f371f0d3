#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// The icon of what a factory produces: the picture of the place that the card the factory needs works in, set once
// when the widget starts. A card or place without its row in the settings is a content error, raised then.
namespace Engine {
class Image;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class CardElementSettings;
class CardsSettings;
class Mine;
class MineRequiredCard;
class UiLayerBridge;

class MineTypeIcon final : public Engine::Component {
public:
    // In content: {"type": "MineTypeIcon", "_icon": "Resource/Icon"}
    static void DescribeFields(Engine::Fields<MineTypeIcon>& fields);

protected:
    void OnStarted() override;

private:
    Engine::Inject<CardsSettings> _cardsSettings;
    Engine::Inject<CardElementSettings> _cardElementSettings;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<MineRequiredCard>> _mineRequiredCardTable;

    Engine::Ref<Engine::Image> _icon;
};

}  // namespace Gameplay
