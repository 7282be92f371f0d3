#include "ui/shop/BanknotesCard.h"

#include <fmt/format.h>

#include "data/currencies/HardCurrencySystem.h"
#include "engine/content/Fields.h"
#include "engine/sdk/Store.h"
#include "framework/core/DebugSystem.h"

namespace Gameplay {

void BanknotesCard::DescribeFields(Engine::Fields<BanknotesCard>& fields) {
    fields.Add("count", &BanknotesCard::_count);
}

void BanknotesCard::OnPurchaseComplete() {
    _hardCurrencySystem->Add(_count);
}

// A pack the player declined is written as a warning: the error lines are kept for purchases that went wrong.
void BanknotesCard::OnPurchaseFailed(const std::string& product, const std::string& reason) {
    std::string line = fmt::format("{} - {}", product, reason);
    if (reason == Engine::IStore::UserCancelled)
        Brennic::DebugSystem::LogWarning(line);
    else
        Brennic::DebugSystem::LogError(line);
}

}  // namespace Gameplay
