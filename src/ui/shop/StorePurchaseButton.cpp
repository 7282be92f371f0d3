/*
 * Starts a store purchase and passes its outcome to the listeners on the same object. The store
 * answers through two callbacks, which lead to `Complete` or `Fail`; the button itself grants
 * nothing and keeps no purchase state.
 */
#include "ui/shop/StorePurchaseButton.h"

#include <vector>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/Store.h"
#include "ui/shop/IStorePurchaseListener.h"

namespace Gameplay {

void StorePurchaseButton::DescribeFields(Engine::Fields<StorePurchaseButton>& fields) {
    fields.Add("productId", &StorePurchaseButton::_productId);
    fields.Add("title", &StorePurchaseButton::_title);
    fields.Add("price", &StorePurchaseButton::_price);
}

void StorePurchaseButton::Initialize() {
    // Rejects a button without a product at set-up, rather than at the player's first press.
    if (_productId.empty())
        throw Engine::InvalidOperationError(
            fmt::format("The store button \"{}\" names no product", GetObject().GetName()));
}

void StorePurchaseButton::OnClick() {
    // The callbacks capture this reference instead of `this`, so each can check that the button
    // still exists when the answer comes.
    Engine::Ref<StorePurchaseButton> self(this);
    Engine::Sdk::Get().GetStore().Purchase(
        {.id = _productId, .title = _title, .price = _price},
        [self](const std::string&) {
            if (StorePurchaseButton* button = self.TryGet()) button->Complete();
        },
        [self](const std::string& product, const std::string& reason) {
            if (StorePurchaseButton* button = self.TryGet()) button->Fail(product, reason);
        });
}

void StorePurchaseButton::Complete() {
    std::vector<IStorePurchaseListener*> listeners;
    // Collected when the answer arrives, so listeners need no registration: implementing the
    // interface on this object is enough.
    GetObject().GetComponents(listeners);
    for (IStorePurchaseListener* listener : listeners) listener->OnPurchaseComplete();
}

void StorePurchaseButton::Fail(const std::string& product, const std::string& reason) {
    std::vector<IStorePurchaseListener*> listeners;
    GetObject().GetComponents(listeners);
    // Product and reason go on unchanged, as a listener may compare the reason with the store's
    // own constants.
    for (IStorePurchaseListener* listener : listeners) listener->OnPurchaseFailed(product, reason);
}

}  // namespace Gameplay
