#pragma once
// The program's one source of random numbers. It is seeded from the system at
// start; a test fixes the seed to make draws repeatable.
#include <cstddef>
#include <cstdint>
#include <random>

namespace Platform::Device {

class Random {
public:
    /// Seeded from the system.
    Random();
    explicit Random(uint64_t seed) : engine_(seed) {}

    /// The program's source.
    static Random& Main();

    void Seed(uint64_t seed) { engine_.seed(seed); }

    /// A whole number from `low` to `high`, both included. Fails with std::invalid_argument when low > high.
    int64_t Between(int64_t low, int64_t high);
    /// An index below `count`. Fails with std::invalid_argument when count is 0.
    size_t Index(size_t count);
    /// A number from 0 up to, not including, 1.
    double Unit();

private:
    std::mt19937_64 engine_;
};

}  // namespace Platform::Device
