#include "data/chests/FreeChestController.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Gameplay {

namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr double SECONDS_PER_HOUR = 3600.0;
// The ticks from the first day of the year 1 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
// Far beyond the dates a record can hold, and well inside what the tick arithmetic can.
constexpr double MAX_UNIX_SECONDS = 4e11;

// Ticks from `from` to `to`, in hours.
double HoursBetween(const Brennic::DateTime& from, const Brennic::DateTime& to) {
    return static_cast<double>(to.ticks - from.ticks) / static_cast<double>(TICKS_PER_SECOND) / SECONDS_PER_HOUR;
}

}  // namespace

FreeChestController::FreeChestController() : _data(FreeChestData::LoadOrCreate()) {}

int FreeChestController::GetCount() const {
    return (IsAvailable(_data.Chest1) ? 1 : 0) + (IsAvailable(_data.Chest2) ? 1 : 0);
}

std::chrono::duration<double> FreeChestController::GetNextIn() const {
    Brennic::DateTime now = GetNow();
    bool cooling = false;
    double leastHours = 0;
    for (const Brennic::DateTime* slot : {&_data.Chest1, &_data.Chest2}) {
        if (IsAvailable(*slot)) continue;
        double hours = COOL_DOWN_HOURS - HoursBetween(*slot, now);
        leastHours = cooling ? std::min(leastHours, hours) : hours;
        cooling = true;
    }
    return std::chrono::duration<double>(leastHours * SECONDS_PER_HOUR);
}

void FreeChestController::OpenChest() {
    Brennic::DateTime* slot = IsAvailable(_data.Chest1)   ? &_data.Chest1
                              : IsAvailable(_data.Chest2) ? &_data.Chest2
                                                          : nullptr;
    if (!slot) return;
    *slot = GetNow();
    Save();
    OnChangeState.Invoke();
}

void FreeChestController::Tick() {
    Brennic::DateTime now = GetNow();
    FreeWhenCooledDown(_data.Chest1, now);
    FreeWhenCooledDown(_data.Chest2, now);
}

Brennic::DateTime FreeChestController::GetNow() {
    // Whole seconds and the ticks within the second apart, so that no tick is lost to double precision.
    double unixSeconds = Engine::Application::Get().GetClock().GetUnixSeconds();
    double wholeSeconds = std::floor(std::clamp(unixSeconds, -MAX_UNIX_SECONDS, MAX_UNIX_SECONDS));
    auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t ticks = UNIX_EPOCH_TICKS + (static_cast<int64_t>(seconds) + local.tm_gmtoff) * TICKS_PER_SECOND +
                    static_cast<int64_t>((unixSeconds - wholeSeconds) * TICKS_PER_SECOND);
    // Held below the largest date and time, which the slots use for "available".
    return {std::clamp<int64_t>(ticks, 0, Brennic::DateTime::MAX_TICKS - 1), Brennic::DateTimeKind::Local};
}

bool FreeChestController::IsAvailable(const Brennic::DateTime& slot) {
    return slot.ticks == Brennic::DateTime::MAX_TICKS;
}

void FreeChestController::FreeWhenCooledDown(Brennic::DateTime& slot, const Brennic::DateTime& now) {
    if (IsAvailable(slot) || HoursBetween(slot, now) < COOL_DOWN_HOURS) return;
    slot = Brennic::DateTime::GetMaxValue();
    Save();
    OnChangeState.Invoke();
}

void FreeChestController::Save() {
    try {
        _data.SaveToFile();
    } catch (const std::exception& error) {
        Engine::Log::Error("The free chests record could not be written; the change is kept until the next write: {}",
                           error.what());
    }
}

}  // namespace Gameplay
