#include "Platform/Scene/FrameLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "Core/Clock.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"

namespace Platform::Scene {

namespace {
// A frame that comes late (a stall, a debugger) counts as at most this long,
// so timers and tweens do not leap.
constexpr double kLongestFrame = 0.25;
// While timers wait, a frame at least this often keeps the clock near wall time, since a
// timer set between frames counts from the last one.
constexpr double kLongestSleep = 1.0;

/// Sees each event of the main thread before its receiver does.
class EventWatch : public QObject {
public:
    EventWatch(QObject* parent, std::function<void()> seen) : QObject(parent), seen_(std::move(seen)) {}
    bool eventFilter(QObject*, QEvent*) override {
        seen_();
        return false;
    }

private:
    std::function<void()> seen_;
};

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

FrameLoop& FrameLoop::Main() {
    static FrameLoop loop;
    return loop;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = std::clamp(framesPerSecond, 1, 1000);
    if (timer_ && !sleeping_) timer_->setInterval(1000 / targetFrameRate_);
}

void FrameLoop::Start() {
    if (running_ || !QCoreApplication::instance()) return;
    running_ = true;
    if (!timer_) {
        // Parented to the application so that it goes with it, before this static does.
        timer_ = new QTimer(QCoreApplication::instance());
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { OnTimer(); });
        QCoreApplication::instance()->installEventFilter(new EventWatch(timer_, [this] {
            if (sleeping_) CatchUp();
        }));
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            // Each pass of the event loop starts with one of these, waiting or not.
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, timer_, [this] { Wake(); });
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, timer_, [this] { Wake(); });
        }
    }
    timer_->setInterval(1000 / targetFrameRate_);
    Wake();
}

void FrameLoop::Stop() {
    running_ = false;
    sleeping_ = false;
    if (timer_) timer_->stop();
}

bool FrameLoop::Ticking() const { return timer_ && timer_->isActive() && !sleeping_; }

void FrameLoop::Wake() {
    if (!running_ || !timer_ || Ticking()) return;
    if (NeedsFrameNow()) {
        if (sleeping_) {
            // Woken early: the first frame steps the clock by the time slept so far.
            sleeping_ = false;
            longestStep_ = std::max(kLongestFrame, sleepSeconds_);
        } else {
            lastTickNs_ = NowNs();
        }
        timer_->start(1000 / targetFrameRate_);
        return;
    }
    const double due = Core::Clock::Main().UntilNextDue();
    if (due < 0) {
        // The timers it slept for were cancelled.
        if (sleeping_) timer_->stop();
        sleeping_ = false;
        return;
    }
    if (!sleeping_) {
        lastTickNs_ = NowNs();
        SleepFor(due);
    } else if (due < sleepSeconds_ - 0.001) {
        SleepFor(due);  // a timer that falls due sooner came in
    }
}

void FrameLoop::SleepFor(double seconds) {
    sleeping_ = true;
    sleepSeconds_ = std::min(seconds, kLongestSleep);
    const double left = sleepSeconds_ - double(NowNs() - lastTickNs_) / 1e9;
    timer_->start(std::max(1, int(std::ceil(left * 1000))));
}

void FrameLoop::CatchUp() {
    const int64_t now = NowNs();
    const double before = Core::Clock::Main().Now();
    Core::Clock::Main().Advance(double(now - lastTickNs_) / 1e9);
    const double moved = Core::Clock::Main().Now() - before;
    if (moved <= 0) return;
    lastTickNs_ += int64_t(moved * 1e9);
    sleepSeconds_ = std::max(0.0, sleepSeconds_ - moved);
}

