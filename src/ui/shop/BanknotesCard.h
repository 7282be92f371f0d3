#pragma once

#include <string>

#include "engine/di/Inject.h"
#include "ui/elements/BaseButton.h"
#include "ui/shop/IStorePurchaseListener.h"

// A pack of banknotes sold by the store. Its own press does nothing: the store's purchase button on the same object
// buys it, and the card hears the answer. A completed purchase adds the pack's banknotes; a failed one is written to
// the log with the product and the store's reason.
namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class HardCurrencySystem;

class BanknotesCard final : public BaseButton, public IStorePurchaseListener {
public:
    static void DescribeFields(Engine::Fields<BanknotesCard>& fields);

    void OnPurchaseComplete() override;
    void OnPurchaseFailed(const std::string& product, const std::string& reason) override;

protected:
    void OnClick() override {}

private:
    Engine::Inject<HardCurrencySystem> _hardCurrencySystem;
    int _count = 0;  // banknotes given
};

}  // namespace Gameplay
