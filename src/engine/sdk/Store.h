#pragma once

#include <functional>
#include <string>
#include <string_view>

// The store that sells the game's products. A purchase answers exactly once, on the main thread and never inside the
// request: completed, or failed with a reason ("UserCancelled", "PurchaseInProgress", ...).
namespace Engine {

struct StoreProduct {
    std::string id;
    std::string title;  // what the player buys, in words: "100 banknotes"
    std::string price;  // as the store shows it
};

class IStore {
public:
    // The reason of a purchase the player declined: their choice, not a fault.
    static constexpr std::string_view UserCancelled = "UserCancelled";

    using Completed = std::function<void(const std::string& productId)>;
    using Failed = std::function<void(const std::string& productId, const std::string& reason)>;

    virtual ~IStore() = default;

    virtual void Purchase(const StoreProduct& product, Completed onCompleted, Failed onFailed) = 0;
    [[nodiscard]] virtual bool IsPurchasing() const = 0;
};

}  // namespace Engine