void FrameLoop::OnTimer() {
    const int64_t now = NowNs();
    double seconds = std::min(std::exchange(longestStep_, kLongestFrame), double(now - lastTickNs_) / 1e9);
    if (std::exchange(sleeping_, false)) {
        // The clock reaches the timer it slept for, however early the wake-up came, and
        // does not leap much beyond it however late.
        seconds = std::clamp(double(now - lastTickNs_) / 1e9, sleepSeconds_, sleepSeconds_ + kLongestFrame);
    }
    lastTickNs_ = now;
    Tick(seconds);
    if (!timer_) return;
    if (NeedsFrameNow()) {
        if (timer_->interval() != 1000 / targetFrameRate_) timer_->start(1000 / targetFrameRate_);
    } else if (const double due = Core::Clock::Main().UntilNextDue(); due >= 0) {
        SleepFor(due);
    } else {
        timer_->stop();
    }
}

bool FrameLoop::HasWork() const { return NeedsFrameNow() || Core::Clock::Main().PendingCount() > 0; }

bool FrameLoop::NeedsFrameNow() const {
    if (requested_ || Core::Clock::Main().UntilNextDue() == 0) return true;
    if (!doomedNodes_.empty() || !doomedComponents_.empty()) return true;
    for (auto* component : components_) {
        if (component && (component->StartDue() ||
                          (component->ActiveAndEnabled() && component->Updating() && component->WantsFrames()))) {
            return true;
        }
    }
    for (const auto& check : *checks_) {
        if ((*check)()) return true;
    }
    return false;
}

Core::Connection FrameLoop::AddWorkCheck(std::function<bool()> check) {
    auto entry = std::make_shared<std::function<bool()>>(std::move(check));
    checks_->push_back(entry);
    std::weak_ptr<std::vector<std::shared_ptr<std::function<bool()>>>> list = checks_;
    return Core::Connection([list, entry] {
        if (auto checks = list.lock()) std::erase(*checks, entry);
    });
}

void FrameLoop::Register(Component* component) {
    if (component->loopIndex_ != static_cast<size_t>(-1)) return;
    component->loopIndex_ = components_.size();
    components_.push_back(component);
    ++live_;
}

void FrameLoop::Unregister(Component* component) {
    const size_t index = component->loopIndex_;
    if (index >= components_.size() || components_[index] != component) return;
    components_[index] = nullptr;
    component->loopIndex_ = static_cast<size_t>(-1);
    --live_;
}

void FrameLoop::DestroyAtEndOfFrame(Node* node) { doomedNodes_.emplace_back(node); }

void FrameLoop::DestroyAtEndOfFrame(Node* node, Component* component) {
    doomedComponents_.push_back({node, component});
}

void FrameLoop::Tick(double seconds) {
    if (inTick_) return;
    inTick_ = true;
    ++frames_;
    requested_ = false;
    frameStarted_.Emit();

    // Components added during a pass wait for the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (auto* component = components_[i]; component && component->StartDue()) component->RunStart();
    }
    for (size_t i = 0; i < count; ++i) {
        auto* component = components_[i];
        if (component && component->ActiveAndEnabled() && component->Updating() && component->started_) {
            component->RunUpdate();
        }
    }

    Core::Clock::Main().Step(seconds);
    FlushDestruction();

    if (live_ < components_.size()) {
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->loopIndex_ = i;
    }
    frameEnded_.Emit();
    inTick_ = false;
}

void FrameLoop::FlushDestruction() {
    // Destroy hooks may destroy more; keep going until nothing is left.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        auto components = std::exchange(doomedComponents_, {});
        for (auto& doomed : components) {
            Node* node = doomed.node;
            if (!node) continue;  // went with its object
            auto found = std::find_if(node->components.begin(), node->components.end(),
                                      [&](const auto& owned) { return owned.get() == doomed.component; });
            if (found == node->components.end()) continue;
            doomed.component->Sync();
            doomed.component->RunDestroy();
            // Find it again: the hooks may have changed the list.
            std::erase_if(node->components, [&](const auto& owned) { return owned.get() == doomed.component; });
        }
        auto nodes = std::exchange(doomedNodes_, {});
        for (auto& doomed : nodes) {
            if (!doomed) continue;  // went with an ancestor
            doomed->TearDown();
            delete doomed.data();
        }
    }
}

}  // namespace Platform::Scene
