/*
 * Forwards each currency operation to the integer registry under the type that `GetType` returns,
 * so the object keeps no amount of its own.
 */
#include "data/currencies/BaseIntResourceSystem.h"

#include <utility>

namespace Gameplay {

void BaseIntResourceSystem::Add(int value) {
    _resourcesSystem->GetInt().Add(GetType(), value);
}

void BaseIntResourceSystem::Take(int value) {
    _resourcesSystem->GetInt().Take(GetType(), value);
}

int BaseIntResourceSystem::Get() const {
    return _resourcesSystem->GetInt().Get(GetType());
}

void BaseIntResourceSystem::Subscribe(const void* key, std::function<void(int)> callback) {
    static_cast<void>(_resourcesSystem->GetInt().Subscribe(GetType(), key, std::move(callback)));
}

// Pass the same `key` that was given to `Subscribe`; it identifies the subscription, as the
// callback is not passed here.
void BaseIntResourceSystem::Unsubscribe(const void* key) {
    _resourcesSystem->GetInt().Unsubscribe(GetType(), key);
}

void BaseIntResourceSystem::Reset() {
    _resourcesSystem->GetInt().Reset(GetType());
}

// An exact match counts: with 10 held, 10 is enough and 11 is not.
bool BaseIntResourceSystem::Enough(int value) const {
    return Get() >= value;
}

}  // namespace Gameplay
