#pragma once
// The one instance of a screen class that code without a reference to it reaches.

namespace Launcher::Shared {

/// The place of the instance of T that the family reaches by class (the managers, the
/// store page, the login and reset screens): empty until an instance claims or takes
/// it, and empty again when the holder releases it as it goes. It does not own the
/// instance. Main thread only.
template <class T>
class Held {
public:
    static T* Get() { return held_; }
    /// Takes the place for `self` when it is empty.
    static void Claim(T* self) {
        if (!held_) held_ = self;
    }
    /// Takes the place for `self`, from whichever instance held it.
    static void Take(T* self) { held_ = self; }
    /// Empties the place when `self` holds it.
    static void Release(T* self) {
        if (held_ == self) held_ = nullptr;
    }

private:
    static inline T* held_ = nullptr;
};

}  // namespace Launcher::Shared
