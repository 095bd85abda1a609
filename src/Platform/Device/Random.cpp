#include "Platform/Device/Random.h"

#include <cmath>
#include <stdexcept>

namespace Platform::Device {

Random::Random() {
    std::random_device device;
    engine_.seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

Random& Random::Main() {
    static Random random;
    return random;
}

int64_t Random::Between(int64_t low, int64_t high) {
    if (low > high) throw std::invalid_argument("an empty range of random numbers");
    return std::uniform_int_distribution<int64_t>(low, high)(engine_);
}

size_t Random::Index(size_t count) {
    if (count == 0) throw std::invalid_argument("a random index into nothing");
    return std::uniform_int_distribution<size_t>(0, count - 1)(engine_);
}

double Random::Unit() {
    const double value = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    // Rounding can land a draw on the upper bound itself.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

}  // namespace Platform::Device
