#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/PointerEvent.h"
#include "support/driver/StateWriter.h"

// The real game, run by a test as a player would run it: the scenes, container and content of the executable, a
// fixed 1/60 s frame step, a seeded random generator and a manual wall clock that moves with the frames, so that the
// same settings and the same calls give the same game. It touches the game only through the pointer (screen pixels
// pushed to `Input`, as the host sends them) and the host's callbacks (pause, resume, back, quit), and otherwise only
// reads. There is no window: a shot opens a GL context on SDL's offscreen driver when first asked for.
//
// The driver plays the host: no frames run while the game is paused, and the time it spends paused is not counted
// as a frame step. An operation the player could not do now (a press while paused, a release with no finger down,
// a click on a covered button) throws `InvalidOperationError` and changes nothing; a bad argument throws
// `ArgumentOutOfRangeError`. One driver runs at a time in a process, since an application does.
namespace Engine {
class Application;
class ManualClock;
}  // namespace Engine

namespace Testing {

class OffscreenGraphics;

class Driver {
public:
    static constexpr double FrameStep = 1.0 / 60.0;
    static constexpr uint64_t DefaultSeed = 1;
    static constexpr double DefaultUnixSeconds = 1'800'000'000;
    // The longest `Wait` of running frames, so that a mistyped number cannot hold a test for hours.
    static constexpr double MaxWaitSeconds = 3600;

    struct Settings {
        std::filesystem::path dataFolder;
        // The content beside the executable when empty.
        std::filesystem::path contentFolder;
        uint64_t seed = DefaultSeed;
        double unixSeconds = DefaultUnixSeconds;
        // When set, rewritten in place after every frame with the wall clock and the game time ("<unix> <game>"),
        // so that whoever kills the process knows to the frame when it died.
        std::filesystem::path heartbeatFile;
        // A player who has seen every lesson: before the game starts, each sequence of the tutorial's settings is
        // recorded as shown in the data folder's tutorial record (kept with whatever it held), so no lesson comes
        // up. Otherwise the player is whatever the data folder says; a fresh folder is a new player.
        bool lessonsShown = false;
    };

    // Opens the data folder and starts the game from its loading scene; no frame has run yet. Throws
    // `DataFolderInUseError` or `StorageError` as the game would refuse the folder.
    explicit Driver(Settings settings);
    // Quits cleanly unless the game has quit already.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The content folder the build places beside the running executable.
    [[nodiscard]] static std::filesystem::path FindContentFolder();

    // Frames
    void RunFrames(int count);
    // Runs `seconds` of frames; while paused, the wall clock moves as much and no frame runs.
    void Wait(double seconds);
    // Moves the time of day by `seconds` (back when negative), as a player who changes the clock does; no frame.
    void MoveClock(double seconds);

    // The pointer, one frame each, in screen pixels from the bottom left.
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    // Taps the middle of the visible, interactable button of that name, the topmost: a press frame and a release
    // frame.
    void Click(std::string_view name);
    // The same, for the button of that name among the controls of the object standing on `cell` (scrolled into
    // view first, and to the middle of the screen when its control lies out of sight beyond the cell).
    void Click(std::string_view name, glm::ivec2 cell);

    // The host's callbacks. `Back` runs one frame; pausing and resuming run none.
    void Back();
    void Pause();
    void Resume();
    // Quits as the host does when the window closes: the game saves and ends. Nothing runs afterwards.
    void Quit();
    [[nodiscard]] bool HasQuit() const;
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] bool IsPointerDown() const { return _pointerDown; }

    // Draws the frame as it stands into a 1080 x 1920 PNG. Throws `NoDisplayError` or `NoGraphicsContextError`
    // when there is no GL context to be had, `StorageError` when the file cannot be written.
    void Shoot(const std::filesystem::path& path);

    // What a test reads
    [[nodiscard]] nlohmann::ordered_json GetState();
    [[nodiscard]] Engine::Application& GetApplication() { return *_application; }
    // The seed the game was started with.
    [[nodiscard]] uint64_t GetSeed() const { return _seed; }
    // Error lines logged since this driver started.
    [[nodiscard]] uint64_t GetErrorCount() const;

private:
    void CheckRunning(std::string_view action) const;
    void CheckOnScreen(glm::vec2 position) const;
    void PushPointer(Engine::PointerEventKind kind, glm::vec2 position);
    void Beat();

    std::shared_ptr<Engine::ManualClock> _clock;
    std::unique_ptr<Engine::Application> _application;
    std::unique_ptr<OffscreenGraphics> _graphics;
    StateWriter _stateWriter;
    uint64_t _errorsBefore = 0;
    uint64_t _seed = DefaultSeed;
    glm::vec2 _pointerPosition{0};
    double _pausedAt = 0;  // the clock's monotonic seconds
    bool _pointerDown = false;
    bool _paused = false;
    int _heartbeat = -1;
};

}  // namespace Testing
