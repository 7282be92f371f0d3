/*
 * Prepares the player's state for a test by calling the game's own controllers: currencies, cards,
 * progress, levels and chests. Each method turns its text or number into what the controller
 * takes, refuses bad input, and resolves the controller through Require at the moment of the call,
 * so no service is held between calls.
 */
#include "support/driver/GameSetup.h"

#include <string>

#include <fmt/format.h>

#include "data/cards/CardsController.h"
#include "data/chests/ChestController.h"
#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "data/enums/CardType.h"
#include "data/enums/EconomyKinds.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Errors.h"
#include "framework/progress/ProgressSystem.h"
#include "loop/level/LevelProgress.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

namespace Testing {

namespace {

// Compares the name with each enum member exactly, case included; `kind` only words the error.
template <class E>
E ParseMember(std::string_view kind, std::string_view name) {
    for (const auto& [value, member] : Engine::EnumNames<E>::members) {
        if (member == name) return value;
    }
    throw Engine::ArgumentOutOfRangeError(fmt::format("There is no {} named '{}'", kind, name));
}

// Turns the null that Find gives before the scene runs into an InvalidOperationError.
template <class T>
T& Require(Driver& driver) {
    T* service = GameProbe(driver.GetApplication()).Find<T>();
    if (!service) throw Engine::InvalidOperationError("The game scene is not running yet");
    return *service;
}

}  // namespace

void GameSetup::Grant(std::string_view what, int amount) {
    if (amount < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("{} cannot be granted", amount));
    if (what == "pills") {
        Require<Gameplay::UpgradeCurrencySystem>(_driver).Add(amount);
    } else if (what == "banknotes") {
        Require<Gameplay::HardCurrencySystem>(_driver).Add(amount);
    } else {
        // Whatever is not one of the two currencies is read as a card, so a misspelt currency is
        // reported as an unknown card.
        auto card = ParseMember<Gameplay::CardType>("card", what);
        Require<Gameplay::CardsController>(_driver).AddCards(card, amount);
    }
}

void GameSetup::OpenProgressLevel(int level) {
    if (level < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("There is no progress level {}", level));
    Require<Brennic::ProgressSystem>(_driver).OpenLevel(level);
}

void GameSetup::PlayLevel(int level) {
    if (level < 1) throw Engine::ArgumentOutOfRangeError(fmt::format("There is no level {}: they count from 1", level));
    // Callers count from 1 and LoadLevel from 0: level 1 loads index 0.
    Require<Gameplay::LevelProgress>(_driver).LoadLevel(level - 1);
}

void GameSetup::ShowCard(std::string_view card) {
    auto type = ParseMember<Gameplay::CardType>("card", card);
    auto& cards = Require<Gameplay::CardsController>(_driver);
    // With no handler set there is nobody to ask for the popup, so the call fails instead of
    // passing unnoticed.
    if (!cards.OnNeedShowCardInfo) throw Engine::InvalidOperationError("Nothing shows a card's popup");
    cards.OnNeedShowCardInfo(type);
}

void GameSetup::OfferChest(std::string_view chest, int cost) {
    auto type = ParseMember<Gameplay::ChestType>("chest", chest);
    if (cost < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("A chest cannot cost {}", cost));
    (void)Require<Gameplay::ChestController>(_driver).GiveChest(type, true, cost);
}

}  // namespace Testing
