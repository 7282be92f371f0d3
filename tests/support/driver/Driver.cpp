/*
 * Runs the game frame by frame on a manual clock and turns each call into the input or host
 * callback that a player or window would cause. The constructor builds the application, opens its
 * storage, launches the game and only then hooks up state fields and heartbeat. Pointer calls meet
 * in `PushPointer`, which queues one event and runs one frame through `RunFrames`, where the clock
 * steps first. The methods share the quit state, `_paused` and `_pointerDown`, and test them
 * before they act. `Pause` and `Resume` work as a pair: the first stores the clock reading from
 * which the second measures the gap.
 */
#include "support/driver/Driver.h"

#include <cmath>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvases.h"
#include "field/entities/Entity.h"
#include "loop/launch/GameLaunch.h"
#include "support/driver/FieldPointer.h"
#include "support/driver/LessonsShown.h"
#include "support/driver/OffscreenGraphics.h"
#include "support/driver/StateFields.h"
#include "support/driver/VisibleInterface.h"
#include "ui/world/UiLayerBridge.h"

namespace Testing {
namespace {

// The driver's finger; the mouse would do as well, but the game is played by touch.
constexpr uint64_t Finger = 1;
// A wait shorter than a frame by less than this runs no extra frame for rounding's sake.
constexpr double FrameSlack = 1e-9;

}  // namespace

// The error count is read in the initializer list, before the application exists, so errors logged
// during start-up count towards this driver. `settings` is taken by value because an empty content
// folder is filled in below.
Driver::Driver(Settings settings)
    : _clock(std::make_shared<Engine::ManualClock>(settings.unixSeconds)),
      _graphics(std::make_unique<OffscreenGraphics>()),
      _errorsBefore(Engine::Log::GetErrorCount()),
      _seed(settings.seed) {
    // Checked before the data folder is opened, so a bad clock value leaves that folder untouched.
    if (!std::isfinite(settings.unixSeconds))
        throw Engine::ArgumentOutOfRangeError("The clock must be a finite number of seconds");
    if (settings.contentFolder.empty()) settings.contentFolder = FindContentFolder();
    // The application shares `_clock` with the driver: that is how advancing it in `RunFrames`
    // moves the time the game sees.
    _application = std::make_unique<Engine::Application>(
        Engine::Application::Settings{.contentFolder = settings.contentFolder, .seed = settings.seed, .clock = _clock});
    _application->OpenStorage(settings.dataFolder);
    Engine::Log::Info("Driving the game: seed {}, clock {:.3f} (Unix seconds), data in {}, content in {}",
                      settings.seed, settings.unixSeconds, _application->GetDataFolder().GetPath().string(),
                      settings.contentFolder.string());
    // As the executable does: the canvases lay themselves out before anything would draw them.
    (void)Engine::Canvases::Get();
    Gameplay::LaunchGame(*_application);
    // No frame has run: the game scene, which reads the record, is not loaded yet. The game sees a player who has
    // been through the tutorial, not a tutorial switched off.
    if (settings.lessonsShown) RecordEveryLessonShown();
    AddStateFields(_stateWriter);
    if (!settings.heartbeatFile.empty()) {
        // `O_CLOEXEC` keeps the descriptor out of any program the process may execute, and
        // `O_TRUNC` drops a line left by an earlier run.
        _heartbeat = ::open(settings.heartbeatFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (_heartbeat < 0)
            throw Engine::StorageError(fmt::format("Cannot open the heartbeat file {}: {}",
                                                   settings.heartbeatFile.string(),
                                                   std::generic_category().message(errno)));
        // Written once here so that the file holds a time even if the process dies before the
        // first frame.
        Beat();
    }
}

// Does not run when the constructor throws; the members already built then clean up after
// themselves. After an explicit `Quit` the game is not quit a second time.
Driver::~Driver() {
    if (_application && !_application->HasQuit()) _application->Quit();
    // The shots' context goes after the game that drew into it.
    _graphics.reset();
    if (_heartbeat >= 0) ::close(_heartbeat);
}

std::filesystem::path Driver::FindContentFolder() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto beside = executable.parent_path() / "content";
        if (std::filesystem::is_directory(beside)) return beside;
    }
    // A relative path, so this fallback depends on the working directory of the process.
    return "content";
}

// --- Frames ----------------------------------------------------------------------------------------------------

void Driver::RunFrames(int count) {
    CheckRunning("run frames");
    // A count of zero or less runs nothing, though the running check above still applies.
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame, so the frame sees the time it ends at, and the
        // heartbeat after it records that same time.
        _clock->Advance(FrameStep);
        _application->RunFrame();
        Beat();
    }
}

