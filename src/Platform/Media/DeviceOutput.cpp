/*
 * Passes the mixer's blocks to the sound device through a byte ring that two sides share under a
 * mutex: Write pushes into it and QAudioSink pulls from it by readData. The format is settled once
 * in Open and stays for the life of the output, so a later device is taken only if it supports
 * that same format. sink_ tells whether a device is playing; Start sets it, Drop clears it, and
 * the queue outlives each sink that reads from it.
 */
#include "Platform/Media/DeviceOutput.h"

#include <algorithm>
#include <cstring>

#include "Core/Log.h"

namespace Platform::Media {

namespace {

// About a quarter of a second of sound waits for the device at most.
constexpr double kQueueSeconds = 0.25;

// Float and Int16 are the two sample formats that Write can produce.
bool Usable(const QAudioFormat& format) {
    return (format.sampleFormat() == QAudioFormat::Float || format.sampleFormat() == QAudioFormat::Int16) &&
           format.channelCount() >= 1 && format.channelCount() <= 8 && format.sampleRate() >= 8000 &&
           format.sampleRate() <= 192000;
}

}  // namespace

// Unbuffered: a buffered device would read ahead, and take silence for sound.
SoundQueue::SoundQueue(size_t capacity) : ring_(capacity) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

void SoundQueue::Push(const char* data, size_t size) {
    std::lock_guard lock(mutex_);
    const size_t capacity = ring_.size();
    // A block larger than the ring keeps its newest bytes, the tail end of the data.
    if (size > capacity) {
        data += size - capacity;
        size = capacity;
    }
    // Room is made by moving head_ past the oldest bytes. With a capacity of 10, 8 bytes waiting
    // and 5 coming, 3 are dropped, 5 stay and the ring ends up full.
    if (size_ + size > capacity) {
        const size_t drop = size_ + size - capacity;
        head_ = (head_ + drop) % capacity;
        size_ -= drop;
    }
    size_t tail = (head_ + size_) % capacity;
    for (size_t done = 0; done < size;) {
        // A copy stops at the end of the ring and goes on from its start, so it takes at most two
        // parts.
        const size_t part = std::min(size - done, capacity - tail);
        std::memcpy(ring_.data() + tail, data + done, part);
        done += part;
        tail = (tail + part) % capacity;
    }
    size_ += size;
}

size_t SoundQueue::Size() const {
    std::lock_guard lock(mutex_);
    return size_;
}

qint64 SoundQueue::bytesAvailable() const {
    std::lock_guard lock(mutex_);
    return qint64(size_) + QIODevice::bytesAvailable();
}

qint64 SoundQueue::readData(char* data, qint64 size) {
    std::lock_guard lock(mutex_);
    const size_t capacity = ring_.size();
    const size_t count = std::min(size_t(size), size_);
    for (size_t done = 0; done < count;) {
        const size_t part = std::min(count - done, capacity - head_);
        std::memcpy(data + done, ring_.data() + head_, part);
        done += part;
        head_ = (head_ + part) % capacity;
    }
    size_ -= count;
    // The device is never starved into stopping: what the mixer has not made yet is silence.
    std::memset(data + count, 0, size_t(size) - count);
    return size;
}

std::unique_ptr<DeviceOutput> DeviceOutput::Open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        Core::Log::Info("no sound device: sound is mixed and dropped");
        return nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    // The device's own preferred format is the second choice, and it still has to pass Usable.
    if (!device.isFormatSupported(format)) format = device.preferredFormat();
    if (!Usable(format)) {
        Core::Log::Warning("the sound device takes no format of ours: sound is mixed and dropped");
        return nullptr;
    }
    std::unique_ptr<DeviceOutput> output(new DeviceOutput(format));
    if (!output->Start(device)) return nullptr;
    return output;
}

// The queue holds a whole number of frames, and the added one keeps it from being empty. At 48000
// Hz in stereo floats, 0.25 s is 12000 frames of 8 bytes, so the ring gets 12001 * 8 = 96008
// bytes.
DeviceOutput::DeviceOutput(QAudioFormat format)
    : format_(format),
      queue_(std::make_unique<SoundQueue>(
          size_t(format.bytesForDuration(qint64(kQueueSeconds * 1e6)) / format.bytesPerFrame() + 1) *
          size_t(format.bytesPerFrame()))),
      devices_(std::make_unique<QMediaDevices>()) {
    QObject::connect(devices_.get(), &QMediaDevices::audioOutputsChanged, devices_.get(), [this] {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // A sink that still plays is left alone, even when the default device changes. If Start
        // fails, sink_ is null again and the next change of devices gives another try.
        if (!sink_ && !device.isNull() && device.isFormatSupported(format_)) Start(device);
    });
}

DeviceOutput::~DeviceOutput() {
    // The device watcher goes first, so that no change of devices can start a new sink during the
    // teardown. The sink is deleted here, before the members are destroyed, because it reads from
    // queue_.
    devices_.reset();
    if (sink_) {
        QObject::disconnect(sink_, nullptr, nullptr, nullptr);
        sink_->stop();
        delete std::exchange(sink_, nullptr);
    }
}

bool DeviceOutput::Start(const QAudioDevice& device) {
    sink_ = new QAudioSink(device, format_);
    QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [this](QAudio::State state) {
        // A stop without an error is not taken for a lost device.
        if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) {
            Core::Log::Warning("the sound device went away: sound is mixed and dropped");
            Drop();
        }
    });
    sink_->start(queue_.get());
    if (sink_->error() != QAudio::NoError) {
        Core::Log::Warning("the sound device cannot be opened: sound is mixed and dropped");
        Drop();
        return false;
    }
    return true;
}

void DeviceOutput::Drop() {
    if (!sink_) return;
    // sink_ is cleared before the sink is stopped, so a nested call returns at once and Write
    // stops queueing. Disconnecting first keeps stop() from raising the state handler again.
    QAudioSink* sink = std::exchange(sink_, nullptr);
    QObject::disconnect(sink, nullptr, nullptr, nullptr);
    sink->stop();
    sink->deleteLater();
}

AudioFormat DeviceOutput::Format() const { return {format_.sampleRate(), format_.channelCount()}; }

void DeviceOutput::Write(const float* samples, size_t frames) {
    if (!sink_) return;
    const size_t count = frames * size_t(format_.channelCount());
    if (format_.sampleFormat() == QAudioFormat::Float) {
        queue_->Push(reinterpret_cast<const char*>(samples), count * sizeof(float));
        return;
    }
    converted_.resize(count * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(converted_.data());
    // Clamping comes before scaling, since a larger value would not fit 16 bits: 1.5 becomes
    // 32767, 0.5 becomes 16384 and -1 becomes -32767.
    for (size_t i = 0; i < count; ++i) out[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    queue_->Push(converted_.data(), converted_.size());
}

}  // namespace Platform::Media
