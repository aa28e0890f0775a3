#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace tovik::GameHelper {

// The resource folder a path names: from its first "Resources" on, with every "Resources/"
// and a trailing extension taken out (".../Assets/Resources/Audio" gives "Audio"). None when
// the path has no "Resources".
std::optional<std::string> ResourceFolderOf(std::string_view path);

// Every content asset of kind T in the resource folder that `path` names, sub-folders included.
template <class T>
std::vector<std::shared_ptr<const T>> GetAssetList(std::string_view path) {
    const std::optional<std::string> folder = ResourceFolderOf(path);
    engine::assets::AssetDatabase* database = engine::assets::AssetDatabase::Current();
    if (!folder || database == nullptr) {
        engine::Log("No resource folder in \"" + std::string(path) + "\"");
        return {};
    }
    return database->LoadAll<T>(*folder);
}

}  // namespace tovik::GameHelper
