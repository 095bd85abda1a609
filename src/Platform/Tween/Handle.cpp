/*
 * Forwards each call to a timeline held through a shared Owner, or does nothing when the handle is
 * empty. The building calls return the handle itself so that they can be chained. Copies of a
 * handle share one Owner, whose destructor ends the timeline.
 */
#include "Platform/Tween/Handle.h"

#include "Platform/Tween/Timeline.h"

namespace Platform::Tween {

// Shared by every copy of a handle; the last copy to go kills the timeline.
struct Handle::Owner {
    explicit Owner(std::shared_ptr<Timeline> t) : timeline(std::move(t)) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    // Dropping the pointer would not be enough: the service holds its own reference to the
    // timeline and would go on playing it. The Owner cannot be copied, so this runs once per
    // timeline, after the last handle has gone.
    ~Owner() { timeline->Kill(); }
    const std::shared_ptr<Timeline> timeline;
};

Handle::Handle(std::shared_ptr<Timeline> timeline) : owner_(std::make_shared<Owner>(std::move(timeline))) {}

Handle& Handle::Append(Track track) {
    if (owner_) owner_->timeline->Append(std::move(track), false);
    return *this;
}

Handle& Handle::Join(Track track) {
    // Append and Join differ only in this flag: true starts the track together with the one
    // appended before it.
    if (owner_) owner_->timeline->Append(std::move(track), true);
    return *this;
}

Handle& Handle::AppendInterval(double seconds) {
    if (owner_) owner_->timeline->AppendInterval(seconds);
    return *this;
}

Handle& Handle::AppendCallback(std::function<void()> action) {
    if (owner_) owner_->timeline->AppendCallback(std::move(action));
    return *this;
}

Handle& Handle::SetDelay(double seconds) {
    if (owner_) owner_->timeline->SetDelay(seconds);
    return *this;
}

Handle& Handle::SetLoops(int loops, LoopMode mode) {
    if (owner_) owner_->timeline->SetLoops(loops, mode);
    return *this;
}

Handle& Handle::OnStart(std::function<void()> callback) {
    if (owner_) owner_->timeline->OnStart(std::move(callback));
    return *this;
}

Handle& Handle::OnComplete(std::function<void()> callback) {
    if (owner_) owner_->timeline->OnComplete(std::move(callback));
    return *this;
}

Handle& Handle::SetTarget(Target target) {
    if (owner_) owner_->timeline->AddTarget(target);
    return *this;
}

void Handle::Complete() {
    if (owner_) owner_->timeline->Complete();
}

void Handle::Kill() {
    if (owner_) owner_->timeline->Kill();
}

void Handle::Restart() {
    if (owner_) owner_->timeline->Restart();
}

bool Handle::IsActive() const { return owner_ && owner_->timeline->IsActive(); }
bool Handle::IsComplete() const { return owner_ && owner_->timeline->IsComplete(); }

}  // namespace Platform::Tween
