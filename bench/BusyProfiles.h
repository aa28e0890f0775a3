#pragma once

#include <filesystem>
#include <memory>

#include "src/profiles/PlayerData.h"

namespace tovik::bench {

// A fresh folder under the system's temporary folder, used as the persistent data folder.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A busy child's profile, built from its stored text the way a loaded profile is: a report for
// every skill and 100 completed levels.
std::shared_ptr<PlayerData> BusyProfile(int index);
// Saves `count` busy profiles into the persistent data folder.
void SaveBusyProfiles(int count);

}  // namespace tovik::bench
