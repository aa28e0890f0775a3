#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Writes arriving mono samples into a clip: once through, or round and round as a ring that
// always holds the latest clip-length of sound.
class Recording {
public:
    // `clip` is mono and at least one frame long.
    Recording(std::shared_ptr<AudioClip> clip, bool loop);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // The frame the next sample goes to.
    std::size_t Position() const { return position_; }
    // A recording that does not loop is over once its clip is full.
    bool IsFull() const { return !loop_ && position_ == frames_; }

    void Append(std::span<const float> mono);

private:
    std::shared_ptr<AudioClip> clip_;
    std::size_t frames_;
    bool loop_;
    std::size_t position_ = 0;
};

}  // namespace engine::audio
