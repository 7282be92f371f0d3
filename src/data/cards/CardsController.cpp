/*
 * Keeps the record of opened cards, with a tier and a number of copies for each, and applies the
 * rules for opening, collecting and upgrading them. `GetData` loads the record on first use, and
 * loading drops entries that break the rules. Changes to cards end in `CardsChanged`, which writes
 * the record and then notifies listeners. The balance settings supply the costs and highest tiers,
 * and the upgrade currency is held by its own system.
 */
#include "data/cards/CardsController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/settings/CardsBalanceSettings.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/records/RecordFile.h"

namespace Gameplay {

const CardsController::Elements& CardsController::GetAllOpenedCards() {
    return GetData().Elements;
}

bool CardsController::CardIsOpened(CardType type) {
    return GetCardData(type) != nullptr;
}

// Null means the card is not opened. Each element is owned through a shared pointer, so the
// returned address stays good when opening another card makes the list grow.
CardsDataElement* CardsController::GetCardData(CardType type) {
    for (const std::shared_ptr<CardsDataElement>& element : GetData().Elements) {
        if (element->Type == type) return element.get();
    }
    return nullptr;
}

// An opened card starts at tier 0 with 0 copies and does not count as found. One copy makes it
// found, and it stays so after an upgrade spends its last copy, because the tier is then above 0.
bool CardsController::CardIsFounded(CardType type) {
    const CardsDataElement* element = GetCardData(type);
    return element && (element->CurrentTier > 0 || element->CurrentNumber > 0);
}

bool CardsController::CardHasMaximumTier(CardType type, int currentTier) const {
    return currentTier == _cardsBalanceSettings->GetMaximumTierValue(type);
}

void CardsController::OpenCard(CardType type) {
    // Keeps one entry per card: opening a card again changes nothing, writes nothing and notifies
    // nobody.
    if (CardIsOpened(type)) return;
    GetData().Elements.push_back(std::make_shared<CardsDataElement>(CardsDataElement{type, 0, 0}));
    CardsChanged();
}

void CardsController::NeedOpenCards(const std::vector<CardType>& types) {
    // Each newly opened card is written and announced separately, in list order.
    for (CardType type : types) OpenCard(type);
}

void CardsController::AddCards(CardType type, int count) {
    if (count < 0)
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("count: {} copies of the card {} cannot be added", count, Brennic::DescribeMember(type)));
    // Opening first guarantees that the lookup below is not null. It also means that adding 0
    // copies still opens the card.
    OpenCard(type);
    CardsDataElement& element = *GetCardData(type);
    // Copies of a card at its highest tier are discarded. Below it the sum stops at the limit:
    // 2147483645 copies plus 5 become 2147483647. The comparison subtracts from the limit so that
    // it cannot overflow itself.
    if (CardHasMaximumTier(type, element.CurrentTier)) return;
    // A count past the 32-bit limit would wrap to a negative one, which the record refuses.
    element.CurrentNumber = element.CurrentNumber > std::numeric_limits<int32_t>::max() - count
                                ? std::numeric_limits<int32_t>::max()
                                : element.CurrentNumber + count;
    CardsChanged();
}

void CardsController::IncreasingTier(CardType type) {
    OpenCard(type);
    CardsDataElement& element = *GetCardData(type);
    CardsDataElement next = element.Clone();
    // The cost helpers look up the row of the tier being reached, so they get a copy with the
    // raised tier; the real element stays untouched until every check has passed.
    next.CurrentTier = element.CurrentTier + 1;

    if (element.CurrentTier >= _cardsBalanceSettings->GetMaximumTierValue(type)) return;
    int cardsNeeded = 0;
    if (!EnoughtCardForIncreasingTier(next, cardsNeeded)) return;
    int upgradeCurrencyNeeded = 0;
    if (!EnoughtUpgradeCurrencyForIncreasingTier(next, upgradeCurrencyNeeded)) return;

    // Both payments follow both checks, so a refused upgrade takes nothing. With 12 copies at tier
    // 2 and a tier 3 row asking for 5, the card ends at tier 3 with 7 copies.
    element.CurrentNumber -= cardsNeeded;
    _upgradeCurrencySystem->Take(upgradeCurrencyNeeded);
    ++element.CurrentTier;
    CardsChanged();
    // Called after the record is written and listeners are notified, and only for an upgrade that
    // happened.
    if (OnNeedUpgradeCardView) OnNeedUpgradeCardView(type);
}

// `data.CurrentTier` must be the tier to reach, not the one held. `cardsNeeded` is filled in even
// when the answer is false.
bool CardsController::EnoughtCardForIncreasingTier(const CardsDataElement& data, int& cardsNeeded) const {
    cardsNeeded = _cardsBalanceSettings->GetCardNeededValue(data.Type, data.CurrentTier);
    return data.CurrentNumber >= cardsNeeded;
}

bool CardsController::EnoughtUpgradeCurrencyForIncreasingTier(const CardsDataElement& data,
                                                              int& upgradeCurrencyNeeded) const {
    upgradeCurrencyNeeded = _cardsBalanceSettings->GetCardUpgradeCurrencyNeededValue(data.Type, data.CurrentTier);
    return _upgradeCurrencySystem->Enough(upgradeCurrencyNeeded);
}