void Driver::Beat() {
    if (_heartbeat < 0) return;
    // One write of a fixed width at the start: the file always holds one whole line, whenever the process dies.
    std::string line = fmt::format("{:20.3f} {:14.3f}\n", _application->GetClock().GetUnixSeconds(),
                                   _application->GetTime().GetTime());
    // Writing at offset 0 replaces the old line: widths of 20 and 14 plus a space and a newline
    // make 36 bytes each time. A failed write is only logged, so the run goes on without it.
    if (::pwrite(_heartbeat, line.data(), line.size(), 0) < 0)
        Engine::Log::Warning("The heartbeat file could not be written: {}", std::generic_category().message(errno));
}

void Driver::Wait(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw Engine::ArgumentOutOfRangeError(fmt::format("A wait takes seconds from 0 up, not {}", seconds));
    if (HasQuit()) throw Engine::InvalidOperationError("The game has quit");
    // Tested before the upper limit: a paused wait costs no frames, so it may be longer than
    // `MaxWaitSeconds`.
    if (_paused) {
        _clock->Advance(seconds);
        Beat();
        return;
    }
    if (seconds > MaxWaitSeconds)
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("A wait runs at most {} seconds of frames, not {}", MaxWaitSeconds, seconds));
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2, 0.1 s is 6 frames and stays 6
    // even if the division lands a hair above, and 0 runs none. The limit above keeps the result
    // within 216000, well inside an `int`.
    RunFrames(static_cast<int>(std::ceil(seconds / FrameStep - FrameSlack)));
}

// Allowed while paused. The heartbeat is not rewritten here, so the file shows the jump only from
// the next beat on.
void Driver::MoveClock(double seconds) {
    if (!std::isfinite(seconds)) throw Engine::ArgumentOutOfRangeError("The clock moves by a finite number of seconds");
    if (HasQuit()) throw Engine::InvalidOperationError("The game has quit");
    _clock->Jump(seconds);
}

// --- The pointer -----------------------------------------------------------------------------------------------

void Driver::Press(glm::vec2 position) {
    CheckRunning("press");
    CheckOnScreen(position);
    if (_pointerDown) throw Engine::InvalidOperationError("The finger is down already: release it first");
    // Set only after every check has passed, so a refused press leaves the finger up.
    _pointerDown = true;
    PushPointer(Engine::PointerEventKind::Press, position);
}

// Does not need the finger to be down; either way the position is remembered.
void Driver::Move(glm::vec2 position) {
    CheckRunning("move");
    CheckOnScreen(position);
    PushPointer(Engine::PointerEventKind::Move, position);
}

void Driver::Release() {
    CheckRunning("release");
    if (!_pointerDown) throw Engine::InvalidOperationError("The finger is not down: press first");
    _pointerDown = false;
    // Lifts the finger where it last was: a press at (100, 200) and a move to (300, 200) release
    // at (300, 200).
    PushPointer(Engine::PointerEventKind::Release, _pointerPosition);
}

void Driver::Click(std::string_view name) {
    CheckRunning("click");
    if (_pointerDown) throw Engine::InvalidOperationError("The finger is down: release it before a click");
    glm::vec2 position = VisibleInterface(*_application).FindClickPoint(name);
    Press(position);
    Release();
}

void Driver::Click(std::string_view name, glm::ivec2 cell) {
    CheckRunning("click");
    if (_pointerDown) throw Engine::InvalidOperationError("The finger is down: release it before a click");
    FieldPointer pointer(*this);
    pointer.BringIntoView(cell);
    // Looked up after the scroll; this object is what the buttons found below are matched against.
    const Engine::SceneObject* owner = pointer.GetOccupant(cell);
    if (!owner) throw Engine::InvalidOperationError(fmt::format("Nothing stands on the cell ({}, {})", cell.x, cell.y));
    // Climbs from the button through its parents, and the nearest `UiLayerBridge` decides: the
    // button matches if that bridge's entity is the object on the cell. A button with no bridge
    // above it never matches.
    auto isOwners = [owner](const Engine::SceneObject& button) {
        for (const Engine::SceneObject* at = &button; at; at = at->GetParent()) {
            if (auto* set = at->GetComponent<Gameplay::UiLayerBridge>()) {
                Gameplay::Entity* entity = set->GetEntity();
                return entity && &entity->GetObject() == owner;
            }
        }
        return false;
    };
    glm::vec2 position;
    try {
        position = VisibleInterface(*_application).FindClickPoint(name, isOwners);
    } catch (const Engine::InvalidOperationError& refusal) {
        // The cell is in view, but its object's control may lie beyond it, under a bar of the interface: a finger
        // brings the object to the middle of the screen and looks again. When no scroll can, the first reason
        // stands.
        Engine::InvalidOperationError first = refusal;
        try {
            pointer.BringToMiddle(cell);
        } catch (const Engine::InvalidOperationError&) {
            // A bare `throw;` would pass on the scroll's failure here, so the first refusal is
            // copied and thrown by name.
            throw first;
        }
        // A refusal from this second search goes straight to the caller, with the field already
        // scrolled.
        position = VisibleInterface(*_application).FindClickPoint(name, isOwners);
    }
    Press(position);
    Release();
}

