/*
 * Ends tasks: a finished one either resumes the coroutine awaiting it or is logged and destroyed
 * by its Owner, and CancelAll destroys those still suspended.
 */
#include "Core/Task.h"

#include <algorithm>

namespace Core {
namespace detail {

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// A task with neither awaiter nor owner stays suspended at its end, so its Task can still read the
// result and destroy the frame.
std::coroutine_handle<> PromiseBase::Finish(PromiseBase& promise, std::coroutine_handle<> handle) noexcept {
    promise.done = true;
    if (promise.continuation) return promise.continuation;
    if (promise.owner) promise.owner->Finished(promise, handle);
    return std::noop_coroutine();
}

}  // namespace detail

void Owner::Finished(detail::PromiseBase& promise, std::coroutine_handle<> handle) {
    // The error lives in the promise, inside the frame, so it is logged before destroy.
    if (promise.error) Log::Error("unhandled task error: " + detail::DescribeError(promise.error));
    std::erase_if(tasks_, [&](const Entry& entry) { return entry.promise == &promise; });
    handle.destroy();
}

void Owner::CancelAll() {
    // Destroying a frame may cancel other tasks of this owner; take the list first.
    while (!tasks_.empty()) {
        auto tasks = std::move(tasks_);
        tasks_.clear();
        // Newest first. A task spawned by a destructor here lands in the emptied tasks_ and goes
        // in the next pass.
        for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) {
            it->promise->owner = nullptr;
            it->handle.destroy();
        }
    }
}

}  // namespace Core
