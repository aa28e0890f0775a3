/*
 * Finds the folder for the children's profiles and tells whether the user named one. Both
 * functions go by the same option and environment variable, but only ChooseDataFolder resolves a
 * path, and it explains a failure itself.
 */
#include "app/tovik/DataFolderChoice.h"

#include <cstdlib>

#include "engine/assets/DataFolder.h"

namespace tovik {
namespace {
constexpr const char* kDataFolderVariable = "TOVIK_DATA_DIR";
}

std::optional<std::filesystem::path> ChooseDataFolder(
    const std::optional<std::filesystem::path>& given, std::ostream& err) {
    auto folder = engine::assets::ResolveDataFolder({"tovik", kDataFolderVariable, given});
    if (!folder) {
        err << "there is no data folder for the children's profiles: neither HOME nor "
               "XDG_DATA_HOME is set; choose one with --data-dir DIR or TOVIK_DATA_DIR\n";
    }
    return folder;
}

bool DataFolderChosen(const std::optional<std::filesystem::path>& given) {
    const char* variable = std::getenv(kDataFolderVariable);
    // An empty path or an empty variable counts as not chosen.
    return (given && !given->empty()) || (variable != nullptr && *variable != '\0');
}

}  // namespace tovik
