#pragma once

#include <functional>

#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "framework/numbers/BigInteger.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"

// Coins, the currency of a level, with no upper bound: the SoftCurrency value and beside it SoftCurrencyTotal, the
// coins earned on the current level, which grows with every coin added and is not lowered by spending. Both are reset
// when the level changes. Nothing is kept here: every read and change goes to the registry, whose values refuse a
// negative amount with an error line; taking more than the balance leaves it below zero, so a caller asks `Enough`
// before it takes.
//
// When the container starts it, a player on the first level who has earned nothing there yet is given the starting
// coins; as that raises the level's total, a later start does not give them again.
namespace Gameplay {

class LevelProgress;

class SoftCurrencySystem final : public Engine::IInitializable {
public:
    static constexpr int STARTING_COINS = 5;

    // The starting coins, when they are due.
    void Initialize() override;

    // Adds to the balance and then to the level's total.
    void Add(const Brennic::BigInteger& value);
    // Takes from the balance only.
    void Take(const Brennic::BigInteger& value);
    [[nodiscard]] Brennic::BigInteger Get() const;
    // The coins earned on this level.
    [[nodiscard]] Brennic::BigInteger GetTotal() const;
    // Whether the balance covers `value`; always for 0.
    [[nodiscard]] bool Enough(const Brennic::BigInteger& value) const;

    // Changes of the balance (not of the total), from the next one on. A method of an engine object is dropped once
    // its object is destroyed; a function is removed by the key it was given (any address naming the subscriber).
    template <class C>
    void Subscribe(C* target, void (C::*callback)(const Brennic::BigInteger&)) {
        static_cast<void>(
            _resourcesSystem->GetBigInt().Subscribe(Brennic::ResourceType::SoftCurrency, target, callback));
    }
    template <class C>
    void Unsubscribe(C* target, void (C::*callback)(const Brennic::BigInteger&)) {
        _resourcesSystem->GetBigInt().Unsubscribe(Brennic::ResourceType::SoftCurrency, target, callback);
    }
    void Subscribe(const void* key, std::function<void(const Brennic::BigInteger&)> callback);
    void Unsubscribe(const void* key);

    // The balance and then the total back to 0, at a level change.
    void Reset();

private:
    Engine::Inject<Brennic::ResourcesSystem> _resourcesSystem;
    Engine::Inject<LevelProgress> _levelProgress;
};

}  // namespace Gameplay