void Driver::PushPointer(Engine::PointerEventKind kind, glm::vec2 position) {
    _pointerPosition = position;
    Engine::Input::Get().Push({.kind = kind, .position = position, .pointer = Finger});
    RunFrames(1);
}

void Driver::CheckOnScreen(glm::vec2 position) const {
    glm::vec2 screen = _application->GetStatic<Engine::Screen>().GetSize();
    // The edges count as inside: on a screen 1080 wide, x = 1080 passes and x = 1081 is refused.
    bool inside = position.x >= 0 && position.y >= 0 && position.x <= screen.x && position.y <= screen.y;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !inside) {
        throw Engine::ArgumentOutOfRangeError(fmt::format("({}, {}) is not on the screen, which is {} x {} pixels",
                                                          position.x, position.y, screen.x, screen.y));
    }
}

// --- The host --------------------------------------------------------------------------------------------------

void Driver::Back() {
    CheckRunning("press back");
    Engine::Input::Get().Push({.kind = Engine::PointerEventKind::Back});
    RunFrames(1);
}

// As the host does when the window loses focus: a finger held down is let go, and the time until the game comes
// back is no frame's step.
void Driver::Pause() {
    // Comes before `CheckRunning`, whose message would tell the caller to resume the game in order
    // to pause it.
    if (_paused) throw Engine::InvalidOperationError("The game is paused already");
    CheckRunning("pause");
    if (_pointerDown) {
        _pointerDown = false;
        // Pushed without `PushPointer`, because that would run a frame.
        Engine::Input::Get().Push(
            {.kind = Engine::PointerEventKind::Release, .position = _pointerPosition, .pointer = Finger});
    }
    _pausedAt = _clock->GetMonotonicSeconds();
    _paused = true;
    _application->SetFocused(false);
    _application->SetPaused(true);
}

void Driver::Resume() {
    if (HasQuit()) throw Engine::InvalidOperationError("The game has quit");
    if (!_paused) throw Engine::InvalidOperationError("The game is not paused");
    Engine::Time& time = _application->GetTime();
    // Carries the game's real time over the gap before frames run again. With the monotonic clock
    // at 50 on pausing and 80 now, a real time of 12 skips to 42, so the next step does not
    // contain those 30 seconds.
    time.SkipTo(time.GetRealtime() + (_clock->GetMonotonicSeconds() - _pausedAt));
    _paused = false;
    _application->SetFocused(true);
    _application->SetPaused(false);
}

// Allowed while paused. `_paused` keeps its value afterwards, which is why the other methods ask
// `HasQuit` first.
void Driver::Quit() {
    if (HasQuit()) throw Engine::InvalidOperationError("The game has quit already");
    _application->RequestQuit();
    _application->Quit();
}

bool Driver::HasQuit() const {
    return _application->HasQuit();
}

void Driver::CheckRunning(std::string_view action) const {
    if (HasQuit()) throw Engine::InvalidOperationError(fmt::format("The game has quit: it cannot {}", action));
    if (_paused) throw Engine::InvalidOperationError(fmt::format("The game is paused: resume it to {}", action));
}

// --- Reading ---------------------------------------------------------------------------------------------------

void Driver::Shoot(const std::filesystem::path& path) {
    if (HasQuit()) throw Engine::InvalidOperationError("The game has quit: there is nothing to draw");
    _graphics->Capture(*_application, Engine::Screen::Width, Engine::Screen::MinHeight, path);
}

nlohmann::ordered_json Driver::GetState() {
    if (HasQuit()) throw Engine::InvalidOperationError("The game has quit: there is no state to read");
    return _stateWriter.Write(*this);
}

// The log's counter outlives a driver, so the count at the start is subtracted: 3 before and 5 now
// gives 2.
uint64_t Driver::GetErrorCount() const {
    return Engine::Log::GetErrorCount() - _errorsBefore;
}

}  // namespace Testing
