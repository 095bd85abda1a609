#pragma once
// Signals with scoped connections. A Connection disconnects when destroyed, so
// a listener that owns its connections can never be called after it is gone.
// Emitting is safe while handlers connect or disconnect.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Core {

/// Keeps a handler connected for as long as it lives. Move-only.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
    }
    bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (auto& slot : slots_->list) slot->alive = false;
        slots_->owner = nullptr;
    }

    [[nodiscard]] Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        slots_->list.push_back(slot);
        std::weak_ptr<Slots> weakSlots = slots_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Connection([weakSlots, weakSlot] {
            auto list = weakSlots.lock();
            auto dead = weakSlot.lock();
            if (!list || !dead) return;
            dead->alive = false;
            std::erase(list->list, dead);
        });
    }

    /// Calls every handler connected before the call and still connected when its turn comes.
    void Emit(Args... args) const {
        auto snapshot = slots_->list;
        for (const auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }

    bool HasHandlers() const { return !slots_->list.empty(); }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    struct Slots {
        std::vector<std::shared_ptr<Slot>> list;
        Signal* owner = nullptr;
    };
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace Core
