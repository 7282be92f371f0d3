/*
 * Runs two clocks that put spawners on the grid: a stored one for plain units, and a special one
 * that rolls a random content and waits while a special spawner stands. Both end in SpawnTask,
 * which checks the parameter, reserves a cell, awaits the template and has the matching factory
 * build the spawner. Reset raises the level generation, which makes a spawn that is still loading
 * give up. SimulateTimeTask replays time away by running the plain spawn once for each elapsed
 * cycle. Initialize draws the first special target, against which Tick measures.
 */
#include "field/spawning/SpawningSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "data/content/SpawnerTemplates.h"
#include "data/currencies/SoftCurrencySystem.h"
#include "data/formulas/SpawningTimerCalculator.h"
#include "data/settings/SpawningSettings.h"
#include "engine/app/Application.h"
#include "engine/content/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "field/grid/LevelCell.h"
#include "field/grid/LevelGrid.h"
#include "field/spawning/BaseSpawner.h"
#include "field/spawning/SoftCurrencyAdsSpawner.h"
#include "field/spawning/SoftCurrencySpawner.h"
#include "field/spawning/SpawnerContent.h"
#include "field/spawning/SpawnerParams.h"
#include "field/spawning/ToolSpawner.h"
#include "field/spawning/UnitAdsSpawner.h"
#include "field/spawning/UnitSpawner.h"
#include "field/spawning/UpgradeCurrencyAdsSpawner.h"
#include "field/spawning/UpgradeCurrencySpawner.h"
#include "field/units/UnitsController.h"
#include "framework/core/DebugSystem.h"
#include "framework/enums/DynamicEnum.h"
#include "framework/numbers/BigInteger.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/ResourcesSystem.h"
#include "loop/level/LevelProgress.h"
#include "utilities/assets/AssetLoader.h"

namespace Gameplay {

using Brennic::BigInteger;

namespace {

constexpr int UpgradeCurrencyReward = 10;
constexpr int UpgradeCurrencyAdsReward = 100;
// Tenths of the level's coins: [5, 9) for a plain parcel, [10, 16) for one behind an advertisement.
constexpr int SoftCurrencyShareMin = 5;
constexpr int SoftCurrencyShareEnd = 9;
constexpr int SoftCurrencyAdsShareMin = 10;
constexpr int SoftCurrencyAdsShareEnd = 16;
constexpr int ShareDivisor = 10;
// Above the purchase tier for a unit behind an advertisement: [2, 4).
constexpr int UnitAdsTierMin = 2;
constexpr int UnitAdsTierEnd = 4;
// A tool lags the strongest unit by two tiers.
constexpr int ToolTierLag = 2;

// These types raise the unit count in SpawnTask. RemoveSpawner lowers it by concrete class, so the
// two must agree: UnitSpecial is built as a UnitSpawner and is covered there.
[[nodiscard]] bool CountsAsUnit(SpawnerContentType type) {
    return type == SpawnerContentType::Unit || type == SpawnerContentType::UnitAds ||
           type == SpawnerContentType::UnitSpecial;
}

// The parameter's value, checked against what the content type needs.
void CheckContent(SpawnerContentType type, const SpawnerSaveParam& contentParams) {
    // Create and ParseCoins take the variant's alternative without asking, so a new content type
    // needs its case here as well as there.
    switch (type) {
        case SpawnerContentType::Unit:
        case SpawnerContentType::UnitAds:
        case SpawnerContentType::Tool:
        case SpawnerContentType::UpgradeCurrency:
        case SpawnerContentType::UpgradeCurrencyAds:
        case SpawnerContentType::UnitSpecial:
            if (!std::holds_alternative<int>(contentParams))
                throw Engine::ArgumentOutOfRangeError(
                    fmt::format("contentParams: a {} spawner holds a whole number", Brennic::DescribeMember(type)));
            return;
        case SpawnerContentType::SoftCurrency:
        case SpawnerContentType::SoftCurrencyAds: {
            const std::string* text = std::get_if<std::string>(&contentParams);
            if (!text)
                throw Engine::ArgumentOutOfRangeError(
                    fmt::format("contentParams: a {} spawner holds decimal text", Brennic::DescribeMember(type)));
            BigInteger coins;
            // "0" passes, while "-5" or "abc" is a format error; the wrong alternative was already
            // refused above as out of range.
            if (!Brennic::TryParseDecimal(*text, coins) || coins < 0)
                throw Engine::FormatError(fmt::format("contentParams: \"{}\" is not a number of coins", *text));
            return;
        }
        default:
            throw Engine::ArgumentOutOfRangeError(
                fmt::format("contentType: no spawner holds {}", Brennic::DescribeMember(type)));
    }
}

[[nodiscard]] BigInteger ParseCoins(const SpawnerSaveParam& contentParams) {
    BigInteger coins;
    // The result is dropped because CheckContent has already accepted this same text.
    static_cast<void>(Brennic::TryParseDecimal(std::get<std::string>(contentParams), coins));
    return coins;
}

// Holds a cell for a spawn on its way and lets it go however the spawn ends.
class CellReservation {
public:
    // It lives in the coroutine's frame, so each co_return and each exception releases the cell.
    // Copying is off, as two holders would release the same cell twice.
    CellReservation(LevelGrid& grid, LevelCell& cell) : _grid(grid), _cell(&cell) { _grid.Reserve(cell); }
    ~CellReservation() { Release(); }
    CellReservation(const CellReservation&) = delete;
    CellReservation& operator=(const CellReservation&) = delete;

