#pragma once
// Sound files made in memory for the audio tests.
#include <cstdint>
#include <cstring>
#include <string>

namespace Testing {

/// A mono 16-bit WAV file at `rate` of `seconds` of the sample value 0.5.
inline std::string Wav(int rate, double seconds) {
    const auto frames = size_t(rate * seconds);
    std::string data(frames * 2, '\0');
    const int16_t half = 16384;
    for (size_t i = 0; i < frames; ++i) std::memcpy(&data[i * 2], &half, 2);
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(uint32_t(36 + data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(uint32_t(rate)) +
           u32(uint32_t(rate * 2)) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

}  // namespace Testing
