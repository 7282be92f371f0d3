#pragma once

#include <stdexcept>

// The kinds of failure that callers and tests tell apart.
namespace Engine {

struct ArgumentOutOfRangeError : std::out_of_range {
    using out_of_range::out_of_range;
};

struct MissingKeyError : std::out_of_range {
    using out_of_range::out_of_range;
};

struct InvalidOperationError : std::logic_error {
    using logic_error::logic_error;
};

struct NotImplementedError : std::logic_error {
    using logic_error::logic_error;
};

// Text or bytes that do not have the form they should.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

// A scene, template or settings file is missing or wrong. The message names the file, the object and the field.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The data folder or a file in it cannot be used.
struct StorageError : std::runtime_error {
    using runtime_error::runtime_error;
};

// A `Ref` was used while empty, or after its target was destroyed.
struct DeadReferenceError : std::logic_error {
    using logic_error::logic_error;
};

}  // namespace Engine

namespace Engine {

// A task's wait was cancelled through its token. It ends the task quietly: it is not logged as a fault.
struct OperationCanceledError : std::runtime_error {
    OperationCanceledError() : runtime_error("The operation was cancelled") {}
};

}  // namespace Engine
