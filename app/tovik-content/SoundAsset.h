#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tovik-content/ContentPlan.h"

namespace tovik::content {

// Seconds of each clip the build made, by its path below the output folder.
using ClipLengths = std::map<std::string, double, std::less<>>;

// The catalogue entry as the app reads it (src/audio/SoundData): English clips, and the clip
// of an effect or music, in _clips_EN; Spanish clips in _clips_ES, empty when the app is to
// fall back to English.
nlohmann::ordered_json SoundAsset(const PlannedSound& sound, const ClipLengths& made);

// Below the output folder, beside the clips: Resources/Data/Audio/<block>/<name>.json.
std::filesystem::path SoundAssetPath(const CatalogueName& name);

}  // namespace tovik::content
