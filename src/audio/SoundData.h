#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/enums/Enumerations.h"
#include "src/enums/SoundName.h"

namespace tovik {

// An audio clip of the content, by its path.
using ClipPath = std::string;

// One entry of the sound catalogue: what a SoundName sounds like in each language, on which
// channel it plays and which subtitle keys go with its variants.
class SoundData : public engine::assets::Asset {
public:
    SoundName Name() const { return _name; }
    SoundType Type() const { return _type; }
    bool Loop() const { return _loop; }

    // The Spanish variants for a Spanish profile when there are any; the English ones otherwise.
    const std::vector<ClipPath>& GetClips(int language) const;
    // The length in seconds of each of GetClips(language), as the content build measured it, so
    // that nobody has to decode a clip to know how long it lasts.
    const std::vector<float>& GetClipLengths(int language) const;
    bool HaveSubtitle() const { return !_subtitleKeys.empty(); }
    // The key of variant `index`; the first key for a variant without its own.
    const std::string& GetSubtitleKey(int index) const;

    static std::shared_ptr<SoundData> Read(engine::assets::AssetReader& reader);

private:
    SoundName _name = SoundName::NO_SOUND;
    SoundType _type = SoundType::Music;
    std::vector<ClipPath> _clips_EN;
    std::vector<ClipPath> _clips_ES;
    std::vector<float> _clipLengths_EN;
    std::vector<float> _clipLengths_ES;
    std::vector<std::string> _subtitleKeys;
    bool _loop = false;
};

}  // namespace tovik
