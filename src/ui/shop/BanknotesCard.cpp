#include "ui/shop/BanknotesCard.h"

#include <fmt/format.h>

#include "data/currencies/HardCurrencySystem.h"
#include "engine/content/Fields.h"
#include "framework/core/DebugSystem.h"

namespace Gameplay {

void BanknotesCard::DescribeFields(Engine::Fields<BanknotesCard>& fields) {
    fields.Add("count", &BanknotesCard::_count);
}

void BanknotesCard::OnPurchaseComplete() {
    _hardCurrencySystem->Add(_count);
}

void BanknotesCard::OnPurchaseFailed(const std::string& product, const std::string& reason) {
    Brennic::DebugSystem::LogError(fmt::format("{} - {}", product, reason));
}

}  // namespace Gameplay
