#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/cards/CardsData.h"
#include "data/enums/CardType.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"

// The player's card collection: which cards are opened, their tiers and the copies held. Copies and Pills pay for
// tier steps. Every change is written to the record file at once and then announced by `OnCardsChanged`.
//   - The record is read the first time the collection is used and written back straight away, so that the first
//     start, and a start after an unreadable file, leave a valid file behind. Elements that cannot be sound (a card
//     this game does not know, a second element of one card, a tier outside its table, a negative number of copies)
//     are dropped: the file is first set aside as `<name>.corrupt` and the fault is logged, the sound cards are kept.
//   - A write that fails is logged and the change stands in memory; the next change writes it with the rest.
//   - A tier or card without a row in the card settings is a settings error: the lookup raises and the operation
//     ends with it.
// Main thread only; the events are raised inside the call that changed the collection.
namespace Gameplay {

class CardsBalanceSettings;
class UpgradeCurrencySystem;

class CardsController {
public:
    using Elements = std::vector<std::shared_ptr<CardsDataElement>>;

    // The collection
    // The live elements, in the order the cards were opened.
    [[nodiscard]] const Elements& GetAllOpenedCards();
    [[nodiscard]] bool CardIsOpened(CardType type);
    // The live element of an opened card; null when the card is not opened.
    [[nodiscard]] CardsDataElement* GetCardData(CardType type);
    // Opened, and either above tier 0 or holding copies.
    [[nodiscard]] bool CardIsFounded(CardType type);
    [[nodiscard]] bool CardHasMaximumTier(CardType type, int currentTier) const;

    // Changes
    // Appends the card at tier 0 without copies; nothing when it is opened already.
    void OpenCard(CardType type);
    void NeedOpenCards(const std::vector<CardType>& types);
    // Opens the card when needed, then adds the copies unless the card is at its maximum tier, where they are
    // discarded and nothing is written. A negative count raises `ArgumentOutOfRangeError` and changes nothing.
    void AddCards(CardType type, int count);
    // One paid step to the next tier; refused silently at the maximum tier or when copies or Pills fall short.
    void IncreasingTier(CardType type);

    // Probes: `data` holds the tier being bought (a clone or a new element, never the live one).
    bool EnoughtCardForIncreasingTier(const CardsDataElement& data, int& cardsNeeded) const;
    bool EnoughtUpgradeCurrencyForIncreasingTier(const CardsDataElement& data, int& upgradeCurrencyNeeded) const;
    // Whether the copies and Pills held pay every step up to `needTier`; nothing is spent. Asking opens the card.
    bool EnoughtUpgradeToTier(CardType type, int needTier);

    [[nodiscard]] bool IsOpeningCardsInProcess() const { return _openingCardsInProcess; }
    void SetOpeningCardsInProcess(bool inProcess) { _openingCardsInProcess = inProcess; }

    // Raised after every write of the collection.
    Engine::Event<> OnCardsChanged;
    // Assigned by the card popup; a card tile asks it to show that card.
    std::function<void(CardType)> OnNeedShowCardInfo;
    // Assigned by the collection screen; called after a tier step of that card.
    std::function<void(CardType)> OnNeedUpgradeCardView;

private:
    CardsData& GetData();
    void Load();
    // Drops the elements that cannot be sound; true when any was dropped.
    bool DropUnsoundElements();
    [[nodiscard]] bool IsSound(const CardsDataElement& element, const std::vector<CardType>& kept) const;
    void Save();
    void CardsChanged();

    Engine::Inject<CardsBalanceSettings> _cardsBalanceSettings;
    Engine::Inject<UpgradeCurrencySystem> _upgradeCurrencySystem;
    std::optional<CardsData> _cardsData;  // read on first use
    bool _openingCardsInProcess = false;
};

}  // namespace Gameplay
