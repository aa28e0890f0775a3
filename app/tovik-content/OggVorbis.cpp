#include "app/tovik-content/OggVorbis.h"

#include "engine/audio/OggReader.h"
#include "engine/audio/OggWriter.h"

namespace tovik::content {
namespace {
// About 35 kbit/s for speech at 16 kHz and 50 at 22 kHz: clear, and a tenth of the WAV.
constexpr float kQuality = 0.3f;
}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeOggVorbis(const MonoClip& clip, std::string& error) {
    return engine::audio::EncodeOggVorbis({1, clip.sampleRate, clip.samples}, kQuality, error);
}

}  // namespace tovik::content
