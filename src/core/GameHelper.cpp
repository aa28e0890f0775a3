/*
 * Works out a resource folder from the text of a path alone, without looking at the disk.
 */
#include "src/core/GameHelper.h"

namespace tovik::GameHelper {

std::optional<std::string> ResourceFolderOf(std::string_view path) {
    constexpr std::string_view kResources = "Resources";
    constexpr std::string_view kResourcesFolder = "Resources/";
    const std::size_t start = path.find(kResources);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string folder(path.substr(start));
    // The search resumes at the place just erased, not after it, so "Resources/Resources/Audio"
    // loses both folder names.
    for (std::size_t at = folder.find(kResourcesFolder); at != std::string::npos;
         at = folder.find(kResourcesFolder, at)) {
        folder.erase(at, kResourcesFolder.size());
    }
    const std::size_t lastSlash = folder.rfind('/');
    const std::size_t dot = folder.rfind('.');
    // Only a dot after the last slash starts an extension: "Data.v2/Audio" keeps its dot, and
    // "Data/Generic.asset" is cut to "Data/Generic".
    if (dot != std::string::npos && (lastSlash == std::string::npos || dot > lastSlash)) {
        folder.erase(dot);
    }
    return folder;
}

}  // namespace tovik::GameHelper
