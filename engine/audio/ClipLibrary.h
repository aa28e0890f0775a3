#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// One shared clip per sound file, so a sound that many places play is decoded once and held
// once.
class ClipLibrary {
public:
    // The clip of `path`, made on the first request; `knownSeconds` is its length until it is
    // decoded (later requests keep the first one's).
    std::shared_ptr<AudioClip> Get(const std::filesystem::path& path, double knownSeconds);

private:
    std::map<std::filesystem::path, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace engine::audio
