/*
 * Adds currency or opens a progress level directly on the game's own services, which it finds
 * through GameProbe. Both functions check their arguments first and then go through Require, so a
 * bad number is reported even before the game scene runs.
 */
#include "support/driver/GameGrants.h"

#include <fmt/format.h>

#include "data/currencies/HardCurrencySystem.h"
#include "data/currencies/UpgradeCurrencySystem.h"
#include "engine/core/Errors.h"
#include "framework/progress/ProgressSystem.h"
#include "support/driver/Driver.h"
#include "support/driver/GameProbe.h"

namespace Testing {
namespace {

// Resolves the service anew on each call and keeps nothing. `what` serves only the wording of the
// error, raised when Find gives null.
template <class T>
T& Require(Driver& driver, std::string_view what) {
    T* service = GameProbe(driver.GetApplication()).Find<T>();
    if (!service) throw Engine::InvalidOperationError(fmt::format("There are no {} before the game scene runs", what));
    return *service;
}

}  // namespace

void GrantCurrency(Driver& driver, std::string_view currency, int amount) {
    // Zero passes and adds nothing; only a negative amount is refused.
    if (amount < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("Cannot grant {} {}", amount, currency));
    if (currency == "banknotes") {
        Require<Gameplay::HardCurrencySystem>(driver, "banknotes").Add(amount);
    } else if (currency == "pills") {
        Require<Gameplay::UpgradeCurrencySystem>(driver, "Pills").Add(amount);
    } else {
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("There is no currency '{}' to grant: banknotes or pills", currency));
    }
}

void OpenProgressLevel(Driver& driver, int level) {
    if (level < 0) throw Engine::ArgumentOutOfRangeError(fmt::format("There is no progress level {}", level));
    Require<Brennic::ProgressSystem>(driver, "progress levels").OpenLevel(level);
}

}  // namespace Testing
