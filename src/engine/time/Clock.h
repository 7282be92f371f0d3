#pragma once

#include <chrono>

// Where the application reads the time of day and the passing of real time. The system clock is the default; the
// driver replaces it with a manual one that runs with the frames, so that a run can be repeated exactly.
namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 UTC.
    [[nodiscard]] virtual double GetUnixSeconds() const = 0;
    // Seconds on a clock that never goes back; its origin is arbitrary.
    [[nodiscard]] virtual double GetMonotonicSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] double GetUnixSeconds() const override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
    [[nodiscard]] double GetMonotonicSeconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double unixSeconds) : _unixSeconds(unixSeconds) {}
    [[nodiscard]] double GetUnixSeconds() const override { return _unixSeconds; }
    [[nodiscard]] double GetMonotonicSeconds() const override { return _monotonic; }

    // Moves both clocks, as the frames do.
    void Advance(double seconds) {
        _unixSeconds += seconds;
        if (seconds > 0) _monotonic += seconds;
    }
    // Moves the time of day alone (forwards or back), as a player who changes the phone's clock does.
    void Jump(double seconds) { _unixSeconds += seconds; }

private:
    double _unixSeconds;
    double _monotonic = 0;
};

}  // namespace Engine
