#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace tovik {

// The exit status when the command line and the environment name no data folder.
inline constexpr int kNoDataFolderStatus = 2;

// The data folder: `given` on the command line, else $TOVIK_DATA_DIR, else the user's own.
// Nothing, having said how to choose one, when there is none of those.
std::optional<std::filesystem::path> ChooseDataFolder(
    const std::optional<std::filesystem::path>& given, std::ostream& err);

// Whether the command line or the environment chose the data folder, rather than the default.
bool DataFolderChosen(const std::optional<std::filesystem::path>& given);

}  // namespace tovik
