#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class Mixer;

// One voice of the mixer: a clip played at a volume and a pitch, once or looping. Made and
// ended by its Mixer.
class AudioChannel {
public:
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops the channel, so the next Play starts the new clip from its beginning.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    // The playback-rate factor: 2 plays an octave up in half the time. Below 0 counts as 0.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // From the clip's beginning at the next mixed frame (restarting if it already plays). A
    // channel without a clip stays silent. The clip is decoded now if it was not yet.
    void Play();
    // The clip's first sample lands exactly round(seconds × output rate) frames after the
    // mixer's position at the time of the call.
    void PlayDelayed(double seconds);
    void Stop();
    // From the call of Play or PlayDelayed (so also while the delay runs) until Stop or the end
    // of a clip that does not loop.
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip; 0 when stopped or still waiting for a delayed start.
    double Time() const;

private:
    friend class Mixer;
    explicit AudioChannel(const Mixer& mixer) : mixer_(mixer) {}

    // Adds this channel's share to `out`, stereo frames of which the first is the mixer's
    // frame `firstFrame`.
    void MixInto(std::span<float> out, std::uint64_t firstFrame);
    template <int kClipChannels>
    void Render(std::span<float> out);

    const Mixer& mixer_;
    std::shared_ptr<AudioClip> clip_;
    // The clip's decoded samples while playing; the clip owns them.
    const SampleBuffer* samples_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    std::uint64_t startFrame_ = 0;
    // In frames of the clip; fractional between samples when the rates differ.
    double cursor_ = 0.0;
};

}  // namespace engine::audio
