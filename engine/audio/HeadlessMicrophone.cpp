/*
 * Simulates microphones by queueing sounds and releasing them at the pace of the frame loop. Say
 * finds the source of the running recording and queues the sound there; the base class's Advance
 * later draws it out through Collect. Each recording gets its own queue, so whatever is unheard
 * when it ends is dropped with it.
 */
#include "engine/audio/HeadlessMicrophone.h"

#include <algorithm>
#include <deque>

#include "engine/audio/FrameCarry.h"
#include "engine/audio/SampleConversion.h"

namespace engine::audio {
namespace {

class SpokenSound final : public CaptureSource {
public:
    explicit SpokenSound(int sampleRate) : sampleRate_(sampleRate), carry_(sampleRate) {}

    void Hear(const SampleBuffer& sound) {
        // Converted on arrival, so the queue holds samples that Collect can hand out one per frame
        // of the recording.
        const std::vector<float> mono = MonoAtRate(sound, sampleRate_);
        waiting_.insert(waiting_.end(), mono.begin(), mono.end());
    }

    void Collect(double unscaledSeconds, std::vector<float>& out) override {
        const std::size_t frames = carry_.Take(unscaledSeconds);
        // If 800 frames are due and 500 samples wait, those 500 are delivered and 300 zeros
        // follow, so the recording moves on at the same rate through silence.
        const auto said = static_cast<std::ptrdiff_t>(std::min(frames, waiting_.size()));
        out.insert(out.end(), waiting_.begin(), waiting_.begin() + said);
        waiting_.erase(waiting_.begin(), waiting_.begin() + said);
        out.resize(out.size() + frames - static_cast<std::size_t>(said), 0.0f);
    }

private:
    int sampleRate_;
    FrameCarry carry_;
    std::deque<float> waiting_;
};

}  // namespace

HeadlessMicrophone::HeadlessMicrophone(std::vector<std::string> devices)
    : devices_(std::move(devices)) {}

void HeadlessMicrophone::Say(const std::string& device, const SampleBuffer& sound) {
    // Every source here was made by OpenSource below.
    if (auto* listener = static_cast<SpokenSound*>(Source(device))) {
        listener->Hear(sound);
    }
}

std::unique_ptr<CaptureSource> HeadlessMicrophone::OpenSource(const std::string&, int sampleRate) {
    // The name is not needed: Start has already checked it, and the base class files the source
    // under it.
    return std::make_unique<SpokenSound>(sampleRate);
}

}  // namespace engine::audio
