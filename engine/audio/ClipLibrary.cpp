#include "engine/audio/ClipLibrary.h"

namespace engine::audio {

std::shared_ptr<AudioClip> ClipLibrary::Get(const std::filesystem::path& path,
                                            double knownSeconds) {
    // "sounds/./a.ogg" and "sounds/a.ogg" are one file and must share one clip.
    auto [slot, added] = clips_.try_emplace(path.lexically_normal());
    if (added) {
        slot->second = AudioClip::FromFile(path, knownSeconds);
    }
    return slot->second;
}

}  // namespace engine::audio
