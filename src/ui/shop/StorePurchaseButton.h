#pragma once

#include <string>

#include "ui/elements/BaseButton.h"

// The button that sells one product of the store: a press asks the store to buy it (the store confirms with the
// player), and the answer, which comes in a later frame, goes to the `IStorePurchaseListener`s on the button's
// object. An answer that comes after the button is gone is dropped. The store allows one purchase at a time and
// refuses a second while one is asked ("PurchaseInProgress").
namespace Engine {
template <class T>
class Fields;
}

namespace Gameplay {

class StorePurchaseButton final : public BaseButton {
public:
    static void DescribeFields(Engine::Fields<StorePurchaseButton>& fields);

protected:
    void Initialize() override;
    void OnClick() override;

private:
    void Complete();
    void Fail(const std::string& product, const std::string& reason);

    std::string _productId;
    std::string _title;  // what the player buys, in words
    std::string _price;  // as the store shows it
};

}  // namespace Gameplay
