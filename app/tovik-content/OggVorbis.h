#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/tovik-content/MonoClip.h"

namespace tovik::content {

// The clip as a mono Ogg Vorbis file at its own sample rate, of a moderate quality that keeps
// speech clear and files small. The same clip always gives the same bytes. Nullopt, with
// `error` set, for a sample rate Vorbis has no mode for.
std::optional<std::vector<std::uint8_t>> EncodeOggVorbis(const MonoClip& clip, std::string& error);

}  // namespace tovik::content
