/*
 * Turns raw reads from a descriptor into whole lines, and lets SIGINT or SIGTERM break off the
 * wait. ReadLine serves what is buffered and calls Fill only when no line end is left in it.
 */
#include "support/driver/CommandInput.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fmt/format.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "engine/core/Errors.h"

namespace Testing {
namespace {

constexpr size_t ReadSize = 4096;

}  // namespace

CommandInput::CommandInput(int descriptor) : _input(descriptor) {
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    // Blocking comes first: a signal left unblocked would take its usual action instead of waiting
    // to be read from the descriptor.
    if (pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr) != 0 ||
        (_signals = signalfd(-1, &quitSignals, SFD_CLOEXEC)) < 0) {
        throw Engine::InvalidOperationError(fmt::format("The quit signals cannot be heard: {}", std::strerror(errno)));
    }
}

CommandInput::~CommandInput() {
    if (_signals >= 0) close(_signals);
}

bool CommandInput::ReadLine(std::string& line) {
    while (true) {
        if (_signalled) return false;
        size_t end = _buffer.find('\n');
        if (end != std::string::npos) {
            // With "tap 1 2\nqu" buffered, the line is "tap 1 2" and "qu" stays for the next read.
            line.assign(_buffer, 0, end);
            _buffer.erase(0, end + 1);
            return true;
        }
        if (_ended || !Fill()) {
            // The last line may have no end of its own.
            if (_signalled || _buffer.empty()) return false;
            line = std::move(_buffer);
            _buffer.clear();
            return true;
        }
    }
}

bool CommandInput::Fill() {
    std::array<pollfd, 2> waits{pollfd{.fd = _signals, .events = POLLIN}, pollfd{.fd = _input, .events = POLLIN}};
    while (poll(waits.data(), waits.size(), -1) < 0) {
        if (errno != EINTR) {
            _ended = true;
            return false;
        }
    }
    // Looked at before the input, so a signal wins over commands that arrive with it.
    if (waits[0].revents & POLLIN) {
        signalfd_siginfo signal{};
        (void)read(_signals, &signal, sizeof signal);
        _signalled = true;
        return false;
    }
    std::array<char, ReadSize> bytes;
    ssize_t count;
    while ((count = read(_input, bytes.data(), bytes.size())) < 0 && errno == EINTR) {
    }
    // A closed pipe also ends the poll, and the read then gives 0: the end of the input.
    if (count <= 0) {
        _ended = true;
        return false;
    }
    _buffer.append(bytes.data(), static_cast<size_t>(count));
    return true;
}

}  // namespace Testing
