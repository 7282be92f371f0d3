#pragma once

#include "framework/numbers/BigInteger.h"

// A spawner whose content is offered for a rewarded advertisement. The offer popup shows `GetValueParam` (the coins,
// Pills or unit tier offered), calls `OnSuccess` once the advertisement was watched through and `OnFailure` when the
// player declines; closing the popup without a choice leaves the spawner as it was.
namespace Gameplay {

class IAdsSpawner {
public:
    virtual ~IAdsSpawner() = default;

    [[nodiscard]] virtual Brennic::BigInteger GetValueParam() const = 0;
    virtual void OnSuccess() = 0;
    virtual void OnFailure() = 0;
};

}  // namespace Gameplay
