#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tovik-content/ContentSources.h"
#include "app/tovik-content/SongScore.h"
#include "app/tovik-content/SoundCatalogue.h"

namespace tovik::content {

// Voice-overs have an English and a Spanish clip; effects and music one clip for both.
enum class ClipLanguage { English, Spanish, Both };

// A clip recorded by hand, .ogg or .wav, in the content folder.
struct RecordedClip {
    std::filesystem::path file;
};
struct SpokenClip {
    std::string text;
};
struct SungClip {
    std::string text;
    SongScore score;
};
struct RecipeClip {
    nlohmann::json recipe;
};
using ClipSource = std::variant<RecordedClip, SpokenClip, SungClip, RecipeClip>;

// One clip of a catalogue entry, whether or not anything can make it yet.
struct ClipSlot {
    ClipLanguage language;
    std::string path;                  // below the output folder: "audio/en/VO_X.ogg"
    std::optional<ClipSource> source;  // none: the entry goes without this clip
};

struct PlannedSound {
    CatalogueName name;
    std::vector<ClipSlot> slots;
    std::vector<std::string> subtitleKeys;
};

struct ContentPlan {
    std::vector<PlannedSound> sounds;  // every catalogue name, in value order
    // What keeps the build from finishing, one line each: an entry of a required block without
    // a clip, a song whose words do not fit its notes, a clip recorded twice.
    std::vector<std::string> problems;
};

// Where each clip of the catalogue comes from. A recording replaces whatever would be made
// otherwise; then a voice-over is sung (songs.json) or spoken (its localization text), and an
// effect or music is rendered from its recipe.
ContentPlan PlanContent(const ContentSources& sources);

std::string_view LanguageName(ClipLanguage language);  // "en", "es", "en+es"

}  // namespace tovik::content
