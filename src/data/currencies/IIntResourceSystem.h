#pragma once

#include <functional>

// A currency kept as a 32-bit persistent value, as purchases, popups and counters see it. Nothing is kept here:
// every read and change goes to the value in the registry. The value refuses a negative amount with an error line
// and saturates a sum at the 32-bit limits; taking more than the balance leaves it below zero, so a caller asks
// `Enough` before it takes.
namespace Gameplay {

class IIntResourceSystem {
public:
    virtual ~IIntResourceSystem() = default;

    virtual void Add(int value) = 0;
    virtual void Take(int value) = 0;
    [[nodiscard]] virtual int Get() const = 0;
    // Calls `callback` with the balance at every change from the next one on (not with the balance now); `key` is any
    // address that names the subscriber, by which `Unsubscribe` removes its latest subscription.
    virtual void Subscribe(const void* key, std::function<void(int)> callback) = 0;
    virtual void Unsubscribe(const void* key) = 0;
    // Back to the default balance, 0.
    virtual void Reset() = 0;
    // Whether the balance covers `value`; always for 0.
    [[nodiscard]] virtual bool Enough(int value) const = 0;
};

}  // namespace Gameplay
