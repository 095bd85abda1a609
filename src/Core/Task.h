#pragma once
// Tasks: coroutines that start at once and run to their first real wait.
//
// A Task owns its coroutine frame. Destroying a Task that has not finished
// destroys the frame, and with it whatever the frame was waiting on (a
// Clock::Delay, a nested Task, a Future), so a cancelled task never runs
// again. An Owner keeps fire-and-forget tasks and cancels them when it is
// destroyed. An error that nobody awaits is logged.
//
// Do not destroy the Owner of a task from inside that task; defer it to the
// end of the frame.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Log.h"

namespace Core {

class Owner;
template <class T = void>
class Task;

namespace detail {

std::string DescribeError(const std::exception_ptr& error);

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Owner* owner = nullptr;
    bool done = false;
    bool errorSeen = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            return Finish(handle.promise(), handle);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    static std::coroutine_handle<> Finish(PromiseBase& promise, std::coroutine_handle<> handle) noexcept;
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return handle_ && handle_.promise().done; }
    bool Failed() const { return Done() && handle_.promise().error; }

    /// Cancels the task if it is still running.
    void Reset() {
        if (!handle_) return;
        auto& promise = handle_.promise();
        if (promise.done && promise.error && !promise.errorSeen) {
            Log::Error("unhandled task error: " + detail::DescribeError(promise.error));
        }
        std::exchange(handle_, {}).destroy();
    }

    auto operator co_await() && noexcept { return Awaiter{handle_}; }
    auto operator co_await() & noexcept { return Awaiter{handle_}; }

    /// The result of a finished task; rethrows its error.
    decltype(auto) Result() {
        auto& promise = handle_.promise();
        promise.errorSeen = true;
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

private:
    friend class Owner;
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.promise().done; }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle.promise().continuation = awaiting; }
        decltype(auto) await_resume() {
            auto& promise = handle.promise();
            promise.errorSeen = true;
            if (promise.error) std::rethrow_exception(promise.error);
            if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
        }
    };
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

/// Keeps fire-and-forget tasks alive until they finish, and cancels the rest when destroyed.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { CancelAll(); }

    template <class T>
    void Spawn(Task<T> task) {
        if (!task.handle_) return;
        auto handle = std::exchange(task.handle_, {});
        auto& promise = handle.promise();
        if (promise.done) {
            Finished(promise, handle);
            return;
        }
        promise.owner = this;
        tasks_.push_back({&promise, handle});
    }

    /// Cancels every task still running.
    void CancelAll();
    size_t Pending() const { return tasks_.size(); }

private:
    friend struct detail::PromiseBase;
    struct Entry {
        detail::PromiseBase* promise;
        std::coroutine_handle<> handle;
    };
    void Finished(detail::PromiseBase& promise, std::coroutine_handle<> handle);
    std::vector<Entry> tasks_;
};

/// The writing end of a one-shot result that a coroutine can await through its Future.
/// A Promise dropped without a result fails its Future with BrokenPromise.
struct BrokenPromise : std::runtime_error {
    BrokenPromise() : std::runtime_error("the operation was abandoned") {}
};

template <class T>
class Future;

template <class T>
class Promise {
public:
    Promise() : state_(std::make_shared<State>()) {}
    Promise(Promise&&) noexcept = default;
    Promise& operator=(Promise&& other) noexcept {
        Abandon();
        state_ = std::move(other.state_);
        return *this;
    }
    ~Promise() { Abandon(); }

    Future<T> GetFuture() const { return Future<T>(state_); }
    bool Settled() const { return !state_ || state_->settled(); }

    template <class U = T>
    void Resolve(U&& value) {
        if (Settled()) return;
        state_->result.template emplace<1>(std::forward<U>(value));
        Wake();
    }
    void Resolve() requires std::is_void_v<T> {
        if (Settled()) return;
        state_->result.template emplace<1>();
        Wake();
    }
    void Fail(std::exception_ptr error) {
        if (Settled()) return;
        state_->result.template emplace<2>(std::move(error));
        Wake();
    }

private:
    friend class Future<T>;
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::variant<std::monostate, Value, std::exception_ptr> result;
        std::coroutine_handle<> waiter;
        bool settled() const { return result.index() != 0; }
    };
    void Abandon() {
        if (state_ && !state_->settled()) Fail(std::make_exception_ptr(BrokenPromise()));
    }
    void Wake() {
        if (auto waiter = std::exchange(state_->waiter, {})) waiter.resume();
    }
    std::shared_ptr<State> state_;
};

template <class T>
class Future {
public:
    using State = typename Promise<T>::State;
    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool Ready() const { return state_->settled(); }

    auto operator co_await() {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool waiting = false;
            Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}
            Awaiter(Awaiter&& other) noexcept : state(std::move(other.state)), waiting(other.waiting) {
                other.waiting = false;
            }
            ~Awaiter() {
                if (waiting && state) state->waiter = {};
            }
            bool await_ready() const noexcept { return state->settled(); }
            void await_suspend(std::coroutine_handle<> handle) {
                state->waiter = handle;
                waiting = true;
            }
            T await_resume() {
                waiting = false;
                if (state->result.index() == 2) std::rethrow_exception(std::get<2>(state->result));
                if constexpr (!std::is_void_v<T>) return std::move(std::get<1>(state->result));
            }
        };
        return Awaiter(state_);
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace Core
