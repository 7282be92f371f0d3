#pragma once

#include <cstdint>

// The frame clock. Game time is scaled (a full-screen advertisement sets the scale to 0), unscaled time runs with
// the frames at rate 1, real time is the clock's own, uncapped. A frame's step is capped at `MaxFrameStep`.
namespace Engine {

class Time {
public:
    static constexpr double MaxFrameStep = 0.25;
    static constexpr double FixedStep = 1.0 / 50.0;

    [[nodiscard]] float GetDeltaTime() const { return static_cast<float>(_deltaTime); }
    [[nodiscard]] float GetUnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    [[nodiscard]] double GetTime() const { return _time; }
    [[nodiscard]] double GetUnscaledTime() const { return _unscaledTime; }
    [[nodiscard]] double GetRealtime() const { return _realtime; }
    [[nodiscard]] uint64_t GetFrameCount() const { return _frameCount; }
    [[nodiscard]] float GetTimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

    // Starts a frame that began `realtime` seconds after the application started.
    void BeginFrame(double realtime) {
        double step = realtime - _realtime;
        if (step < 0) step = 0;
        _realtime = realtime;
        _unscaledDeltaTime = step > MaxFrameStep ? MaxFrameStep : step;
        _deltaTime = _unscaledDeltaTime * _timeScale;
        _unscaledTime += _unscaledDeltaTime;
        _time += _deltaTime;
        ++_frameCount;
    }

    // Re-bases real time, e.g. after the host slept through a pause, without counting the gap as a step.
    void SkipTo(double realtime) { _realtime = realtime; }

private:
    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    double _realtime = 0;
    uint64_t _frameCount = 0;
    float _timeScale = 1;
};

}  // namespace Engine