// Tells whether the copies and currency held now would pay for every step up to `needTier`.
// Nothing is spent, but an unopened card gets opened by the question.
bool CardsController::EnoughtUpgradeToTier(CardType type, int needTier) {
    OpenCard(type);
    const CardsDataElement& element = *GetCardData(type);
    if (element.CurrentTier >= needTier) return true;

    // Sums in 64 bits: the rows of many steps may add up past the 32-bit limit.
    int64_t cardsSum = 0;
    // Running totals are needed because each step alone may be affordable. With 10 copies and
    // steps asking for 4 and 7, both pass singly, but the sum of 11 exceeds 10 and the answer is
    // false.
    int64_t upgradeCurrencySum = 0;
    for (int tier = element.CurrentTier + 1; tier <= needTier; ++tier) {
        CardsDataElement probe{type, tier, element.CurrentNumber};
        int cardsNeeded = 0;
        int upgradeCurrencyNeeded = 0;
        if (!EnoughtCardForIncreasingTier(probe, cardsNeeded)) return false;
        if (!EnoughtUpgradeCurrencyForIncreasingTier(probe, upgradeCurrencyNeeded)) return false;
        cardsSum += cardsNeeded;
        if (element.CurrentNumber < cardsSum) return false;
        upgradeCurrencySum += upgradeCurrencyNeeded;
        // The limit is tested before the cast to `int`, so a larger total is refused instead of
        // being narrowed.
        if (upgradeCurrencySum > std::numeric_limits<int>::max() ||
            !_upgradeCurrencySystem->Enough(static_cast<int>(upgradeCurrencySum)))
            return false;
    }
    return true;
}

CardsData& CardsController::GetData() {
    // Every access to the record goes through here first; the helpers that use `_cardsData`
    // directly rely on it being set.
    if (!_cardsData) Load();
    return *_cardsData;
}

void CardsController::Load() {
    _cardsData = CardsData::LoadOrCreate();
    if (DropUnsoundElements()) {
        // Set aside before the `Save` below, so that the sound cards are not written over the only
        // copy of the dropped ones.
        Brennic::RecordFile::SetAside(CardsData::GetFilePath());
        Engine::Log::Error(
            "The cards record held cards that cannot be used; they were dropped and the sound cards kept. The file "
            "was set aside: {}.corrupt",
            CardsData::GetFilePath().string());
    }
    Save();
}

bool CardsController::DropUnsoundElements() {
    Elements sound;
    std::vector<CardType> kept;
    for (std::shared_ptr<CardsDataElement>& element : _cardsData->Elements) {
        // Entries are judged in file order against those already kept, so the first of two
        // duplicates survives. Null entries are dropped without a warning.
        if (element && IsSound(*element, kept)) {
            kept.push_back(element->Type);
            sound.push_back(std::move(element));
        }
    }
    // Compared before the list is replaced: moving the pointers out leaves the old list's length
    // unchanged.
    bool dropped = sound.size() != _cardsData->Elements.size();
    _cardsData->Elements = std::move(sound);
    return dropped;
}

bool CardsController::IsSound(const CardsDataElement& element, const std::vector<CardType>& kept) const {
    std::string card = Brennic::DescribeMember(element.Type);
    if (Engine::GetEnumName(element.Type).empty()) {
        Engine::Log::Warning("The cards record names an unknown card {}", card);
        return false;
    }
    if (std::ranges::find(kept, element.Type) != kept.end()) {
        Engine::Log::Warning("The cards record holds the card {} twice; the first one is kept", card);
        return false;
    }
    if (element.CurrentNumber < 0) {
        Engine::Log::Warning("The cards record holds {} copies of the card {}", element.CurrentNumber, card);
        return false;
    }
    int maximumTier = 0;
    try {
        maximumTier = _cardsBalanceSettings->GetMaximumTierValue(element.Type);
    } catch (const Engine::InvalidOperationError&) {
        // Without a tier table the tier cannot be judged; the settings error shows where the card is used.
        return true;
    }
    // Both ends are allowed: with a highest tier of 5, tiers 0 and 5 are kept and 6 is dropped.
    if (element.CurrentTier < 0 || element.CurrentTier > maximumTier) {
        Engine::Log::Warning("The cards record holds the card {} at tier {}, outside its tiers 0 to {}", card,
                             element.CurrentTier, maximumTier);
        return false;
    }
    return true;
}

// A failed write is logged and not thrown, so the action that changed the cards still completes
// with the change held in memory.
void CardsController::Save() {
    try {
        _cardsData->SaveToFile();
    } catch (const std::exception& error) {
        Engine::Log::Error("The cards record could not be written; the change is kept until the next write: {}",
                           error.what());
    }
}

void CardsController::CardsChanged() {
    // Written first, so the write has already been attempted when listeners run.
    Save();
    OnCardsChanged.Invoke();
}

}  // namespace Gameplay
