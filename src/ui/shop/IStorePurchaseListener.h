#pragma once

#include <string>

// What follows a store purchase from the scene: every component that implements this, on the object of a
// `StorePurchaseButton`, hears how each purchase of that button ended.
namespace Gameplay {

class IStorePurchaseListener {
public:
    virtual void OnPurchaseComplete() = 0;
    virtual void OnPurchaseFailed(const std::string& product, const std::string& reason) = 0;

protected:
    ~IStorePurchaseListener() = default;
};

}  // namespace Gameplay
