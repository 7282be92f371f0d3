/*
 * Turns a factory's tier and the player's coins into an offer, and sells it on a press. Coin and
 * tier changes both pass through UpdateView, which chooses ShowTopTier or ShowOffer; these store
 * the offer in `_availableTier` and `_cost`. UpgradeMine works from the stored pair and computes
 * no price itself, so a press buys what the last refresh put on offer. FollowCoins keeps the coin
 * subscription in step with the display.
 */
#include "ui/field/MineUpgrader.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/MineImprovementCostCalculator.h"
#include "data/settings/MineBalanceSettings.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/views/ProgressBar.h"
#include "field/entities/Entity.h"
#include "field/mines/Mine.h"
#include "field/mines/SpecialResource.h"
#include "framework/events/GlobalEventsSystem.h"
#include "tutorial/elements/InteractiveTutorialElement.h"
#include "ui/field/FactoryWidgetSet.h"
#include "ui/world/UiLayerBridge.h"
#include "utilities/formatting/BigIntegerExtensions.h"
#include "utilities/layout/ForceRebuildLayout.h"
#include "utilities/tables/ComponentTable.h"

namespace Gameplay {

void MineUpgrader::DescribeFields(Engine::Fields<MineUpgrader>& fields) {
    fields.Add("_upgradeButton", &MineUpgrader::_upgradeButton);
    fields.Add("_currentProgressor", &MineUpgrader::_currentProgressor);
    fields.Add("_availableProgressor", &MineUpgrader::_availableProgressor);
    fields.Add("_availableTierText", &MineUpgrader::_availableTierText);
    fields.Add("_costText", &MineUpgrader::_costText);
    fields.Add("_rewardTarget", &MineUpgrader::_rewardTarget);
    fields.Add("_forceRebuildLayout", &MineUpgrader::_forceRebuildLayout);
}

Engine::SceneObject& MineUpgrader::GetButtonObject() const {
    return _upgradeButton->GetObject();
}

void MineUpgrader::OnStarted() {
    Mine* mine = FindFactory(*_uiLayerBridgeTable, *_mineTable, *this);
    if (!mine) return;
    _mine = Engine::Ref<Mine>(mine);
    _entity = _entitiesTable->Get(&mine->GetObject());
    // A factory without a SpecialResource keeps the type `None`, and the band and cost lookups are
    // then made with that.
    if (Engine::Ref<SpecialResource> resource = _specialResourceTable->Get(&mine->GetObject()))
        _specialResourceType = resource->GetType();
    _upgradeButton->OnClick.Subscribe(this, &MineUpgrader::UpgradeMine);
    if (Entity* entity = _entity.TryGet()) entity->OnTierChanged.Subscribe(this, &MineUpgrader::OnTierChanged);
    FollowCoins(true);
    // Comes last because it may drop the coin subscription just made, when the factory already
    // stands at the top tier.
    UpdateView();
}

void MineUpgrader::OnDestroyed() {
    FollowCoins(false);
    if (Entity* entity = _entity.TryGet()) entity->OnTierChanged.Unsubscribe(this, &MineUpgrader::OnTierChanged);
}

void MineUpgrader::FollowCoins(bool follow) {
    // Makes repeated calls harmless: each refresh may state what it wants without subscribing
    // twice, and OnDestroyed may call this after the top tier has already unsubscribed.
    if (follow == _subscribed) return;
    if (follow)
        _softCurrencySystem->Subscribe(this, &MineUpgrader::OnCoinsChanged);
    else
        _softCurrencySystem->Unsubscribe(this, &MineUpgrader::OnCoinsChanged);
    _subscribed = follow;
}

void MineUpgrader::OnCoinsChanged(const Brennic::BigInteger&) {
    UpdateView();
}

void MineUpgrader::OnTierChanged(int) {
    UpdateView();
}

void MineUpgrader::UpdateView() {
    if (!_upgradeButton) return;
    Entity* entity = _entity.TryGet();
    if (!entity) return;
    int tier = entity->GetTier();
    // A tier above the maximum counts as the top too, so no offer is computed beyond it.
    if (tier >= _mineBalanceSettings->maxTier)
        ShowTopTier();
    else
        ShowOffer(tier);
}

void MineUpgrader::ShowTopTier() {
    // Nothing is on offer, so that a press that slips through buys nothing.
    _availableTier = 0;
    _cost = 0;
    _upgradeButton->SetInteractable(false);
    // Each bar is filled to its own maximum, so this holds for whatever band was set before.
    _currentProgressor->SetValue(_currentProgressor->GetMaximum(), true);
    _availableProgressor->SetValue(_availableProgressor->GetMaximum(), true);
    _availableTierText->SetText(MAX_TIER);
    _costText->GetObject().SetActive(false);
    // Coins can no longer change this display. The tier subscription stays, and through it a
    // lowered tier gets back to ShowOffer.
    FollowCoins(false);
}

void MineUpgrader::ShowOffer(int tier) {
    // Tiers only rise in play; should a restore lower one, the offer follows the coins again.
    FollowCoins(true);
    // Undoes the hiding done by ShowTopTier.
    _costText->GetObject().SetActive(true);
    int next = _mineBalanceSettings->GetNextBigTier(_specialResourceType, tier);
    // The band's start and the bars' maximum are recomputed only when the next big tier differs
    // from the stored one. With a band from 10 to 25, both bars get a maximum of 15.
    if (next != _nextBigTier) {
        _currentBigTier = _mineBalanceSettings->GetCurrentBigTier(_specialResourceType, tier);
        auto band = static_cast<float>(next - _currentBigTier);
        _currentProgressor->SetMaximum(band, true);
        _availableProgressor->SetMaximum(band, true);
        _nextBigTier = next;
    }
    _mineImprovementCostCalculator->GetAvailableCostAndNumberTiers(_specialResourceType, tier, _availableTier, _cost);
    _upgradeButton->SetInteractable(_availableTier > 0);
    // Display only: `_availableTier` stays 0 when nothing is affordable, which keeps the button
    // off and UpgradeMine idle.
    int shown = std::max(1, _availableTier);
    // Bars count from the start of the band. In a band from 10 to 25, tier 12 with 3 affordable
    // tiers gives 2 and 5; with none affordable, 2 and 3.
    _currentProgressor->SetValue(static_cast<float>(tier - _currentBigTier), true);
    _availableProgressor->SetValue(static_cast<float>(tier + shown - _currentBigTier), true);
    _availableTierText->SetText(fmt::format("{0}{1}", AVAILABLE_TIER_PREFIX, shown));
    _costText->SetText(Utilities::BigIntegerExtensions::ToShortString(_cost));
    // Runs after both texts are set, so that the layout is rebuilt around the new strings.
    _forceRebuildLayout->ManualRebuild();
}

void MineUpgrader::UpgradeMine() {
    Mine* mine = _mine.TryGet();
    // The method is public and can be called without the button, so it checks the offer itself.
    if (!mine || _availableTier <= 0) return;
    mine->Upgrade(_availableTier, _cost, _rewardTarget->GetTransform().GetPosition());
    _globalEventsSystem->Invoke(Brennic::GlobalEventType::MineUpgraded);
    Tutorial::InteractiveTutorialElement::NotifyClick(GetButtonObject(), *_globalEventsSystem);
}

}  // namespace Gameplay
