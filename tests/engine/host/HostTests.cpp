/*
 * Runs the host's loop headless and with a window on SDL's offscreen driver, and checks how it
 * drives an application, pauses and stops. Host::Run blocks until the application quits, so frame
 * callbacks, signals or helper threads have to bring about the end of each run. SDL events are
 * pushed into SDL's own queue, so they reach the host the way real ones do. Values that a helper
 * thread writes or polls are atomic, and the thread is joined before its results are checked.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/host/HostErrors.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/fixtures/LeaksIgnored.h"
#include "support/fixtures/TestApplication.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// A helper thread gives up on the loop after this long, so that a broken wake-up fails instead of hanging.
constexpr auto Patience = 5s;
// Has to stay well above the 0.1 second limit that the focus test sets for the first step after
// the pause.
constexpr std::chrono::duration<double> PauseLength = 400ms;

// Processor time the whole process has used.
double GetProcessSeconds() {
    // This clock adds up all threads of the process, and a sleeping thread adds next to nothing,
    // so a loop that spins while paused shows up here.
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    // For example, 2 seconds and 500000000 nanoseconds give 2.5.
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

// Sets an environment variable (or unsets it, for null) for its lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The text is copied because a later setenv or unsetenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    // No old value means the variable was not set, so it is unset again and not left behind as an
    // empty string.
    ~ScopedVariable() { Set(_old ? _old->c_str() : nullptr); }
    // A copy would restore the variable a second time, at the end of its own lifetime.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // The last argument of setenv makes it overwrite a value that is already there.
    void Set(const char* value) { value ? setenv(_name, value, 1) : unsetenv(_name); }

    // Only the pointer is kept, so the name must outlive this object, as the string literals
    // passed here do.
    const char* _name;
    std::optional<std::string> _old;
};

// SDL lists the drivers it was built with, so this can be asked before video is initialised, but
// it does not tell whether the driver will start.
bool HasVideoDriver(std::string_view name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (SDL_GetVideoDriver(i) == name) return true;
    }
    return false;
}

// SDL_PushEvent copies the event, so a local one will do, and it may be called from another
// thread, which the focus test relies on.
void PushWindowEvent(SDL_Window* window, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// The point is in window coordinates, with y running down; turning it into screen pixels is left
// to the host.
void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Writes to the test's list, which outlives it: the host's run ends by quitting the application.
class PauseRecorder : public Component {
public:
    // Must be set before the first callback arrives, since both overrides use it without a null
    // check.
    std::vector<std::string>* calls = nullptr;

protected:
    void OnPaused(bool paused) override { calls->emplace_back(paused ? "paused" : "resumed"); }
    void OnFocusChanged(bool focused) override { calls->emplace_back(focused ? "focused" : "unfocused"); }
};

// --- Headless --------------------------------------------------------------------------------------------------

TEST(HeadlessHostTests, RunsFramesWithoutSDLUntilTheGameQuits) {
    Testing::TestApplication application;
    Application& app = application.Get();
    Host host({.headless = true, .headlessWindowSize = {1920, 1080}});
    host.Open();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
    EXPECT_EQ(host.GetWindow(), nullptr);
    EXPECT_EQ(host.GetDrawableSize(), glm::ivec2(1920, 1080));

    int frames = 0;
    glm::ivec2 screenWindow{};
    app.AddFrameCallback(FramePhase::Drawing, [&] {
        screenWindow = Screen::Get().GetWindowSize();
        // The quit is requested inside frame 3, which still completes, and no fourth frame may
        // start.
        if (++frames == 3) app.RequestQuit();
    });
    host.Run(app);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(app.HasQuit());
    EXPECT_EQ(screenWindow, glm::ivec2(1920, 1080));
}

TEST(HeadlessHostTests, SigintAndSigtermEndTheRunCleanlyAndTheHandlersAreRestored) {
    for (int signal : {SIGINT, SIGTERM}) {
        // The struct keyword is needed because sigaction is also the name of a function.
        struct sigaction before{};
        // With a null new action the call only reads the handler in force.
        sigaction(signal, nullptr, &before);
        {
            // This scope ends before the handlers are read again, so the host is already destroyed
            // when they are compared.
            Testing::TestApplication application;
            Application& app = application.Get();
            Host host({.headless = true});
            host.Open();
            int frames = 0;
            app.AddFrameCallback(FramePhase::Drawing, [&] {
                // raise returns only after the handler has run, so the signal arrives within frame
                // 2 and that has to be the last frame.
                if (++frames == 2) std::raise(signal);
            });
            host.Run(app);
            EXPECT_EQ(frames, 2) << signal;
            EXPECT_TRUE(app.HasQuit()) << signal;
        }
        struct sigaction after{};
        sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler) << signal;
    }
}

// --- Without a display -----------------------------------------------------------------------------------------

TEST(HostErrorTests, OpeningWithNoDisplayThrowsNoDisplayError) {
    if (!HasVideoDriver("x11")) GTEST_SKIP() << "SDL was built without its x11 video driver";
    // Naming the driver keeps SDL from falling back on another one that needs no display.
    ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    ScopedVariable display("DISPLAY", nullptr);
    Host host;
    // An exception of another type is not caught here and fails the test as well.
    try {
        host.Open();
        FAIL() << "opened a window with no display";
    } catch (const NoDisplayError& error) {
        EXPECT_NE(std::string(error.what()).find("no display to open the window on"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(host.IsOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U) << "video is shut down again";
}

// --- A real window, on SDL's offscreen driver ------------------------------------------------------------------

class WindowHostTests : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test touches a host that
        // was not opened.
        if (!HasVideoDriver("offscreen")) {
            GTEST_SKIP() << "SDL was built without its offscreen video driver, which gives a window with no display";
        }
        // Has to come before Open, because SDL reads the variable when it initialises video.
        _driver.emplace("SDL_VIDEODRIVER", "offscreen");
        {
            // Mesa keeps a few kilobytes of its own until the process ends.
            Testing::LeaksIgnored mesaLeaks;
            host.Open();
        }
    }

    [[nodiscard]] int GetFrames() const { return _frames.load(); }

    // Counts frames; `onFrame` gets the number of the frame that just ran.
    void CountFrames(Application& app, std::function<void(int)> onFrame) {
        // Frames are numbered from 1. The count goes up before onFrame runs, so a helper thread
        // that sees frame 2 may find that frame's callback still at work. The callback uses this
        // fixture, which outlives the application local to each test.
        app.AddFrameCallback(FramePhase::Drawing, [this, onFrame = std::move(onFrame)] { onFrame(++_frames); });
    }

    Testing::LogCapture log;
    // Empty until the driver is known to exist. It is declared before the host, so the host is
    // destroyed first and the variable restored after it.
    std::optional<ScopedVariable> _driver;
    Host host;
    std::atomic<int> _frames = 0;
};

TEST_F(WindowHostTests, OpensAPortraitWindowAndRunsClearedFramesUntilItCloses) {
    Application app({});
    glm::ivec2 size = host.GetWindowSize();
    ASSERT_NE(host.GetWindow(), nullptr);
    EXPECT_NEAR(double(size.x) / size.y, 9.0 / 16.0, 0.01) << size.x << "x" << size.y;
    EXPECT_EQ(host.GetDrawableSize(), size) << "the offscreen driver has no high density";

    glm::ivec2 screenWindow{};
    std::array<GLubyte, 4> pixel{};
    GLenum glError = GL_NO_ERROR;
    CountFrames(app, [&](int frame) {
        screenWindow = Screen::Get().GetWindowSize();
        if (frame == 1) {
            // What a drawing pass might leave behind; the host clears the whole window all the same.
            glClearColor(1, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // With the scissor test still on, a clear covers only the corner pixel, and the centre
            // read in frame 2 could still be red.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
        } else if (frame == 2) {
            // Read before anything is drawn in frame 2, so the pixel shows what the host's clear
            // left there.
            glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
            glError = glGetError();
        } else if (frame == 3) {
            PushQuit();
        }
    });
    host.Run(app);

    EXPECT_EQ(GetFrames(), 3);
    EXPECT_TRUE(app.HasQuit());
    EXPECT_EQ(screenWindow, size);
    EXPECT_EQ(glError, static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(pixel, (std::array<GLubyte, 4>{0, 0, 0, 255}));
    EXPECT_EQ(log.GetErrorCount(), 0);
}

TEST_F(WindowHostTests, LosingFocusPausesTheGameAndRunsNoFramesUntilItReturns) {
    Application app({});  // the system clock: the pause must take real time
    std::vector<std::string> calls;
    app.GetScenes().CreateScene("Test").CreateObject("recorder").AddComponent<PauseRecorder>().calls = &calls;
    // Starts negative so that the check for at least 0 fails if frame 3 never ran.
    float firstStepAfterPause = -1;
    std::atomic<int> framesWhilePaused = -1;
    std::atomic<double> cpuWhilePaused = -1;
    CountFrames(app, [&](int frame) {
        // Pushed from within frame 2, so the host meets it after that frame and must not start
        // frame 3 until focus returns.
        if (frame == 2) PushWindowEvent(host.GetWindow(), SDL_WINDOWEVENT_FOCUS_LOST);
        if (frame == 3) firstStepAfterPause = app.GetTime().GetUnscaledDeltaTime();
        if (frame == 4) PushQuit();
    });
    std::thread player([&] {
        auto start = std::chrono::steady_clock::now();
        while (GetFrames() < 2 && std::chrono::steady_clock::now() - start < Patience) std::this_thread::sleep_for(1ms);
        double cpuBefore = GetProcessSeconds();
        // Longer than the frame step's cap, so that an uncounted pause shows.
        std::this_thread::sleep_for(PauseLength);
        cpuWhilePaused = GetProcessSeconds() - cpuBefore;
        // Two frames ran before the pause, so whatever exceeds 2 ran during it.
        framesWhilePaused = GetFrames() - 2;
        // Ends the pause; frames 3 and 4 can then run, and frame 4 quits.
        PushWindowEvent(host.GetWindow(), SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    host.Run(app);
    player.join();

    EXPECT_EQ(framesWhilePaused, 0);
    // A quarter of the 0.4 second pause allows 0.1 seconds of processor time, while a loop that
    // never slept would use about 0.4.
    EXPECT_LT(cpuWhilePaused, 0.25 * PauseLength.count()) << "the paused loop sleeps";
    // The focus change is reported before the pause state that follows from it, both on losing
    // focus and on regaining it.
    EXPECT_EQ(calls, (std::vector<std::string>{"unfocused", "paused", "focused", "resumed"}));
    EXPECT_GE(firstStepAfterPause, 0);
    EXPECT_LT(firstStepAfterPause, 0.1F) << "the time paused is not a step";
    EXPECT_EQ(GetFrames(), 4);
}

TEST_F(WindowHostTests, AQuitSignalWakesTheLoopWhilePaused) {
    Application app({});
    CountFrames(app, [&](int frame) {
        if (frame == 1) PushWindowEvent(host.GetWindow(), SDL_WINDOWEVENT_FOCUS_LOST);
    });
    std::atomic<bool> returned = false;
    // Tells a loop woken by the signal from one that the fallback quit had to end, since Run
    // returns and the application has quit in both cases.
    std::atomic<bool> rescued = false;
    std::thread signaller([&] {
        while (GetFrames() < 1) std::this_thread::sleep_for(1ms);
        // Frame 1 is counted before its callback pushes the focus event, so this gives the loop
        // time to reach its paused wait.
        std::this_thread::sleep_for(50ms);
        // raise delivers the signal to this helper thread, so it does not interrupt the loop
        // thread's wait and the host has to wake the loop itself.
        std::raise(SIGTERM);
        auto start = std::chrono::steady_clock::now();
        while (!returned && std::chrono::steady_clock::now() - start < Patience) std::this_thread::sleep_for(1ms);
        if (!returned) {
            rescued = true;
            PushQuit();
        }
    });
    host.Run(app);
    // Set before the join; otherwise the helper would wait out its patience and report a rescue
    // that was not needed.
    returned = true;
    signaller.join();

    EXPECT_FALSE(rescued) << "the signal did not wake the loop";
    EXPECT_EQ(GetFrames(), 1);
    EXPECT_TRUE(app.HasQuit());
}

TEST_F(WindowHostTests, MouseAndEscapeReachInputInScreenPixelsAndPressesInTheBarsAreIgnored) {
    Testing::TestApplication application;
    Application& app = application.Get();
    Input& input = Input::Get();
    struct Seen {
        bool pressed, released, back;
        glm::vec2 position;
    };
    std::vector<Seen> seen;
    CountFrames(app, [&](int frame) {
        if (frame == 1) {
            // 800 x 400: the screen is 225 wide from 287.5, and 1920 high.
            SDL_SetWindowSize(host.GetWindow(), 800, 400);
            PushMouseButton(SDL_MOUSEBUTTONDOWN, 50, 200);  // in the left bar
            // This release follows a press that was ignored, so it must not show up as a release
            // either.
            PushMouseButton(SDL_MOUSEBUTTONUP, 60, 200);
            PushMouseButton(SDL_MOUSEBUTTONDOWN, 400, 200);
            PushMouseButton(SDL_MOUSEBUTTONUP, -100, 200);  // outside, after a drag
            SDL_Event escape{};
            escape.type = SDL_KEYDOWN;
            escape.key.keysym.sym = SDLK_ESCAPE;
            escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&escape);
            // Frame 1 records nothing, so the first entry of seen belongs to frame 2.
            return;
        }
        seen.push_back({input.WasPressedThisFrame(), input.WasReleasedThisFrame(), input.WasBackPressed(),
                        input.GetPointerPosition()});
        if (frame == 5) PushQuit();
    });
    host.Run(app);

    // Frames 2 to 5 give four entries. The press, the release and the back each take a frame of
    // their own, and frame 5 shows that nothing is left over.
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_TRUE(seen[0].pressed);
    // The window's centre (400, 200) is the centre of the 1080 x 1920 screen.
    EXPECT_EQ(seen[0].position, glm::vec2(540, 960));
    EXPECT_TRUE(seen[1].released);
    EXPECT_EQ(seen[1].position, glm::vec2(0, 960)) << "clamped to the edge";
    EXPECT_TRUE(seen[2].back);
    EXPECT_FALSE(seen[3].pressed || seen[3].released || seen[3].back);
}

}  // namespace
}  // namespace Engine
