#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tovik-content/SongScore.h"

namespace tovik::content {

// Term key → text, one language.
using TermTable = std::map<std::string, std::string, std::less<>>;

// The authored inputs of the content build, read from the content folder.
struct ContentSources {
    std::filesystem::path folder;
    TermTable english;                                           // localization/en.json
    TermTable spanish;                                           // localization/es.json
    std::map<std::string, nlohmann::json, std::less<>> recipes;  // sounds/recipes.json
    std::vector<std::string> requiredBlocks;                     // sounds/required.json
    std::map<std::string, SongScore, std::less<>> songs;         // sounds/songs.json
};

// Each file is optional: a missing one holds nothing. Nullopt when any file is broken, with one
// line per fault in `errors`, naming the file, the entry and the reason.
std::optional<ContentSources> LoadContentSources(const std::filesystem::path& folder,
                                                 std::vector<std::string>& errors);

}  // namespace tovik::content
