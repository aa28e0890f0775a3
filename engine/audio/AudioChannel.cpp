/*
 * Plays one clip into the mixer's stereo stream. PlayDelayed fixes a start frame on the mixer's
 * clock and rewinds the cursor; MixInto then cuts off the part of each block that lies before that
 * start and hands the rest to Render, which moves the cursor through the clip. While playing_ is
 * true, samples_ points into the clip that clip_ keeps alive; Stop resets both together, so
 * playing_ is checked before samples_ is used.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine::audio {

void AudioChannel::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stopping comes first because samples_ points into the old clip, which may be destroyed by
    // the assignment.
    Stop();
    clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
    // Written so that NaN falls to 0 as well.
    volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

void AudioChannel::SetPitch(float pitch) {
    // Pitch 0 gives a step of 0: the cursor stands still and the channel keeps playing until Stop
    // or a higher pitch. NaN fails the comparison and becomes 0 too.
    pitch_ = pitch > 0.0f ? pitch : 0.0f;
}

void AudioChannel::Play() {
    PlayDelayed(0.0);
}

void AudioChannel::PlayDelayed(double seconds) {
    if (!clip_) {
        Stop();
        return;
    }
    samples_ = &clip_->Samples();
    // A delay of 0.5 s is 24000 frames at 48 kHz; a negative delay starts at once.
    const auto delayFrames =
        static_cast<std::uint64_t>(std::llround(std::max(seconds, 0.0) * Mixer::kOutputRate));
    startFrame_ = mixer_.Position() + delayFrames;
    cursor_ = 0.0;
    playing_ = true;
}

void AudioChannel::Stop() {
    playing_ = false;
    samples_ = nullptr;
    cursor_ = 0.0;
}

double AudioChannel::Time() const {
    return playing_ ? cursor_ / samples_->sampleRate : 0.0;
}

void AudioChannel::MixInto(std::span<float> out, std::uint64_t firstFrame) {
    const std::uint64_t frames = out.size() / Mixer::kOutputChannels;
    if (!playing_ || startFrame_ >= firstFrame + frames) {
        return;
    }
    // An empty clip ends here, since Render reads frame 0 before it checks for the end.
    if (samples_->Frames() == 0) {
        Stop();
        return;
    }
    // With a start at frame 1000 and a block beginning at 800, the first 200 frames are left
    // untouched. Once the start has passed, nothing is skipped.
    const std::uint64_t skipped = startFrame_ > firstFrame ? startFrame_ - firstFrame : 0;
    const std::span<float> heard = out.subspan(skipped * Mixer::kOutputChannels);
    if (samples_->channels == 1) {
        Render<1>(heard);
    } else {
        Render<2>(heard);
    }
}

template <int kClipChannels>
void AudioChannel::Render(std::span<float> out) {
    const std::vector<float>& in = samples_->samples;
    const std::size_t frames = samples_->Frames();
    const double end = static_cast<double>(frames);
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 steps by 0.5, so every second
    // output frame falls halfway between two samples.
    const double step = samples_->sampleRate * static_cast<double>(pitch_) / Mixer::kOutputRate;
    for (std::size_t at = 0; at < out.size(); at += Mixer::kOutputChannels) {
        const auto index = static_cast<std::size_t>(cursor_);
        const auto fraction = static_cast<float>(cursor_ - static_cast<double>(index));
        // Past the last frame a looping clip continues with its first, any other with silence.
        const std::size_t next = index + 1 < frames ? index + 1 : (loop_ ? 0 : frames);
        for (int side = 0; side < Mixer::kOutputChannels; ++side) {
            const std::size_t lane = kClipChannels == 1 ? 0 : static_cast<std::size_t>(side);
            const float from = in[index * kClipChannels + lane];
            const float to = next < frames ? in[next * kClipChannels + lane] : 0.0f;
            out[at + static_cast<std::size_t>(side)] += volume_ * (from + (to - from) * fraction);
        }
        cursor_ += step;
        if (cursor_ >= end) {
            if (!loop_) {
                Stop();
                return;
            }
            // The overshoot is kept so that the loop stays in time: with 100 frames, a cursor of
            // 100.5 becomes 0.5. The remainder also covers a step longer than the whole clip.
            cursor_ = std::fmod(cursor_, end);
        }
    }
}

}  // namespace engine::audio
