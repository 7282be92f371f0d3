#pragma once

#include <functional>

#include "data/currencies/IIntResourceSystem.h"
#include "engine/di/Inject.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"

// An integer currency over the registry's value of the type that the subclass names. Subscribers that are methods of
// an engine object are dropped once their object is destroyed; until the value registers, a subscription waits for
// it (see ResourcesController).
namespace Gameplay {

class BaseIntResourceSystem : public IIntResourceSystem {
public:
    void Add(int value) override;
    void Take(int value) override;
    [[nodiscard]] int Get() const override;
    void Subscribe(const void* key, std::function<void(int)> callback) override;
    void Unsubscribe(const void* key) override;
    void Reset() override;
    [[nodiscard]] bool Enough(int value) const override;

    // A method of `target`, removed by the same pair.
    template <class C>
    void Subscribe(C* target, void (C::*callback)(int)) {
        static_cast<void>(_resourcesSystem->GetInt().Subscribe(GetType(), target, callback));
    }
    template <class C>
    void Unsubscribe(C* target, void (C::*callback)(int)) {
        _resourcesSystem->GetInt().Unsubscribe(GetType(), target, callback);
    }

protected:
    // The value this currency is.
    [[nodiscard]] virtual Brennic::ResourceType GetType() const = 0;

private:
    Engine::Inject<Brennic::ResourcesSystem> _resourcesSystem;
};

}  // namespace Gameplay
