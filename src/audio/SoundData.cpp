/*
 * Reads a catalogue entry from an asset and chooses its clips and clip lengths by language. The
 * getters return references into the entry, so it must outlive their use.
 */
#include "src/audio/SoundData.h"

#include "src/core/ContentFields.h"
#include "src/enums/Gender.h"

namespace tovik {

namespace {
bool UsesSpanish(int language, const std::vector<ClipPath>& spanishClips) {
    return language == static_cast<int>(SystemLanguage::Spanish) && !spanishClips.empty();
}
}  // namespace

const std::vector<ClipPath>& SoundData::GetClips(int language) const {
    return UsesSpanish(language, _clips_ES) ? _clips_ES : _clips_EN;
}

// Chosen by the Spanish clips, not the Spanish lengths, so clips and lengths come from the same
// language. The list may be shorter than the clips.
const std::vector<float>& SoundData::GetClipLengths(int language) const {
    return UsesSpanish(language, _clips_ES) ? _clipLengths_ES : _clipLengths_EN;
}

const std::string& SoundData::GetSubtitleKey(int index) const {
    // Static, because the caller receives a reference.
    static const std::string none;
    if (_subtitleKeys.empty()) {
        return none;
    }
    // With two keys, index 1 gives the second; -1 or 5 gives the first.
    const bool own = index >= 0 && static_cast<std::size_t>(index) < _subtitleKeys.size();
    return _subtitleKeys[own ? static_cast<std::size_t>(index) : 0];
}

std::shared_ptr<SoundData> SoundData::Read(engine::assets::AssetReader& reader) {
    auto sound = std::make_shared<SoundData>();
    sound->_name = ReadEnum(reader, "_name", SoundName::NO_SOUND);
    sound->_type = ReadEnum<SoundType>(reader, "_type");
    sound->_clips_EN = reader.StringList("_clips_EN");
    sound->_clips_ES = reader.StringList("_clips_ES");
    sound->_clipLengths_EN = reader.FloatList("_clipLengths_EN");
    sound->_clipLengths_ES = reader.FloatList("_clipLengths_ES");
    sound->_subtitleKeys = reader.StringList("_subtitleKeys");
    sound->_loop = reader.Bool("_loop");
    return sound;
}

}  // namespace tovik
