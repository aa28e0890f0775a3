/*
 * Turns a planned sound and the measured lengths of its clips into the JSON entry for that sound,
 * and names the path it belongs at. Clips are sorted by language into two pairs of lists, one of
 * paths and one of lengths.
 */
#include "app/tovik-content/SoundAsset.h"

#include <algorithm>

#include "src/enums/EnumText.h"

namespace tovik::content {
namespace {

// Music always loops; an effect loops when its recipe says so, and the game stops it.
bool Loops(const PlannedSound& sound) {
    return sound.name.loop || std::ranges::any_of(sound.slots, [](const ClipSlot& slot) {
               const auto* recipe = slot.source ? std::get_if<RecipeClip>(&*slot.source) : nullptr;
               return recipe != nullptr && recipe->recipe.value("loop", false);
           });
}

}  // namespace

nlohmann::ordered_json SoundAsset(const PlannedSound& sound, const ClipLengths& made) {
    // Index 0 is English, 1 is Spanish. Starting from array() makes a language without clips come
    // out as [] and not null.
    nlohmann::ordered_json clips[2] = {nlohmann::ordered_json::array(),
                                       nlohmann::ordered_json::array()};
    nlohmann::ordered_json lengths[2] = {nlohmann::ordered_json::array(),
                                         nlohmann::ordered_json::array()};
    for (const ClipSlot& slot : sound.slots) {
        const auto length = made.find(slot.path);
        // A planned clip that was not made is left out of both lists, so a path and its length
        // keep the same index.
        if (length == made.end()) {
            continue;
        }
        // Everything not marked Spanish goes to the English list, including clips for both
        // languages.
        const int list = slot.language == ClipLanguage::Spanish ? 1 : 0;
        clips[list].push_back(slot.path);
        lengths[list].push_back(length->second);
    }
    nlohmann::ordered_json asset;
    asset["kind"] = "SoundData";
    asset["_name"] = sound.name.name;
    asset["_type"] = EnumName(sound.name.type);
    asset["_clips_EN"] = clips[0];
    asset["_clips_ES"] = clips[1];
    asset["_clipLengths_EN"] = lengths[0];
    asset["_clipLengths_ES"] = lengths[1];
    asset["_subtitleKeys"] = sound.subtitleKeys;
    asset["_loop"] = Loops(sound);
    return asset;
}

std::filesystem::path SoundAssetPath(const CatalogueName& name) {
    return std::filesystem::path("Resources/Data/Audio") / std::string(name.block) /
           (std::string(name.name) + ".json");
}

}  // namespace tovik::content
