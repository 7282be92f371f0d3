#pragma once

#include "framework/resources/PrefsResource.h"
#include "framework/resources/ResourceType.h"

// The game's persistent values that start at zero: each names its ResourceType member, under whose name it is kept
// in the preferences, and the storage kind it derives from. The currencies read and change them through the
// registry; ResourcesInstaller binds them.
namespace Gameplay {

template <class Base, Brennic::ResourceType Type>
class GameResource : public Base {
public:
    explicit GameResource(Brennic::ResourcesSystem* resourcesSystem) : Base(resourcesSystem) {}

    [[nodiscard]] Brennic::ResourceType GetType() const override { return Type; }

protected:
    [[nodiscard]] typename Base::Value GetDefaultValue() const override { return {}; }
};

// Coins, the currency of one level; reset at every level change.
class SoftCurrencyResource final
    : public GameResource<Brennic::PrefsBigIntResource, Brennic::ResourceType::SoftCurrency> {
public:
    using GameResource::GameResource;
};

// The coins earned on the current level; spending does not lower it.
class SoftCurrencyTotalResource final
    : public GameResource<Brennic::PrefsBigIntResource, Brennic::ResourceType::SoftCurrencyTotal> {
public:
    using GameResource::GameResource;
};

// Banknotes, kept for the life of the installation.
class HardCurrencyResource final : public GameResource<Brennic::PrefsIntResource, Brennic::ResourceType::HardCurrency> {
public:
    using GameResource::GameResource;
};

// Pills, kept for the life of the installation.
class UpgradeCurrencyResource final
    : public GameResource<Brennic::PrefsIntResource, Brennic::ResourceType::UpgradeCurrency> {
public:
    using GameResource::GameResource;
};

// How many units the player has bought; their price grows with it.
class PurchasedUnitsResource final
    : public GameResource<Brennic::PrefsIntResource, Brennic::ResourceType::PurchasedUnits> {
public:
    using GameResource::GameResource;
};

// The spawner's countdown in seconds, kept from one run of the application to the next.
class SpawningTimerResource final
    : public GameResource<Brennic::PrefsFloatResource, Brennic::ResourceType::SpawningTimer> {
public:
    using GameResource::GameResource;
};

}  // namespace Gameplay
