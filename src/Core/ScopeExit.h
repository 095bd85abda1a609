#pragma once
// Runs an action when a scope ends, however it ends.
#include <utility>

namespace Core {

/// Calls its action once when it goes out of scope: at a return, a co_return, an
/// exception, or when the coroutine frame that holds it is destroyed unfinished. It
/// neither copies nor moves, so the action runs exactly once. The action must not throw.
///
///     busy_ = true;
///     Core::ScopeExit idle{[this] { busy_ = false; }};
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }

    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
};

}  // namespace Core
