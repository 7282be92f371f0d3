#pragma once

#include <string>

// The lines of commands that gridfront-drive reads, from a file descriptor (standard input), up to its end or to
// SIGINT or SIGTERM, after which the driver quits cleanly, as the game does on those signals.
//
// The signals are blocked in the thread that makes this, and so in every thread it starts afterwards (the shots'
// graphics start some), and read from a descriptor of their own beside the input: whichever thread the system would
// have chosen, the reading loop hears them. Make it before any other thread exists.
namespace Testing {

class CommandInput {
public:
    explicit CommandInput(int descriptor);
    ~CommandInput();
    CommandInput(const CommandInput&) = delete;
    CommandInput& operator=(const CommandInput&) = delete;

    // The next line, without its end; false at the end of the input, once a signal came, or when the input fails.
    bool ReadLine(std::string& line);
    [[nodiscard]] bool WasSignalled() const { return _signalled; }

private:
    // Waits for more of the input; false when there is no more to wait for.
    bool Fill();

    int _input;
    int _signals = -1;
    std::string _buffer;
    bool _ended = false;
    bool _signalled = false;
};

}  // namespace Testing
