// gridfront-drive, started as a script starts it: commands in, one line of JSON out for each.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixtures/TestApplication.h"

namespace Testing {
namespace {

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// search in it, not as an exception.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// gridfront-drive in a process of its own, run in `folder` (its current folder). Its standard input is a socket, so
// that a test can write commands while it runs and wait for the answers, which go to a file, as the log does.
class DriveProcess {
public:
    DriveProcess(std::filesystem::path folder, const std::vector<std::string>& arguments) : _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
        int sockets[2];
        // Close-on-exec keeps both socket ends from leaking into the program. Its standard input
        // is a dup2 copy, which does not carry the flag and so survives the exec.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
            throw std::runtime_error("no socket pair");
        // Nothing that allocates runs between fork and exec: other threads of this process may hold the heap's lock.
        std::vector<char*> argv{const_cast<char*>(GRIDFRONT_DRIVE_EXECUTABLE)};
        // The pointers lead into the caller's strings, which must stay unchanged up to the fork;
        // the child then has its own copy of that memory.
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::string answers = (_folder / "answers.txt").string();
        std::string log = (_folder / "log.txt").string();
        _pid = fork();
        if (_pid == 0) {
            // Both files are opened before chdir, so a relative folder is still resolved from the
            // test's own current folder.
            int output = open(answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int error = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (output < 0 || error < 0 || chdir(_folder.c_str()) != 0 || dup2(sockets[1], STDIN_FILENO) < 0 ||
                dup2(output, STDOUT_FILENO) < 0 || dup2(error, STDERR_FILENO) < 0)
                _exit(127);
            execv(GRIDFRONT_DRIVE_EXECUTABLE, argv.data());
            // Reached only when execv fails. _exit ends the child without running the test
            // process's exit handlers or flushing its copied buffers, and Wait then reports 127.
            _exit(127);
        }
        // Without this the test would hold the program's end of the socket open itself, and a Send
        // after the program has ended would not fail but fill the buffer and block.
        close(sockets[1]);
        _input = sockets[0];
    }

    // A program that is still running gets the end of its input and then no time at all: Wait(0)
    // polls once, kills it and reaps it, so a test that fails early leaves no process behind.
    ~DriveProcess() {
        CloseInput();
        if (_exitCode == Running) Wait(std::chrono::seconds(0));
    }

