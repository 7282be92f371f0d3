#pragma once

#include <memory>

#include "engine/core/Errors.h"

// Cancellation of waits. A source hands out tokens; once it is cancelled, every wait that holds one of its tokens
// ends at its next check with `OperationCanceledError`, which ends the task quietly. A default token never cancels.
namespace Engine {

class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCancellationRequested() const { return _cancelled && *_cancelled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}
    std::shared_ptr<const bool> _cancelled;
};

class CancellationSource {
public:
    CancellationSource() : _cancelled(std::make_shared<bool>(false)) {}
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    CancellationSource(CancellationSource&&) = default;
    CancellationSource& operator=(CancellationSource&&) = default;
    // A source that goes away cancels what it handed out, as its owner is gone.
    ~CancellationSource() { Cancel(); }

    void Cancel() {
        if (_cancelled) *_cancelled = true;
    }
    [[nodiscard]] bool IsCancellationRequested() const { return _cancelled && *_cancelled; }
    [[nodiscard]] CancellationToken GetToken() const { return CancellationToken(_cancelled); }

private:
    std::shared_ptr<bool> _cancelled;
};

}  // namespace Engine
