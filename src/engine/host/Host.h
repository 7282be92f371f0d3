#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/host/Screen.h"

// The desktop window the game is shown in, its OpenGL ES 3.0 context and the main loop. `Run` polls the window's
// events and passes them on: the pointer and Escape to `Input` (in screen pixels; a press in a letterbox bar is
// ignored), the window's size to `Screen`, focus and minimising to the application's pause. While the window is
// unfocused or minimised no frames run, the loop sleeps in the event wait, a pointer held down is let go, and the time
// slept is not counted as a frame step. A closed window, SIGINT, SIGTERM or `Application::RequestQuit` end the loop,
// which then quits the application. Every frame clears the whole window to black, runs the application's frame (whose
// drawing phase draws into `Screen::GetViewport()`) and shows it, in step with the display (60 a second without vsync).
//
// Headless, there is no window and SDL is not touched: `Screen` is given a window that exists only in name, and `Run`
// paces the frames by itself. The driver can instead run frames itself and push to `Input` as the host would.
struct SDL_Window;
union SDL_Event;

namespace Engine {

class Application;
class QuitSignals;

class Host {
public:
    struct Settings {
        std::string title = "Gridfront";
        // No window and no SDL, for tests and the driver.
        bool headless = false;
        glm::ivec2 headlessWindowSize{Screen::Width, Screen::MinHeight};
    };

    Host();
    explicit Host(Settings settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the window, 9:16 and as high as the desktop allows, with its context current on this thread. Throws
    // `NoDisplayError` or `NoGraphicsContextError`.
    void Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] bool IsHeadless() const { return _settings.headless; }

    // Runs frames until a quit is asked for, then quits `app`.
    void Run(Application& app);

    // Window coordinates, as the pointer has them.
    [[nodiscard]] glm::ivec2 GetWindowSize() const;
    // Pixels to draw, which a high-density display has more of.
    [[nodiscard]] glm::ivec2 GetDrawableSize() const;
    // For drawing; null when headless or closed.
    [[nodiscard]] SDL_Window* GetWindow() const { return _window; }
    // The multisampling the context got: 4, or 0 where it is not offered.
    [[nodiscard]] int GetSampleCount() const { return _sampleCount; }

private:
    struct HeldPointer {
        uint64_t pointer;
        glm::vec2 position;  // screen pixels
    };

    void OpenWindow();
    void CreateWindowAndContext();
    void PollEvents(Application& app);
    void HandleEvent(Application& app, const SDL_Event& event);
    void HandleWindowEvent(Application& app, const SDL_Event& event);
    void HandlePointerEvent(Application& app, const SDL_Event& event);
    void SetActivity(Application& app, bool focused, bool minimised);
    void Press(Application& app, uint64_t pointer, glm::vec2 windowPoint);
    void Move(Application& app, uint64_t pointer, glm::vec2 windowPoint);
    void Release(Application& app, uint64_t pointer, glm::vec2 windowPoint);
    void ReleaseHeldPointers(Application& app);
    void UpdateScreen(Application& app);
    void RunFrame(Application& app);
    void WaitForNextFrame();
    [[nodiscard]] bool IsRunning() const { return _focused && !_minimised; }
    [[nodiscard]] bool IsQuitting(const Application& app) const;

    Settings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<QuitSignals> _quitSignals;
    std::vector<HeldPointer> _heldPointers;  // pressed on the screen and not released yet
    int _sampleCount = 0;
    bool _vsync = false;
    double _pausedAt = 0;        // the application clock's monotonic seconds
    double _lastFrameStart = 0;  // steady seconds, for pacing without vsync
    bool _open = false;
    bool _videoStarted = false;
    bool _libraryLoaded = false;
    bool _closeRequested = false;
    bool _focused = true;
    bool _minimised = false;
};

}  // namespace Engine
