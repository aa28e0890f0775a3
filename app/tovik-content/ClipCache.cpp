/*
 * Keeps clips as files named by key and remembers in memory which keys this object was asked for.
 * Find and Store mark a key before touching the disk, so even a miss counts as used. ForgetUnused
 * relies on those marks and belongs after the last lookup.
 */
#include "app/tovik-content/ClipCache.h"

#include <system_error>

#include "app/tovik-content/FileBytes.h"

namespace tovik::content {

std::filesystem::path ClipCache::File(const std::string& key) const {
    return folder_ / (key + ".ogg");
}

void ClipCache::Use(const std::string& key) {
    const std::lock_guard lock(usedLock_);
    used_.insert(key);
}

std::optional<std::vector<std::uint8_t>> ClipCache::Find(const std::string& key) {
    Use(key);
    return ReadFileBytes(File(key));
}

bool ClipCache::Has(const std::string& key) const {
    std::error_code failure;
    return std::filesystem::is_regular_file(File(key), failure);
}

bool ClipCache::Store(const std::string& key, const std::vector<std::uint8_t>& clip,
                      std::string& error) {
    Use(key);
    return WriteFileBytes(File(key), clip, error);
}

void ClipCache::ForgetUnused() {
    const std::lock_guard lock(usedLock_);
    std::error_code failure;
    // Collected first and removed afterwards, since changing a folder while iterating over it
    // leaves unspecified what the iterator sees.
    std::vector<std::filesystem::path> unused;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, failure)) {
        // The stem drops the ".ogg" that File added, which gives back the key.
        if (!used_.contains(entry.path().stem().string())) {
            unused.push_back(entry.path());
        }
    }
    for (const auto& file : unused) {
        std::filesystem::remove(file, failure);
    }
}

}  // namespace tovik::content