    // May be called early and again by the destructor: the emptied reference makes the second call
    // do nothing. A cell destroyed meanwhile is skipped too.
    void Release() {
        if (LevelCell* cell = _cell.TryGet()) _grid.Release(*cell);
        _cell = {};
    }

private:
    LevelGrid& _grid;
    Engine::Ref<LevelCell> _cell;
};

// Whole seconds from a sum of seconds, halves to even, kept within 32 bits.
[[nodiscard]] int32_t ToWholeSeconds(double seconds) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(seconds);
    if (!(rounded > 0)) return 0;  // also NaN
    // The limit is applied before the cast, because casting a double beyond the range of the
    // integer is undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// Whole spawn cycles in a span, in 64 bits; a cycle so short that the count would not fit is every spawn there is.
[[nodiscard]] int64_t CountCycles(double seconds, double duration) {
    // 95 seconds at a duration of 30 make 3 cycles; the part left over is not counted here.
    double cycles = std::trunc(seconds / duration);
    if (!(cycles > 0)) return 0;
    // As a double the 64-bit maximum rounds up to 2^63, so whatever is strictly below it fits the
    // cast. An infinite quotient ends here as well.
    if (!(cycles < static_cast<double>(std::numeric_limits<int64_t>::max())))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(cycles);
}

}  // namespace

void SpawningSystem::Initialize() {
    SetUnitTier(1);
    _specialTargetTimer = DrawSpecialTarget();
}

void SpawningSystem::Tick() {
    float delta = Engine::Application::Get().GetTime().GetDeltaTime();
    float timer = GetTimer() + delta;
    if (timer >= GetTargetTimer()) {
        // Not awaited, so the outcome has no say in the clock: it restarts at 0 even when no unit
        // could be placed. What ran past the target is dropped, so 10.25 against 10 leaves 0 and
        // not 0.25.
        static_cast<void>(FreeSpawnTask());
        timer = 0;
    }
    // Written back each frame, since the stored value is what SimulateTimeTask later counts on
    // from.
    SetTimer(timer);

    // The special clock stands still while a special spawner exists, and goes on from where it
    // stopped once that one is gone.
    if (_specialSpawner) return;
    _specialTimer += delta;
    if (_specialTargetTimer > _specialTimer) return;
    // Both restart before the roll, so a roll that fails does not come again every frame.
    _specialTimer = 0;
    _specialTargetTimer = DrawSpecialTarget();
    LevelCell* cell = nullptr;
    // With no free cell the roll is skipped, and the next chance comes after a full new wait.
    if (_levelGrid->TryToGetNextFreeCellInSnake(_levelGrid->GetSpawnPoint(), cell)) RollSpecialSpawner(*cell);
}

// True only when a spawner was made. False, at the unit cap or without a free cell, is what ends
// the loop in SimulateTimeTask.
Engine::Task<bool> SpawningSystem::FreeSpawnTask() {
    if (_unitsController->GetUnitsCount() >= _unitsController->GetMaximumUnitsCount()) co_return false;
    Engine::Ref<BaseSpawner> spawner = co_await TrySpawnUnitTask(_unitTier);
    co_return static_cast<bool>(spawner);
}

void SpawningSystem::RollSpecialSpawner(LevelCell& cell) {
    SpawnerContentType type = SpawnerContentType::None;
    try {
        int level = _levelProgress->GetCurrentLevelIndex();
        // At the unit cap the content comes from the draw without units, so that a special spawner
        // does not push the count over it.
        bool room = _unitsController->GetUnitsCount() < _unitsController->GetMaximumUnitsCount();
        type = room ? _spawningSettings->GetContentType(level) : _spawningSettings->GetContentTypeWithoutUnits(level);
    } catch (const std::exception& error) {
        // An error in the settings costs this one roll and does not reach Tick, which has already
        // restarted the clock.
        Brennic::DebugSystem::LogError(fmt::format("[SpawningSystem] - No special spawner: {}", error.what()));
        return;
    }

    Engine::Random& random = Engine::Application::Get().GetRandom();
    const int tier = _unitTier;
    SpawnerSaveParam parameter;
    switch (type) {
        // The end is exclusive, so a unit tier of 3 offers 5 or 6.
        case SpawnerContentType::UnitAds: parameter = random.Range(tier + UnitAdsTierMin, tier + UnitAdsTierEnd); break;
        case SpawnerContentType::Tool:
            // A strongest tier of 6 gives a tool of tier 4; strongest tiers 1 to 3 all give tier
            // 1.
            parameter = std::max(1, _unitsController->GetMaximumUnitsTier() - ToolTierLag);
            break;
        case SpawnerContentType::SoftCurrency:
        case SpawnerContentType::SoftCurrencyAds: {
            bool ads = type == SpawnerContentType::SoftCurrencyAds;
            int share = ads ? random.Range(SoftCurrencyAdsShareMin, SoftCurrencyAdsShareEnd)
                            : random.Range(SoftCurrencyShareMin, SoftCurrencyShareEnd);
            // Multiplied before it is divided, as these are whole numbers: a total of 105 with a
            // share of 7 gives 735 / 10 = 73, where dividing first would give 70.
            parameter = Brennic::ToDecimal(_softCurrencySystem->GetTotal() * share / ShareDivisor);
            break;
        }
        case SpawnerContentType::UpgradeCurrency: parameter = UpgradeCurrencyReward; break;
        case SpawnerContentType::UpgradeCurrencyAds: parameter = UpgradeCurrencyAdsReward; break;
        case SpawnerContentType::UnitSpecial:
            // Around the current tier: 5 draws from 4 to 6. At tier 1 the low bound is held at 1,
            // leaving 1 or 2.
            parameter = random.Range(std::max(1, tier - 1), std::max(1, tier + 2));
            break;
        default:
            // `None` gives nothing, and a plain unit is no special content.
            return;
    }
    static_cast<void>(SpawnTask(type, &cell, std::move(parameter)));
}

// Drawn anew for each wait, with x as the low bound and y as the high one.
float SpawningSystem::DrawSpecialTarget() const {
    return Engine::Application::Get().GetRandom().Range(_spawningSettings->specialTimer.x,
                                                        _spawningSettings->specialTimer.y);
}

// Gives a null reference when no cell is free, the level was reset during loading or no template
// is named. A parameter of the wrong kind, or a template that cannot serve, throws instead.
Engine::Task<Engine::Ref<BaseSpawner>> SpawningSystem::SpawnTask(SpawnerContentType contentType, LevelCell* levelCell,
                                                                 SpawnerSaveParam contentParams) {
    CheckContent(contentType, contentParams);
    // Copied before the await; if Reset has raised the member by the time the template arrives,
    // this spawn belongs to a level that is over.
    const int generation = _levelGeneration;
    LevelCell* claimed = Claim(levelCell);
    if (!claimed) co_return Engine::Ref<BaseSpawner>();
    // Held while the template loads, so another SpawnTask handed the same cell finds it reserved
    // and looks elsewhere.
    CellReservation reservation(*_levelGrid, *claimed);
    Engine::Ref<LevelCell> cell(claimed);

    std::shared_ptr<const Engine::Template> made =
        co_await _assetLoader->GetTemplate(_spawnerTemplates->GetTemplate(contentType));
    // Checked straight after the await, before the cell is used: it may have been destroyed during
    // the loading, and the reference then reads as null.
    if (generation != _levelGeneration || !cell) co_return Engine::Ref<BaseSpawner>();
    if (!made) {
        Brennic::DebugSystem::LogError(fmt::format("[SpawningSystem] - SpawnerTemplates names no template for {}",
                                                   Brennic::DescribeMember(contentType)));
        co_return Engine::Ref<BaseSpawner>();
    }
    // Something that did not ask the grid took the cell meanwhile.
    if (cell->GetType() != ObjectType::None) {
        // The replacement needs no reservation, because nothing is awaited between finding it and
        // seating the spawner.
        reservation.Release();
        LevelCell* other = nullptr;
        if (!_levelGrid->TryToGetNextFreeCellInSnake(_levelGrid->GetSpawnPoint(), other))
            co_return Engine::Ref<BaseSpawner>();
        cell = Engine::Ref<LevelCell>(other);
    }

    Engine::Ref<BaseSpawner> spawner = Create(contentType, made, *cell, contentParams);
    // Counted after the spawner is made, so a Create that throws leaves the count as it was.
    if (CountsAsUnit(contentType)) _unitsController->SetUnitsCount(_unitsController->GetUnitsCount() + 1);
    // The flag on the template decides, not the content type, so this also covers a special
    // spawner made by a direct call.
    if (spawner->IsSpecialSpawner()) _specialSpawner = spawner;
    co_return spawner;
}

// Keeps the wanted cell when it is empty and unreserved, else takes the next free one from the
// spawn cell. Null means that no cell was given or none is free.
LevelCell* SpawningSystem::Claim(LevelCell* levelCell) {
    if (!levelCell) return nullptr;
    LevelCell* cell = levelCell;
    if (cell->GetType() != ObjectType::None || _levelGrid->IsReserved(*cell)) {
        if (!_levelGrid->TryToGetNextFreeCellInSnake(_levelGrid->GetSpawnPoint(), cell)) return nullptr;
    }
    return cell;
}

Engine::Ref<BaseSpawner> SpawningSystem::Create(SpawnerContentType contentType,
                                                const std::shared_ptr<const Engine::Template>& made, LevelCell& cell,
                                                const SpawnerSaveParam& contentParams) {
    switch (contentType) {
        case SpawnerContentType::Unit:
        // Shares the plain unit's factory; only the template passed in differs here.
        case SpawnerContentType::UnitSpecial:
            return _unitSpawnerFactory->Create(UnitSpawnerParams{made, std::get<int>(contentParams), &cell});
        case SpawnerContentType::UnitAds:
            return _unitAdsSpawnerFactory->Create(UnitSpawnerParams{made, std::get<int>(contentParams), &cell});
        case SpawnerContentType::Tool:
            return _toolSpawnerFactory->Create(ToolSpawnerParams{made, std::get<int>(contentParams), &cell});
        case SpawnerContentType::SoftCurrency:
            return _softCurrencySpawnerFactory->Create(
                SoftCurrencySpawnerParams{made, &cell, ParseCoins(contentParams)});
        case SpawnerContentType::SoftCurrencyAds:
            return _softCurrencyAdsSpawnerFactory->Create(
                SoftCurrencySpawnerParams{made, &cell, ParseCoins(contentParams)});
        case SpawnerContentType::UpgradeCurrency:
            return _upgradeCurrencySpawnerFactory->Create(
                UpgradeCurrencySpawnerParams{made, &cell, std::get<int>(contentParams)});
        case SpawnerContentType::UpgradeCurrencyAds:
            return _upgradeCurrencyAdsSpawnerFactory->Create(
                UpgradeCurrencySpawnerParams{made, &cell, std::get<int>(contentParams)});
        default:
            throw Engine::ArgumentOutOfRangeError(
                fmt::format("contentType: no spawner holds {}", Brennic::DescribeMember(contentType)));
    }
}

Engine::Task<Engine::Ref<BaseSpawner>> SpawningSystem::TrySpawnUnitTask(int tier) {
    LevelCell* cell = nullptr;
    if (!_levelGrid->TryToGetNextFreeCellInSnake(_levelGrid->GetSpawnPoint(), cell))
        co_return Engine::Ref<BaseSpawner>();
    // The cell is only found here; SpawnTask claims and reserves it before its first await.
    co_return co_await SpawnTask(SpawnerContentType::Unit, cell, tier);
}

void SpawningSystem::UpdateUnitTier(int tier) {
    // Units spawn one tier below the tier given, but not under 1: 5 gives 4, and both 2 and 1 give
    // 1.
    SetUnitTier(std::max(1, tier - 1));
}

void SpawningSystem::SetUnitTier(int tier) {
    // Without this return, listeners would hear of a change when the tier stayed the same.
    if (tier == _unitTier) return;
    _unitTier = tier;
    OnUnitTierChange.Invoke();
}

Engine::Task<> SpawningSystem::SimulateTimeTask(double seconds, bool firstLoading) {
    // A special spawner already standing on the field must be known before the end of this method,
    // or the special clock would advance beside it.
    if (!_specialSpawner) FindSpecialSpawner();
    // Time runs forward only, whatever the clock says.
    if (!(seconds > 0)) seconds = 0;

    // In double precision: a float counts a long absence only to the nearest 32 seconds or so, which would leave
    // the clock at a remainder that no player waited for.
    const double total = ToWholeSeconds(seconds + static_cast<double>(GetTimer()));
    // With 4.4 on the clock, 100 seconds away and a duration of 30, the total is 104: 3 cycles are
    // due and the clock is left at 14.
    const double duration = GetTargetTimer();
    // With no duration at all every spawn is due, until one finds no room.
    const int64_t cycles = duration > 0 ? CountCycles(total, duration) : std::numeric_limits<int64_t>::max();
    // Cut to whole seconds: a total of 25 at a duration of 7.5 leaves 2.5, stored as 2. A duration
    // of 0 is kept out of fmod, which would give NaN.
    const auto remainder = static_cast<float>(duration > 0 ? std::trunc(std::fmod(total, duration)) : 0.0);

    // Nothing else changes the field meanwhile, so once a spawn finds no room neither will the next.
    try {
        // Awaited one at a time, so each spawn sees the count and the cells left by the one
        // before. The break is what ends the loop when the cycle count is the 64-bit maximum.
        for (int64_t cycle = 0; cycle < cycles; ++cycle) {
            if (!co_await FreeSpawnTask()) break;
        }
    } catch (const std::exception& error) {
        // A failed spawn ends the replay only; the clocks below are still brought up to date.
        Brennic::DebugSystem::LogError(
            fmt::format("[SpawningSystem] - The time away spawned no more: {}", error.what()));
    }
    // Set even when the field filled up early, so cycles that found no room are not saved up for
    // later.
    SetTimer(remainder);

    // The time is added without rolling, so a long absence earns one roll at most: with a target
    // of 60 and 600 seconds away, the next Tick rolls once and restarts from 0.
    if (!firstLoading && !_specialSpawner) _specialTimer += static_cast<float>(seconds);
}

void SpawningSystem::FindSpecialSpawner() {
    for (LevelCell* cell : _levelGrid->GetCellList()) {
        if (cell->GetType() != ObjectType::Spawner) continue;
        Engine::SceneObject* object = cell->GetEntityObject();
        Engine::Ref<SpawnerContent> content = _spawnerContentTable->Get(object);
        // Plain spawners are passed over and the first special one is taken; when there is none,
        // the reference stays empty.
        if (!content || content->GetSpecialType() != SpawnerType::Special) continue;
        _specialSpawner = Engine::Ref<BaseSpawner>(object->GetComponent<BaseSpawner>());
        return;
    }
}

void SpawningSystem::Reset() {
    // Makes spawns still waiting for their template end without placing anything in the next
    // level.
    ++_levelGeneration;
    SetUnitTier(1);
    SetTimer(0);
    _specialTimer = 0;
    _specialSpawner = {};
}

void SpawningSystem::UnregisterSpawner(const ISpawner* spawner) {
    BaseSpawner* special = _specialSpawner.TryGet();
    // Every spawner reports here when destroyed, so a plain one must not free the place of a
    // special one still standing. The pointer passed in is only compared, as its object may be on
    // its way out.
    if (!special || static_cast<const ISpawner*>(special) == spawner) _specialSpawner = {};
}

void SpawningSystem::RemoveSpawner(BaseSpawner& spawner) {
    // Determined before Remove destroys the object, and used for the count afterwards.
    bool countsAsUnit = dynamic_cast<UnitSpawner*>(&spawner) || dynamic_cast<UnitAdsSpawner*>(&spawner);
    spawner.Remove();
    // Done here too, so the special place is free on return, whenever OnDestroyed runs; a second
    // report finds the reference empty.
    UnregisterSpawner(&spawner);
    if (countsAsUnit) _unitsController->SetUnitsCount(_unitsController->GetUnitsCount() - 1);
}

// The plain clock is kept among the resources and not in a member, unlike the special one.
float SpawningSystem::GetTimer() const {
    return _resourcesSystem->GetFloat().Get(Brennic::ResourceType::SpawningTimer);
}

void SpawningSystem::SetTimer(float seconds) {
    _resourcesSystem->GetFloat().Set(Brennic::ResourceType::SpawningTimer, seconds);
}

// Asked of the calculator on each call, so Tick measures against the duration it gives in that
// frame.
float SpawningSystem::GetTargetTimer() const {
    return _spawningTimerCalculator->GetDuration();
}

}  // namespace Gameplay
