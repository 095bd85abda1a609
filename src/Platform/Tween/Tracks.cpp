// The kinds of track: numbers, vectors, rotations, shakes and typed text.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Core/Utf8.h"
#include "Platform/Tween/Track.h"

namespace Platform::Tween {

namespace {

double Lerp(double from, double to, double t) { return from + (to - from) * t; }

Vector3 Lerp(const Vector3& from, const Vector3& to, double t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

class FloatTrack : public TrackBody {
public:
    FloatTrack(FloatGetter get, FloatSetter set, double to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin(PlayContext&) override { from_ = get_(); }
    void Apply(double progress) override { set_(progress >= 1 ? to_ : Lerp(from_, to_, Ease(progress))); }

private:
    FloatGetter get_;
    FloatSetter set_;
    double from_ = 0;
    double to_;
};

class VectorTrack : public TrackBody {
public:
    VectorTrack(VectorGetter get, VectorSetter set, Vector3 to, bool shortestTurn)
        : get_(std::move(get)), set_(std::move(set)), to_(to), shortestTurn_(shortestTurn) {}

    void Begin(PlayContext&) override {
        from_ = get_();
        if (shortestTurn_) {
            // Arrive at the same angle as `to`, by the nearer way round.
            auto near = [](double from, double to) {
                double turn = std::remainder(to - from, 360.0);
                return from + turn;
            };
            end_ = {near(from_.x, to_.x), near(from_.y, to_.y), near(from_.z, to_.z)};
        } else {
            end_ = to_;
        }
    }
    // The end is exactly the angle asked for, whichever way round it was reached.
    void Apply(double progress) override { set_(progress >= 1 ? to_ : Lerp(from_, end_, Ease(progress))); }

private:
    VectorGetter get_;
    VectorSetter set_;
    Vector3 to_;
    bool shortestTurn_;
    Vector3 from_;
    Vector3 end_;
};

// A shake is a run of random offsets around the origin, each turned roughly
// opposite to the one before, walked through linearly and shrinking towards
// the end when it fades out. It starts and ends at the origin.
class ShakeTrack : public TrackBody {
public:
    ShakeTrack(VectorGetter get, VectorSetter set, ShakeSettings settings, double duration)
        : get_(std::move(get)), set_(std::move(set)), settings_(settings), duration_(duration) {}

    void Begin(PlayContext& context) override {
        origin_ = get_();
        int shakes = std::max(1, static_cast<int>(std::lround(settings_.vibrato * duration_)));
        double spread = std::clamp(settings_.randomness, 0.0, 180.0);
        std::uniform_real_distribution<double> turn(-spread, spread);
        std::uniform_real_distribution<double> start(0, 360);
        offsets_.assign(1, Vector3{});
        double angle = start(context.random);
        for (int i = 0; i < shakes; ++i) {
            double size = settings_.fadeOut ? 1.0 - static_cast<double>(i) / shakes : 1.0;
            double radians = angle * std::numbers::pi / 180;
            offsets_.push_back({std::cos(radians) * settings_.strength.x * size,
                                std::sin(radians) * settings_.strength.y * size,
                                std::sin(radians) * settings_.strength.z * size});
            angle += 180 + turn(context.random);
        }
        offsets_.push_back(Vector3{});
    }

    void Apply(double progress) override {
        if (progress >= 1) {
            set_(origin_);
            return;
        }
        double at = Ease(progress) * static_cast<double>(offsets_.size() - 1);
        size_t segment = std::min(static_cast<size_t>(at), offsets_.size() - 2);
        Vector3 offset = Lerp(offsets_[segment], offsets_[segment + 1], at - static_cast<double>(segment));
        set_({origin_.x + offset.x, origin_.y + offset.y, origin_.z + offset.z});
    }

private:
    VectorGetter get_;
    VectorSetter set_;
    ShakeSettings settings_;
    double duration_;
    Vector3 origin_;
    std::vector<Vector3> offsets_;
};

// The length of a tag starting at `at` ("<b>", "</b>", "<color=#fff>"), or 0
// when the "<" there starts no tag.
size_t TagLength(std::string_view text, size_t at) {
    size_t name = at + 1;
    if (name < text.size() && text[name] == '/') ++name;
    if (name >= text.size() || !std::isalpha(static_cast<unsigned char>(text[name]))) return 0;
    size_t close = text.find_first_of("<>", name);
    if (close == std::string_view::npos || text[close] != '>') return 0;
    return close + 1 - at;
}

class TypeTrack : public TrackBody {
public:
    TypeTrack(TextSetter set, std::string text, Markup markup)
        : set_(std::move(set)), text_(std::move(text)), markup_(markup) {}

    void Begin(PlayContext&) override {
        // ends_[i] is how many bytes show once i + 1 characters are typed. A
        // tag goes out with the character after it; tags after the last
        // character go out with that one.
        ends_.clear();
        std::string_view text = text_;
        for (size_t at = 0; at < text.size();) {
            if (markup_ == Markup::KeepTags && text[at] == '<') {
                if (size_t tag = TagLength(text, at)) {
                    at += tag;
                    continue;
                }
            }
            at += Core::Utf8::CharLength(text, at);
            ends_.push_back(at);
        }
        if (!ends_.empty()) ends_.back() = text.size();
    }

    void Apply(double progress) override {
        size_t count = progress >= 1
                           ? ends_.size()
                           : static_cast<size_t>(std::floor(Ease(progress) * static_cast<double>(ends_.size())));
        size_t bytes = count == 0 ? 0 : ends_[count - 1];
        if (bytes == shown_) return;
        shown_ = bytes;
        set_(text_.substr(0, bytes));
    }

private:
    TextSetter set_;
    std::string text_;
    Markup markup_;
    std::vector<size_t> ends_;
    size_t shown_ = SIZE_MAX;
};

}  // namespace

Track To(Target target, FloatGetter get, FloatSetter set, double to, double duration) {
    return Track(target, duration, std::make_unique<FloatTrack>(std::move(get), std::move(set), to));
}

Track To(Target target, VectorGetter get, VectorSetter set, Vector3 to, double duration) {
    return Track(target, duration, std::make_unique<VectorTrack>(std::move(get), std::move(set), to, false));
}

Track Rotate(Target target, VectorGetter get, VectorSetter set, Vector3 to, double duration) {
    return Track(target, duration, std::make_unique<VectorTrack>(std::move(get), std::move(set), to, true));
}

Track Shake(Target target, VectorGetter get, VectorSetter set, ShakeSettings settings, double duration) {
    return Track(target, duration, std::make_unique<ShakeTrack>(std::move(get), std::move(set), settings, duration));
}

Track Type(Target target, TextSetter set, std::string text, double duration, Markup markup) {
    return Track(target, duration, std::make_unique<TypeTrack>(std::move(set), std::move(text), markup));
}

}  // namespace Platform::Tween
