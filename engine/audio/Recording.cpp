/*
 * Copies incoming samples into the clip piece by piece, each piece ending at the clip's end at the
 * latest.
 */
#include "engine/audio/Recording.h"

#include <algorithm>

namespace engine::audio {

Recording::Recording(std::shared_ptr<AudioClip> clip, bool loop)
    : clip_(std::move(clip)), frames_(clip_->Samples().Frames()), loop_(loop) {}

void Recording::Append(std::span<const float> mono) {
    while (!mono.empty() && !IsFull()) {
        // In a looping clip of 100 frames at position 90, 25 samples become 10 at the end and 15
        // from frame 0.
        const std::span<const float> piece = mono.first(std::min(frames_ - position_, mono.size()));
        clip_->WriteFrames(position_, piece);
        position_ += piece.size();
        mono = mono.subspan(piece.size());
        if (loop_ && position_ == frames_) {
            position_ = 0;
        }
    }
}

}  // namespace engine::audio
