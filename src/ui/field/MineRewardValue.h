#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"

// A factory's income of one cycle, in the short form of amounts ("1.25 M"), shown again whenever the factory's tier
// or the cards change, since both multiply it.
namespace Engine {
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class CardsController;
class Entity;
class Mine;
class UiLayerBridge;

class MineRewardValue final : public Engine::Component {
public:
    // In content: {"type": "MineRewardValue", "_value": "Income/Value"}
    static void DescribeFields(Engine::Fields<MineRewardValue>& fields);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowIncome();
    void OnTierChanged(int tier);

    Engine::Inject<CardsController> _cardsController;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;

    Engine::Ref<Engine::Text> _value;
    Engine::Ref<Mine> _mine;
    Engine::Ref<Entity> _entity;
    bool _followingCards = false;
};

}  // namespace Gameplay
