// The real `gridfront` executable, started as a player would start it: what it says and how it ends.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixtures/TestApplication.h"

namespace {

// A started game: its process id, to wait for and signal, and the file that collects its standard
// error.
struct Started {
    pid_t pid = -1;
    std::filesystem::path output;
};

// Starts the game with the given environment changes; its standard error goes to a file.
Started Start(const Testing::ScratchFolder& folder, const std::string& name,
              const std::vector<std::pair<std::string, std::string>>& environment) {
    Started started;
    started.output = folder.GetPath() / (name + ".log");
    // Both processes go on from here. The child, which sees 0, turns into the game; the parent
    // returns at once, without waiting for it to start.
    started.pid = fork();
    if (started.pid == 0) {
        for (auto& [key, value] : environment) {
            // An empty value means that the variable is removed, not set to an empty string.
            if (value.empty()) {
                unsetenv(key.c_str());
            } else {
                setenv(key.c_str(), value.c_str(), 1);
            }
        }
        // Mesa keeps a little memory of its own until exit; the game's own leaks are the unit tests' to find.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::string output = started.output.string();
        if (!freopen(output.c_str(), "w", stderr)) _exit(127);
        // Returns only if the game could not be started. The list of arguments must end in a null
        // pointer of pointer type, hence the cast.
        execl(GRIDFRONT_EXECUTABLE, GRIDFRONT_EXECUTABLE, static_cast<char*>(nullptr));
        // Leaves without running the exit handlers or flushing the buffers that the child copied
        // from the test process.
        _exit(127);
    }
    return started;
}

// The exit code, or -1 when it does not end within the time.
int WaitForExit(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(30)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG makes this a poll: it gives 0 while the game runs and its id once it has ended.
        // Death by a signal becomes 128 plus its number, so a SIGTERM (15) that was not handled
        // reads as 143.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The game is killed and then waited for, so that neither a running process nor a zombie is
    // left behind. No real exit code is negative, so -1 can only mean the time ran out.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// A file that does not exist yet reads as an empty string, so a log can be polled before the game
// has created it.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WaitForText(const std::filesystem::path& path, std::string_view text) {
    // 1500 tries 20 ms apart, at least 30 s. The whole file is read each time, so text that was
    // written in pieces is still found.
    for (int i = 0; i < 1500; ++i) {
        if (Read(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

TEST(GameProcessTests, ASecondCopyOnOneDataFolderSaysSoAndTheFirstQuitsCleanlyOnSignals) {
    Testing::ScratchFolder folder;
    std::vector<std::pair<std::string, std::string>> environment = {
        {"XDG_DATA_HOME", folder.GetPath().string()}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
    // Both rounds use the same folder, so the second one also shows that the first game let go of
    // it when it quit.
    for (int signal : {SIGTERM, SIGINT}) {
        Started first = Start(folder, "first", environment);
        ASSERT_TRUE(WaitForText(first.output, "Opened a")) << Read(first.output);
        // The signal handlers come a moment after the window.
        std::this_thread::sleep_for(std::chrono::seconds(1));

        Started second = Start(folder, "second", environment);
        // The second copy has to end by itself; one that kept running would give -1 after 30 s.
        EXPECT_EQ(WaitForExit(second.pid), 1);
        EXPECT_NE(Read(second.output).find("Another copy of Gridfront is using the data folder"), std::string::npos)
            << Read(second.output);

        kill(first.pid, signal);
        // Zero means that the game caught the signal and exited normally; dying of it would give
        // 143 or 130.
        EXPECT_EQ(WaitForExit(first.pid), 0) << Read(first.output);
    }
}

TEST(GameProcessTests, WithNoDisplayItSaysSoAndFails) {
    Testing::ScratchFolder folder;
    // The video driver is removed as well, since an offscreen driver set outside the test would
    // give the game something to draw on.
    Started game = Start(folder, "game",
                         {{"XDG_DATA_HOME", folder.GetPath().string()},
                          {"DISPLAY", ""},
                          {"WAYLAND_DISPLAY", ""},
                          {"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(WaitForExit(game.pid), 1);
    EXPECT_NE(Read(game.output).find("no display"), std::string::npos) << Read(game.output);
}

TEST(GameProcessTests, ADataFolderThatCannotBeWrittenIsReported) {
    Testing::ScratchFolder folder;
    // A plain file blocks the path for every user, because no folder can be made beneath it;
    // permission bits would not stop root.
    folder.Write("blocked", "a file where the data folder should be");
    Started game = Start(
        folder, "game", {{"XDG_DATA_HOME", (folder.GetPath() / "blocked").string()}, {"SDL_VIDEODRIVER", "offscreen"}});
    EXPECT_EQ(WaitForExit(game.pid), 1);
    EXPECT_NE(Read(game.output).find("cannot be written"), std::string::npos) << Read(game.output);
}

TEST(GameProcessTests, WithNoGraphicsContextItSaysSoAndFails) {
    Testing::ScratchFolder folder;
    // The offscreen driver takes the place of a display, so the start fails later, when the EGL
    // library named here cannot be loaded.
    Started game = Start(folder, "game",
                         {{"XDG_DATA_HOME", folder.GetPath().string()},
                          {"SDL_VIDEODRIVER", "offscreen"},
                          {"SDL_VIDEO_EGL_DRIVER", (folder.GetPath() / "no-such-libEGL.so").string()}});
    EXPECT_EQ(WaitForExit(game.pid), 1);
    EXPECT_NE(Read(game.output).find("There is no OpenGL ES 3.0 context to draw with"), std::string::npos)
        << Read(game.output);
}
