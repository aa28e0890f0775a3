#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/ContentProblem.h"

namespace engine::assets {

// The content tree below one or more root folders (the authored content, then what the content
// build made from it), loaded on demand and kept: every asset is read once and shared read-only.
// Assets refer to each other by their path below a root ("Levels/a1.json", the extension may be
// left out); a path found below an earlier root hides the same path below a later one. Resource
// folders lie below "Resources/".
class AssetDatabase {
public:
    AssetDatabase(std::filesystem::path root, const AssetKinds& kinds);
    AssetDatabase(std::vector<std::filesystem::path> roots, const AssetKinds& kinds);
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;
    ~AssetDatabase();

    // The database the app reads through, or null before one is installed.
    static AssetDatabase* Current();
    static void SetCurrent(AssetDatabase* database);

    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    // Null, with the fault logged and recorded once, when the file is missing, broken or holds
    // another kind.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path);

    // Every asset of kind T in the resource folder (sub-folders included), by path order.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAll(std::string_view resourceFolder);

    // Null with `failure` set when the asset cannot be had.
    std::shared_ptr<const Asset> LoadAny(std::string_view path, std::string& failure);

    // The file a content path names (a picture or a clip), below the first root that has it;
    // none for a path that is missing or would lead outside the roots.
    std::optional<std::filesystem::path> ResolveFile(std::string_view path) const;

    // Every asset file below the roots, by path order.
    std::vector<std::string> AssetPaths() const;

    // What loading has found wrong so far.
    const std::vector<ContentProblem>& Problems() const { return problems_; }
    void Report(ContentProblem problem);

private:
    std::string Normalise(std::string_view path) const;
    std::shared_ptr<const Asset> Read(const std::string& path, std::string& failure);
    // Paths below the roots of every asset file in `folder` (relative to a root), by path order.
    std::vector<std::string> FilesBelow(const std::filesystem::path& folder) const;

    std::vector<std::filesystem::path> roots_;
    const AssetKinds& kinds_;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> loaded_;
    std::map<std::string, std::string, std::less<>> failed_;
    std::set<std::string, std::less<>> loading_;
    std::vector<ContentProblem> problems_;
};

template <class T>
std::shared_ptr<const T> AssetDatabase::Load(std::string_view path) {
    std::string failure;
    auto asset = LoadAny(path, failure);
    if (!asset) {
        return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<const T>(asset);
    if (!typed) {
        Report({asset->Path(), {}, "is a " + asset->Kind() + ", not the kind asked for"});
    }
    return typed;
}

template <class T>
std::vector<std::shared_ptr<const T>> AssetDatabase::LoadAll(std::string_view resourceFolder) {
    std::vector<std::shared_ptr<const T>> found;
    for (const std::string& path :
         FilesBelow(std::filesystem::path("Resources") / resourceFolder)) {
        std::string failure;
        if (auto typed = std::dynamic_pointer_cast<const T>(LoadAny(path, failure))) {
            found.push_back(std::move(typed));
        }
    }
    return found;
}

}  // namespace engine::assets
