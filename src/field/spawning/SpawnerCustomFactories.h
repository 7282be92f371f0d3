#pragma once

// The factories of the seven spawners, one shape for all: make the template in the game scene (so its components are
// injected), give the spawner its content, seat it on the cell at once and put it under the level's spawn point,
// keeping its place in the world. A template that does not carry the spawner it is made for, or that cannot stand on
// a cell, is an error of the content: the half-made object is destroyed and the cell keeps what it had.
namespace Gameplay {

class SoftCurrencyAdsSpawner;
class SoftCurrencySpawner;
class ToolSpawner;
class UnitAdsSpawner;
class UnitSpawner;
class UpgradeCurrencyAdsSpawner;
class UpgradeCurrencySpawner;
struct SoftCurrencySpawnerParams;
struct ToolSpawnerParams;
struct UnitSpawnerParams;
struct UpgradeCurrencySpawnerParams;

template <class TSpawner, class TParams>
class SpawnerCustomFactory {
public:
    TSpawner& Create(const TParams& params);
};

// clang-format off
class UnitSpawnerCustomFactory final : public SpawnerCustomFactory<UnitSpawner, UnitSpawnerParams> {};
class UnitSpawnerAdsCustomFactory final : public SpawnerCustomFactory<UnitAdsSpawner, UnitSpawnerParams> {};
class ToolSpawnerCustomFactory final : public SpawnerCustomFactory<ToolSpawner, ToolSpawnerParams> {};
class SoftCurrencySpawnerCustomFactory final
    : public SpawnerCustomFactory<SoftCurrencySpawner, SoftCurrencySpawnerParams> {};
class SoftCurrencyAdsSpawnerCustomFactory final
    : public SpawnerCustomFactory<SoftCurrencyAdsSpawner, SoftCurrencySpawnerParams> {};
class UpgradeCurrencySpawnerCustomFactory final
    : public SpawnerCustomFactory<UpgradeCurrencySpawner, UpgradeCurrencySpawnerParams> {};
class UpgradeCurrencyAdsSpawnerCustomFactory final
    : public SpawnerCustomFactory<UpgradeCurrencyAdsSpawner, UpgradeCurrencySpawnerParams> {};
// clang-format on

}  // namespace Gameplay
