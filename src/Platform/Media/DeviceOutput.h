#pragma once
// The sound device as a mixer output, through QAudioSink. The device pulls what
// the mixer wrote, from a short queue; when the clock runs ahead of the device
// the oldest sound is dropped, when it falls behind the device hears silence.
// A device that fails or goes away is let go and the mix is dropped; a new
// default device that takes the same format is picked up again.
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Media/Mixer.h"

namespace Platform::Media {

/// What the device reads from: the newest `capacity` bytes written, and silence
/// where the mixer has not caught up. The device may read from another thread.
class SoundQueue : public QIODevice {
public:
    explicit SoundQueue(size_t capacity);
    /// Appends `size` bytes, dropping the oldest beyond the capacity.
    void Push(const char* data, size_t size);
    /// Bytes waiting.
    size_t Size() const;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    /// Always fills `size` bytes: what waits, then zeros.
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex mutex_;
    std::vector<char> ring_;
    size_t head_ = 0;
    size_t size_ = 0;
};

class DeviceOutput : public AudioOutput {
public:
    /// None when there is no sound device. Needs a Qt application; main thread.
    static std::unique_ptr<DeviceOutput> Open();
    ~DeviceOutput() override;

    AudioFormat Format() const override;
    void Write(const float* samples, size_t frames) override;
    bool Playing() const { return sink_ != nullptr; }

private:
    explicit DeviceOutput(QAudioFormat format);
    bool Start(const QAudioDevice& device);
    void Drop();

    QAudioFormat format_;
    std::unique_ptr<SoundQueue> queue_;
    std::unique_ptr<QMediaDevices> devices_;
    QAudioSink* sink_ = nullptr;  // deleted later, since it may be dropped from its own signal
    std::vector<char> converted_;
};

}  // namespace Platform::Media
