#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "src/profiles/ProfileFolder.h"

namespace tovik {

// What a save cut short left in the players' folder, dealt with at start-up.
struct RepairedLeftovers {
    // Profiles whose files "users.txt" does not count: new since it was written, or put back.
    std::set<std::string> uncounted;
    // Profiles whose deletion was cut short: their files go once the current child is known.
    std::set<std::string> going;
    // Marks to remove once "users.txt" has been written again.
    std::vector<std::filesystem::path> marks;
    // One line each, the path to follow, for the log.
    std::vector<std::string> notes;
};

// Reads every mark; puts a temporary file that holds a whole profile back in place when that
// child's file is missing (and the child is not being deleted), so nothing is lost; removes
// every other temporary file. Only a folder planted under such a name is left alone.
RepairedLeftovers RepairLeftovers(const std::filesystem::path& playersFolder,
                                  const std::filesystem::path& saveFile,
                                  const PlayersListing& listing);

// Removes the temporary files made for the file `fileName` in `folder`, leaving whatever is a
// folder.
void RemoveTemporaryFiles(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace tovik
