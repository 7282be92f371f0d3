#pragma once

#include <string_view>

#include "data/enums/GridKinds.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "framework/numbers/BigInteger.h"

// A factory's upgrade panel. It sells the run of tiers the coins pay for now, up to the first tier of the next band:
// "+n" names how many, the cost their price, and two bars over the band show the tiers reached and where the run would
// take the factory. When not one tier is affordable it reads "+1" with the price of one, the second bar shows that one
// tier ahead and the button cannot be pressed. It looks again at every change of the coins and of the factory's tier.
// At the top tier it reads "MAX" over two full bars, hides the price, cannot be pressed and stops following the coins.
// A press buys the run and announces `MineUpgraded`; the panel then follows the coins and the tier the purchase moved.
namespace Brennic {
class GlobalEventsSystem;
}  // namespace Brennic

namespace Engine {
class Button;
class ProgressBar;
class SceneObject;
class Text;
template <class T>
class Fields;
}  // namespace Engine

namespace Utilities {
class ForceRebuildLayout;
template <class T>
class ComponentTable;
}  // namespace Utilities

namespace Gameplay {

class Entity;
class Mine;
class MineBalanceSettings;
class MineImprovementCostCalculator;
class SoftCurrencySystem;
class SpecialResource;
class UiLayerBridge;

class MineUpgrader final : public Engine::Component {
public:
    static constexpr std::string_view AVAILABLE_TIER_PREFIX = "+";
    static constexpr std::string_view MAX_TIER = "MAX";

    // In content: {"type": "MineUpgrader", "_upgradeButton": "Upgrade", "_currentProgressor": "Upgrade/Reached",
    //              "_availableProgressor": "Upgrade/Available", "_availableTierText": "Upgrade/Tiers",
    //              "_costText": "Upgrade/Cost/Amount", "_rewardTarget": "Upgrade", "_forceRebuildLayout": "Upgrade"}
    static void DescribeFields(Engine::Fields<MineUpgrader>& fields);

    // The button's object, which the tutorial points at.
    [[nodiscard]] Engine::SceneObject& GetButtonObject() const;

    // Buys the run on offer; nothing when none is.
    void UpgradeMine();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void UpdateView();
    void ShowTopTier();
    void ShowOffer(int tier);
    void FollowCoins(bool follow);
    void OnCoinsChanged(const Brennic::BigInteger& coins);
    void OnTierChanged(int tier);

    Engine::Inject<Brennic::GlobalEventsSystem> _globalEventsSystem;
    Engine::Inject<SoftCurrencySystem> _softCurrencySystem;
    Engine::Inject<MineBalanceSettings> _mineBalanceSettings;
    Engine::Inject<MineImprovementCostCalculator> _mineImprovementCostCalculator;
    Engine::Inject<Utilities::ComponentTable<UiLayerBridge>> _uiLayerBridgeTable;
    Engine::Inject<Utilities::ComponentTable<Mine>> _mineTable;
    Engine::Inject<Utilities::ComponentTable<Entity>> _entitiesTable;
    Engine::Inject<Utilities::ComponentTable<SpecialResource>> _specialResourceTable;

    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::ProgressBar> _currentProgressor;
    Engine::Ref<Engine::ProgressBar> _availableProgressor;
    Engine::Ref<Engine::Text> _availableTierText;
    Engine::Ref<Engine::Text> _costText;
    Engine::Ref<Engine::SceneObject> _rewardTarget;
    Engine::Ref<Utilities::ForceRebuildLayout> _forceRebuildLayout;

    Engine::Ref<Mine> _mine;
    Engine::Ref<Entity> _entity;
    SpecialResourceType _specialResourceType = SpecialResourceType::None;
    bool _subscribed = false;  // following the coins
    int _availableTier = 0;
    int _currentBigTier = 0;
    int _nextBigTier = 1;
    Brennic::BigInteger _cost;
};

}  // namespace Gameplay
