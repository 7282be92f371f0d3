// gridfront-drive: the real game with no display, run by commands on standard input (see CommandLoop.h). Each
// command is answered by one flushed line of JSON on standard output; the log goes to standard error. The end of the
// input, SIGINT and SIGTERM quit cleanly, as `quit` does.
//
//     gridfront-drive --data DIR [--seed N] [--clock UNIX_SECONDS] [--content DIR] [--heartbeat FILE]
//                     [--lessons-shown]
//
// `--lessons-shown` starts a player who has seen every lesson of the tutorial (Driver::Settings::lessonsShown);
// without it a fresh data folder is a new player, who meets every lesson.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "support/driver/CommandInput.h"
#include "support/driver/CommandLoop.h"
#include "support/driver/Driver.h"

namespace {

constexpr int BadUsage = 2;
constexpr int CannotStart = 1;
constexpr std::string_view Usage =
    "Usage: gridfront-drive --data DIR [--seed N] [--clock UNIX_SECONDS] [--content DIR] [--heartbeat FILE]\n"
    "                       [--lessons-shown]\n"
    "Runs the game with no display; reads one command a line and answers each with a line of JSON.\n"
    "--lessons-shown records every lesson of the tutorial as shown before the game starts.\n";

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
T ParseOption(std::string_view option, std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(fmt::format("{} takes a number, not '{}'", option, text));
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw UsageError(fmt::format("{} takes a finite number, not '{}'", option, text));
    }
    return value;
}

Testing::Driver::Settings ParseSettings(int argc, char** argv) {
    Testing::Driver::Settings settings;
    bool hasData = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--lessons-shown") {
            settings.lessonsShown = true;
            continue;
        }
        if (i + 1 >= argc) throw UsageError(fmt::format("{} takes a value", option));
        std::string_view value = argv[++i];
        if (option == "--data") {
            settings.dataFolder = value;
            hasData = true;
        } else if (option == "--content") {
            settings.contentFolder = value;
            if (!std::filesystem::is_directory(settings.contentFolder))
                throw UsageError(fmt::format("There is no content folder at {}", value));
        } else if (option == "--heartbeat") {
            settings.heartbeatFile = value;
        } else if (option == "--seed") {
            settings.seed = ParseOption<uint64_t>(option, value);
        } else if (option == "--clock") {
            settings.unixSeconds = ParseOption<double>(option, value);
        } else {
            throw UsageError(fmt::format("Unknown option {}", option));
        }
    }
    if (!hasData || settings.dataFolder.empty()) throw UsageError("--data DIR is needed: the game's data folder");
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    // The answers keep standard output to themselves: whatever a library prints there goes to the log instead.
    int answerDescriptor = dup(STDOUT_FILENO);
    FILE* answers = answerDescriptor >= 0 ? fdopen(answerDescriptor, "w") : nullptr;
    if (!answers || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("gridfront-drive cannot keep its answers apart");
        return CannotStart;
    }
    // The driver makes no sound, whatever device the machine has.
    setenv("ALSOFT_DRIVERS", "null", 0);

    Testing::Driver::Settings settings;
    try {
        settings = ParseSettings(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "gridfront-drive: %s\n%s", error.what(), Usage.data());
        return BadUsage;
    }

    try {
        // Before any thread starts, so that none of them takes the quit signals from the reading loop.
        Testing::CommandInput input(STDIN_FILENO);
        Testing::Driver driver(settings);
        Testing::CommandLoop loop(driver);
        loop.SetKillAction([answers] {
            std::fflush(answers);
            std::fflush(stderr);
            _exit(0);
        });
        loop.Run([&input](std::string& line) { return input.ReadLine(line); },
                 [answers](const std::string& line) {
                     std::fputs(line.c_str(), answers);
                     std::fputc('\n', answers);
                     std::fflush(answers);
                 });
        if (input.WasSignalled()) Engine::Log::Info("Quit by a signal: the game saved and closed");
        return 0;
    } catch (const Engine::DataFolderInUseError& error) {
        std::fprintf(stderr, "gridfront-drive: another copy of the game holds the data folder: %s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridfront-drive: the game cannot start: %s\n", error.what());
    }
    return CannotStart;
}