    // Writes to the program's input; what it cannot take any more (it has ended) is dropped.
    void Send(std::string_view text) {
        while (!text.empty()) {
            // A send may take just a part of the text, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an error return; the SIGPIPE sent otherwise would end the whole test run.
            ssize_t sent = send(_input, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            text.remove_prefix(static_cast<size_t>(sent));
        }
    }

    void CloseInput() {
        if (_input >= 0) close(_input);
        // The -1 makes a second call do nothing, as when the destructor runs after RunScript has
        // closed the input already.
        _input = -1;
    }

    // The exit code, or -1 when the program did not end in time (it is killed then).
    int Wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // Once the exit code is known the loop is skipped, so a later call returns the stored code
        // and does not wait for a process that has been reaped.
        while (_exitCode == Running) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                // An end by a signal is told from an ordinary exit as a shell does it: SIGTERM,
                // 15, gives 143.
                _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else if (std::chrono::steady_clock::now() >= deadline) {
                kill(_pid, SIGKILL);
                // This wait blocks, but briefly, since SIGKILL cannot be ignored; it reaps the
                // process.
                waitpid(_pid, nullptr, 0);
                _exitCode = -1;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        return _exitCode;
    }

    // Whether `count` answers came within the time, while the program runs on.
    bool WaitForAnswers(size_t count, std::chrono::seconds limit = std::chrono::seconds(60)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // The file is read anew on each round. A last line still without its newline counts as an
        // answer too.
        while (GetAnswers().size() < count) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    [[nodiscard]] pid_t GetPid() const { return _pid; }
    [[nodiscard]] std::vector<std::string> GetAnswers() const {
        std::ifstream file(_folder / "answers.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    [[nodiscard]] std::string GetLog() const { return Read(_folder / "log.txt"); }

private:
    // Differs from the -1 of a killed program and from the exit codes, which are not negative.
    static constexpr int Running = -2;

    std::filesystem::path _folder;
    pid_t _pid = -1;
    int _input = -1;
    int _exitCode = Running;
};

// Runs a whole script and waits for the program to end.
struct Script {
    int exitCode;
    std::vector<std::string> answers;
    std::string log;
};

// The whole script goes in at once and the input is closed behind it, so a script without `quit`
// ends by the end of input. Answers and log are read after the wait, when nothing writes to them
// any more.
Script RunScript(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                 std::string_view script) {
    DriveProcess drive(folder, arguments);
    drive.Send(script);
    drive.CloseInput();
    int exitCode = drive.Wait();
    return {exitCode, drive.GetAnswers(), drive.GetLog()};
}

// Every command of the driver that has something to act on before a level is in play.
constexpr const char* EveryCommand = R"(# a comment, and a blank line, answer nothing

wait 2
state
press 540 960
move 600 1000
release
click NoSuchButton
back
clock 3600
pause
wait 30
resume
wait 1.5
shot shot.png
jump
state
quit
state
)";
// The sixteen run from `wait 2` to `quit`. A refused command is answered like the others, so index
// 5 is the click and index 13 the jump.
constexpr size_t EveryCommandAnswers = 16;  // none for the comment, the blank line and what follows `quit`

TEST(DriveProgramTests, TheSameSeedClockAndCommandsGiveTheSameAnswers) {
    ScratchFolder folder;
    std::vector<std::string> arguments{"--data", "data", "--seed", "7", "--clock", "1700000000"};
    // Each run has a folder of its own, and `data` is relative to it, so the second run does not
    // start from what the first one saved.
    Script first = RunScript(folder.GetPath() / "first", arguments, EveryCommand);
    Script second = RunScript(folder.GetPath() / "second", arguments, EveryCommand);

    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_EQ(second.exitCode, 0) << second.log;
    ASSERT_EQ(first.answers.size(), EveryCommandAnswers) << first.log;
    // Compares the raw lines, so the order of keys and the way numbers are written must match as
    // well.
    EXPECT_EQ(first.answers, second.answers);

    std::vector<nlohmann::json> answers;
    for (const std::string& line : first.answers) answers.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(answers[1]["time"], 2.0);
    EXPECT_EQ(answers[1]["errors"], 0) << first.log;
    EXPECT_EQ(answers[5]["error"], "click: No button named 'NoSuchButton' is visible");
    EXPECT_EQ(answers[13]["error"], "Unknown command 'jump'");
    // Press, move, release and back run one frame of 1/60 s each: 2 + 4/60 + 1.5 = 3.5667, given
    // to the thousandth. The refused click and the 30 s waited while paused add nothing.
    EXPECT_EQ(answers[14]["time"], 3.567) << "2 s, 4 frames, 1.5 s; nothing while paused";
    EXPECT_EQ(answers[15], nlohmann::json({{"ok", true}}));
}

TEST(DriveProgramTests, KillEndsTheProcessOnTheSpotAndAnswersNothingMore) {
    ScratchFolder folder;
    // The two answers belong to `wait` and to `kill` itself; `state` and `quit` are already in the
    // input but are not carried out.
    Script run = RunScript(folder.GetPath(), {"--data", "data"}, "wait 0.5\nkill\nstate\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.answers, std::vector<std::string>({R"({"ok":true})", R"({"ok":true})"})) << run.log;
}

TEST(DriveProgramTests, AQuitSignalQuitsCleanlyAfterTheAnswersSoFarEvenOnceAShotHasStartedGraphics) {
    for (int signal : {SIGINT, SIGTERM}) {
        ScratchFolder folder;
        DriveProcess drive(folder.GetPath(), {"--data", "data"});
        drive.Send("wait 0.5\nshot frame.png\n");
        // The input stays open, so the signal is what ends the program. Waiting for the second
        // answer makes sure that the shot has been dealt with before the signal is sent.
        ASSERT_TRUE(drive.WaitForAnswers(2)) << "each answer is flushed at once\n" << drive.GetLog();
        kill(drive.GetPid(), signal);
        EXPECT_EQ(drive.Wait(std::chrono::seconds(30)), 0) << drive.GetLog();
        EXPECT_NE(drive.GetLog().find("Quit by a signal"), std::string::npos) << drive.GetLog();
        EXPECT_EQ(drive.GetAnswers().front(), R"({"ok":true})");
    }
}

TEST(DriveProgramTests, TheEndOfTheInputQuitsCleanly) {
    ScratchFolder folder;
    // No `quit` and no newline after `state`: an unfinished last line must still be carried out.
    Script run = RunScript(folder.GetPath(), {"--data", "data"}, "wait 0.5\nstate");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), 2u) << run.log;
    EXPECT_EQ(nlohmann::json::parse(run.answers[1])["time"], 0.5);
}

TEST(DriveProgramTests, APlayerWhoHasSeenEveryLessonKeepsWhatTheRecordHeldAndANewOneHasSeenNone) {
    std::filesystem::path settings = std::filesystem::path(GRIDFRONT_DRIVE_EXECUTABLE).parent_path() /
                                     "content/Settings/InteractiveTutorialSettings.json";
    nlohmann::json sequences = nlohmann::json::parse(std::ifstream(settings))["sequences"];
    nlohmann::json every = nlohmann::json::array();
    for (const auto& sequence : sequences) every.push_back(sequence["id"]);
    // With no lessons in the settings the comparison at the end would show nothing about added
    // ones.
    ASSERT_FALSE(every.empty());

    ScratchFolder folder;
    Script fresh = RunScript(folder.GetPath(), {"--data", "data"}, "ready\nstate\n");
    ASSERT_EQ(fresh.answers.size(), 2u) << fresh.log;
    EXPECT_EQ(nlohmann::json::parse(fresh.answers[1])["tutorialsShown"], nlohmann::json::array());

    // The first run has to come before this: it makes the `data` folder, and an ofstream creates
    // no folders.
    std::filesystem::path record = folder.GetPath() / "data/Gameplay.Data.Saves.Tutorial.TutorialsData.json";
    std::ofstream(record) << R"({"shownInteractiveTutorials": ["Retired"], "repeatTutorials": []})";
    Script seen = RunScript(folder.GetPath(), {"--data", "data", "--lessons-shown"}, "ready\nstate\n");
    ASSERT_EQ(seen.answers.size(), 2u) << seen.log;
    nlohmann::json state = nlohmann::json::parse(seen.answers[1]);
    // The order counts: what the record held stays in front, and the lessons follow in the order
    // of the settings.
    nlohmann::json expected = nlohmann::json::array({"Retired"});
    for (const auto& id : every) expected.push_back(id);
    EXPECT_EQ(state["tutorialsShown"], expected);
    EXPECT_EQ(state["tutorial"], nullptr);
    EXPECT_EQ(state["errors"], 0) << seen.log;
}

struct BadOptions {
    std::vector<std::string> arguments;
    std::string error;
};

TEST(DriveProgramTests, BadOptionsAreRefusedWithTheUsage) {
    const BadOptions cases[] = {
        {{}, "--data DIR is needed"},
        {{"--data"}, "--data takes a value"},
        {{"--data", "data", "--seed", "seven"}, "--seed takes a number, not 'seven'"},
        {{"--data", "data", "--seed", "-1"}, "--seed takes a number, not '-1'"},
        {{"--data", "data", "--clock", "inf"}, "--clock takes a finite number, not 'inf'"},
        {{"--data", "data", "--content", "no-such-folder"}, "There is no content folder at no-such-folder"},
        {{"--data", "data", "--fast", "1"}, "Unknown option --fast"},
    };
    // One folder serves all the cases, because each start truncates the answers and the log of the
    // one before.
    ScratchFolder folder;
    for (const BadOptions& bad : cases) {
        Script run = RunScript(folder.GetPath(), bad.arguments, "state\n");
        // 2 tells a refusal from a clean end, 0, and from a program that could not be started,
        // 127.
        EXPECT_EQ(run.exitCode, 2) << bad.error;
        EXPECT_NE(run.log.find(bad.error), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("Usage: gridfront-drive --data DIR"), std::string::npos) << run.log;
        // The options are refused before the waiting `state` is answered, and the message goes to
        // the error output, not among the answers.
        EXPECT_TRUE(run.answers.empty());
    }
}

}  // namespace
}  // namespace Testing
