/*
 * Finds JSON files below one or more root folders, turns them into assets through the factory
 * registered for their "kind", and keeps the results. LoadAny is the way in: it normalises the
 * path, answers from what it already knows, and otherwise calls Read, which resolves the file,
 * parses it and hands an AssetReader to the factory. Successes and failures are both remembered
 * under the normalised path, so a file is not read again after either. Problems are collected and
 * logged once each.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"

namespace engine::assets {
namespace {
// A plain pointer that does not own the database. Whoever calls SetCurrent keeps the object alive,
// and the destructor clears the pointer if it still refers to the object being destroyed.
AssetDatabase* current = nullptr;

// Content files are small records; anything bigger is a mistake, not content.
constexpr std::uintmax_t kMaxAssetFileBytes = 4 * 1024 * 1024;
constexpr std::string_view kExtension = ".json";
}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root, const AssetKinds& kinds)
    : AssetDatabase(std::vector{std::move(root)}, kinds) {}

AssetDatabase::AssetDatabase(std::vector<std::filesystem::path> roots, const AssetKinds& kinds)
    : roots_(std::move(roots)), kinds_(kinds) {}

AssetDatabase::~AssetDatabase() {
    // Another database may have been made current in the meantime, and that one must stay.
    if (current == this) {
        current = nullptr;
    }
}

AssetDatabase* AssetDatabase::Current() {
    return current;
}

void AssetDatabase::SetCurrent(AssetDatabase* database) {
    current = database;
}

void AssetDatabase::Report(ContentProblem problem) {
    // Equal problems are dropped, so a mistake met many times gives one log line and one entry.
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) {
        Log("Content: " + problem.Describe());
        problems_.push_back(std::move(problem));
    }
}

// Gives the different spellings of a path one key for the maps: "Games\x", "Games/x" and
// "Games/x.json" all become "Games/x.json".
std::string AssetDatabase::Normalise(std::string_view path) const {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    if (!normal.ends_with(kExtension)) {
        normal += kExtension;
    }
    return normal;
}

// Returns null and fills in failure when there is no asset. On success failure is left untouched,
// so callers should go by the pointer.
std::shared_ptr<const Asset> AssetDatabase::LoadAny(std::string_view path, std::string& failure) {
    const std::string normal = Normalise(path);
    if (const auto it = loaded_.find(normal); it != loaded_.end()) {
        return it->second;
    }
    if (const auto it = failed_.find(normal); it != failed_.end()) {
        failure = it->second;
        return nullptr;
    }
    // Read can lead back here when one asset refers to another. If A loads B and B asks for A, A
    // is still in loading_, and the inner call fails instead of recursing without end. That
    // failure is not stored for A, whose own load is still under way.
    if (loading_.contains(normal)) {
        failure = "it refers back to itself";
        return nullptr;
    }
    loading_.insert(normal);
    auto asset = Read(normal, failure);
    loading_.erase(normal);
    if (!asset) {
        failed_.emplace(normal, failure);
        Report({normal, {}, failure});
        return nullptr;
    }
    loaded_.emplace(normal, asset);
    return asset;
}

std::shared_ptr<const Asset> AssetDatabase::Read(const std::string& path, std::string& failure) {
    const std::optional<std::filesystem::path> found = ResolveFile(path);
    if (!found) {
        failure = "no such asset";
        return nullptr;
    }
    const std::filesystem::path& file = *found;
    std::error_code error;
    // If the size cannot be read, file_size returns the largest possible value, so that case is
    // turned away here too.
    if (std::filesystem::file_size(file, error) > kMaxAssetFileBytes) {
        failure = "the file is too large to be an asset";
        return nullptr;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    const nlohmann::json fields = nlohmann::json::parse(text.str(), nullptr, false);
    if (fields.is_discarded() || !fields.is_object()) {
        failure = "not a JSON object";
        return nullptr;
    }
    const auto kind = fields.find("kind");
    if (kind == fields.end() || !kind->is_string()) {
        failure = "no \"kind\" names what the asset is";
        return nullptr;
    }
    const AssetKinds::Factory* factory = kinds_.Find(kind->get_ref<const std::string&>());
    if (factory == nullptr) {
        failure = "unknown kind " + kind->dump();
        return nullptr;
    }
    AssetReader reader(*this, path, fields);
    std::shared_ptr<Asset> asset = (*factory)(reader);
    // This has to come after the factory, because a field counts as unread until the factory has
    // asked for it.
    reader.ReportUnreadFields();
    asset->name_ = std::filesystem::path(path).stem().string();
    asset->path_ = path;
    asset->kind_ = kind->get<std::string>();
    return asset;
}

std::optional<std::filesystem::path> AssetDatabase::ResolveFile(std::string_view path) const {
    // A path is content text: it may name files below the roots only.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    // Normalising has moved any remaining ".." to the front, so looking at the first part is
    // enough: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b". The test for
    // empty has to come before the first part is read.
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    // Roots are tried in the order given, so a file in an earlier root hides one with the same
    // path in a later root.
    for (const auto& root : roots_) {
        std::error_code error;
        if (std::filesystem::is_regular_file(root / relative, error)) {
            return root / relative;
        }
    }
    return std::nullopt;
}

std::vector<std::string> AssetDatabase::FilesBelow(const std::filesystem::path& folder) const {
    // The set sorts the paths and lists a file once even if several roots contain it.
    std::set<std::string> paths;
    for (const auto& root : roots_) {
        std::error_code error;
        if (!std::filesystem::is_directory(root / folder, error)) {
            continue;
        }
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(root / folder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == kExtension) {
                // Relative to the root and with forward slashes, this is the form that Normalise
                // produces, so the result can be passed to LoadAny.
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> AssetDatabase::AssetPaths() const {
    return FilesBelow({});
}

}  // namespace engine::assets
