#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

// A coroutine that starts at once and runs on the main thread, resuming from the frame loop when what it waits for
// has come. The game starts most tasks without awaiting them: the `Task` value may be dropped and the coroutine goes
// on. Awaiting a task gives its result or its exception. An exception that nobody awaits is logged once as an error
// when the task ends; a cancellation is not logged.
//
// A task that is a member function of an engine object (a component, a service) keeps that object's memory until it
// ends, because its promise takes the `this` argument. The object may still be destroyed meanwhile: hold it through
// a `Ref` where that matters. Coroutines take their parameters by value; coroutine lambdas with captures are not
// allowed, as the closure dies with the first suspension.
//
// At quit the scheduler destroys every suspended task before the services that tasks point to.
//
// A finished coroutine's memory is kept for the next one of about its size on the same thread, so that the tasks a
// steady frame starts and ends (a flash, a sound) allocate nothing once the game has run for a moment.
namespace Engine {

class TaskScheduler;

namespace Detail {

struct PromiseBase {
    PromiseBase();
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // The coroutine's frame, from the thread's kept frames when one of its size class is free.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    template <class Self, class... Args>
    void KeepAlive(Self& self) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) _keepAlive = self.weak_from_this().lock();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    void AddRef() { ++_refs; }
    // Frees the coroutine when the last owner lets go: the running coroutine, a `Task` value or the scheduler's pin.
    void Release();
    void Finish() noexcept;
    void RethrowIfFailed() {
        _observed = true;
        if (_exception) std::rethrow_exception(_exception);
    }
    virtual std::coroutine_handle<> GetHandle() = 0;

    std::coroutine_handle<> _continuation;
    std::exception_ptr _exception;
    std::shared_ptr<Object> _keepAlive;
    int _refs = 1;  // the running coroutine holds one until it finishes
    bool _done = false;
    bool _observed = false;
    bool _running = true;
    PromiseBase* _previous = nullptr;  // the scheduler's list of living tasks
    PromiseBase* _next = nullptr;
    TaskScheduler* _scheduler = nullptr;
};

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        PromiseBase& promise = handle.promise();
        std::coroutine_handle<> next = promise._continuation ? promise._continuation : std::noop_coroutine();
        promise.Finish();  // may free the coroutine: touch nothing of it after this
        return next;
    }
    void await_resume() noexcept {}
};

template <class T>
struct ResultHolder {
    std::optional<T> _result;
    template <class U>
    void return_value(U&& value) {
        _result.emplace(std::forward<U>(value));
    }
};

template <>
struct ResultHolder<void> {
    void return_void() {}
};

}  // namespace Detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseBase, Detail::ResultHolder<T> {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            KeepAlive(self);
        }
        Task get_return_object() { return Task(this); }
        Detail::FinalAwaiter final_suspend() noexcept { return {}; }
        std::coroutine_handle<> GetHandle() override {
            return std::coroutine_handle<promise_type>::from_promise(*this);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _promise = std::exchange(other._promise, nullptr);
        }
        return *this;
    }
    ~Task() { Reset(); }

    [[nodiscard]] bool IsValid() const { return _promise != nullptr; }
    [[nodiscard]] bool IsDone() const { return _promise && _promise->_done; }
    [[nodiscard]] bool IsFaulted() const { return _promise && _promise->_done && _promise->_exception; }

    // The result of a finished task; throws its exception, or `InvalidOperationError` while it runs.
    decltype(auto) GetResult() {
        if (!IsDone()) throw InvalidOperationError("The task has not finished");
        _promise->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return std::move(*_promise->_result);
    }

    auto operator co_await() & noexcept { return Awaiter{_promise}; }
    auto operator co_await() && noexcept { return Awaiter{_promise}; }

private:
    explicit Task(promise_type* promise) : _promise(promise) { _promise->AddRef(); }

    void Reset() {
        if (_promise) std::exchange(_promise, nullptr)->Release();
    }

    struct Awaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return !promise || promise->_done; }
        void await_suspend(std::coroutine_handle<> awaiting) {
            if (promise->_continuation) throw InvalidOperationError("A task can be awaited by one caller only");
            promise->_continuation = awaiting;
        }
        T await_resume() {
            if (!promise) throw InvalidOperationError("An empty task was awaited");
            promise->RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) return std::move(*promise->_result);
        }
    };

    promise_type* _promise = nullptr;
};

}  // namespace Engine
