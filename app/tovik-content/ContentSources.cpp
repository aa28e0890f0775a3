/*
 * Reads the five JSON files of the content folder into one ContentSources value. A file is parsed
 * first, then its outer shape is checked, then each entry is checked and either stored or
 * reported. Faults do not stop the reading: the helpers add lines to one shared error list, and
 * only at the end does its growth decide whether the caller gets the sources or nullopt. One run
 * therefore reports the faults of several files together.
 */
#include "app/tovik-content/ContentSources.h"

#include <algorithm>
#include <string_view>

#include "app/tovik-content/SoundCatalogue.h"
#include "engine/core/WholeFile.h"
#include "src/enums/SoundName.h"

namespace tovik::content {

namespace {

// The file's JSON, an empty object when there is no file, nullopt when it cannot be read or is
// not JSON.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& folder, const std::string& file,
                                       std::vector<std::string>& errors) {
    std::error_code ignored;
    // The link itself is looked up, not its target: a link pointing nowhere counts as present and
    // is reported as unreadable instead of passing for a file nobody wrote.
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder / file, ignored))) {
        return nlohmann::json::object();
    }
    const engine::WholeFile read = engine::ReadWholeFile(folder / file);
    if (!read.bytes) {
        errors.push_back(file + ": " + read.failure);
        return std::nullopt;
    }
    // Without exceptions the parser marks bad input as a discarded value, which has to be tested
    // before anything else uses it.
    nlohmann::json parsed = nlohmann::json::parse(*read.bytes, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        errors.push_back(file + ": not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

// A missing file passes, since ReadJson gives an empty object for it. The list of required blocks
// is an array, so it goes through ReadJson directly.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& folder,
                                         const std::string& file,
                                         std::vector<std::string>& errors) {
    auto json = ReadJson(folder, file, errors);
    if (json && !json->is_object()) {
        errors.push_back(file + ": expected one JSON object");
        return std::nullopt;
    }
    return json;
}

// Expects an object. An entry that is not a text is reported and left out, and the loop goes on to
// the next one.
TermTable ReadTerms(const nlohmann::json& json, const std::string& file,
                    std::vector<std::string>& errors) {
    TermTable terms;
    for (const auto& [key, text] : json.items()) {
        if (text.is_string()) {
            terms.emplace(key, text.get<std::string>());
        } else {
            errors.push_back(file + ": " + key + ": expected a text, not " + text.dump());
        }
    }
    return terms;
}

// Entries keyed by a sound name whose kind is one of `prefixes`; the others are faults.
bool NamesSound(const std::string& key, std::initializer_list<std::string_view> prefixes,
                const std::string& file, std::vector<std::string>& errors) {
    // NO_SOUND is refused by name, with the same message as an unknown name, so no recipe or song
    // can be attached to it.
    if (!EnumFromName<SoundName>(key) || key == "NO_SOUND") {
        errors.push_back(file + ": " + key + ": no sound has that name");
        return false;
    }
    if (std::ranges::none_of(prefixes, [&](std::string_view p) { return key.starts_with(p); })) {
        errors.push_back(file + ": " + key + ": this file is not for that kind of sound");
        return false;
    }
    return true;
}

// A block is kept when at least one catalogue name starts with it, so a full sound name works as
// well as a prefix such as "VO_". An entry that matches nothing is a fault, which catches a
// misspelt block that would otherwise require nothing.
std::vector<std::string> ReadRequired(const nlohmann::json& json, const std::string& file,
                                      std::vector<std::string>& errors) {
    std::vector<std::string> blocks;
    if (!json.is_array()) {
        // No file reads as an empty object: nothing is required.
        if (!json.empty()) {
            errors.push_back(file + ": expected a list of sound name prefixes");
        }
        return blocks;
    }
    for (const auto& block : json) {
        // The type test has to come first: get_ref throws on a value that is not a string.
        const bool matches = block.is_string() &&
                             std::ranges::any_of(CatalogueNames(), [&](const CatalogueName& name) {
                                 return name.name.starts_with(block.get_ref<const std::string&>());
                             });
        if (matches) {
            blocks.push_back(block.get<std::string>());
        } else {
            errors.push_back(file + ": " + block.dump() + " is the start of no sound name");
        }
    }
    return blocks;
}

}  // namespace

std::optional<ContentSources> LoadContentSources(const std::filesystem::path& folder,
                                                 std::vector<std::string>& errors) {
    if (!std::filesystem::is_directory(folder)) {
        errors.push_back(folder.string() + ": no such content folder");
        return std::nullopt;
    }
    // The caller's list may already hold lines. With 2 on entry and one fault here it ends at 3,
    // and only that difference counts as failure.
    const std::size_t faultsBefore = errors.size();
    ContentSources sources{folder, {}, {}, {}, {}, {}};
    const std::string english = "localization/en.json";
    const std::string spanish = "localization/es.json";
    const std::string recipes = "sounds/recipes.json";
    const std::string required = "sounds/required.json";
    const std::string songs = "sounds/songs.json";

    // When nothing comes back the reason is already in the list, so the next file is read
    // regardless.
    if (const auto json = ReadObject(folder, english, errors)) {
        sources.english = ReadTerms(*json, english, errors);
    }
    if (const auto json = ReadObject(folder, spanish, errors)) {
        sources.spanish = ReadTerms(*json, spanish, errors);
    }
    if (const auto json = ReadObject(folder, recipes, errors)) {
        for (const auto& [name, recipe] : json->items()) {
            if (NamesSound(name, {"SFX_", "MUSIC_"}, recipes, errors)) {
                sources.recipes.emplace(name, recipe);
            }
        }
    }
    if (const auto json = ReadJson(folder, required, errors)) {
        sources.requiredBlocks = ReadRequired(*json, required, errors);
    }
    if (const auto json = ReadObject(folder, songs, errors)) {
        for (const auto& [name, score] : json->items()) {
            if (!NamesSound(name, {"VO_"}, songs, errors)) {
                continue;
            }
            // ParseSongScore names only the field, so file and entry are put in front:
            // "sounds/songs.json: VO_X: tempo: ...".
            std::string fault;
            if (auto parsed = ParseSongScore(score, fault)) {
                sources.songs.emplace(name, std::move(*parsed));
            } else {
                errors.push_back(songs + ": " + name + ": " + fault);
            }
        }
    }
    if (errors.size() != faultsBefore) {
        return std::nullopt;
    }
    return sources;
}

}  // namespace tovik::content
