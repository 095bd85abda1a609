// The queue between the mixer and the sound device: order kept across the
// ring's wrap, the oldest dropped when full, silence when it runs dry.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Media/DeviceOutput.h"

namespace Platform::Media {
namespace {

std::string ReadOut(SoundQueue& queue, size_t size) {
    std::string out(size, '?');
    EXPECT_EQ(queue.read(out.data(), qint64(size)), qint64(size));
    return out;
}

TEST(SoundQueues, KeepOrderAcrossTheWrapDropTheOldestAndFillWithSilence) {
    SoundQueue queue(8);
    queue.Push("abcde", 5);
    EXPECT_EQ(ReadOut(queue, 3), "abc");
    queue.Push("fghij", 5);  // wraps: de fghij
    EXPECT_EQ(queue.Size(), 7u);
    EXPECT_EQ(ReadOut(queue, 7), "defghij");

    queue.Push("123456", 6);
    queue.Push("789", 3);  // over by one: the oldest byte goes
    EXPECT_EQ(ReadOut(queue, 8), "23456789");

    queue.Push("0123456789AB", 12);  // more than fits: only the newest stay
    EXPECT_EQ(ReadOut(queue, 8), "456789AB");

    queue.Push("xy", 2);
    EXPECT_EQ(ReadOut(queue, 5), std::string("xy\0\0\0", 5));
    EXPECT_EQ(queue.Size(), 0u);
}

}  // namespace
}  // namespace Platform::Media
