#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovik::content {

// Finished clips by the hash of everything that made them (ClipMaker::Key), one Ogg file each
// in the cache folder, so that a rebuild only makes what changed. Safe to use from several
// threads.
class ClipCache {
public:
    explicit ClipCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::vector<std::uint8_t>> Find(const std::string& key);
    // Without counting as a use.
    bool Has(const std::string& key) const;
    bool Store(const std::string& key, const std::vector<std::uint8_t>& clip, std::string& error);

    // Removes the clips that no Find or Store asked for since the cache was opened: those of
    // texts and recipes changed since.
    void ForgetUnused();

private:
    std::filesystem::path File(const std::string& key) const;
    void Use(const std::string& key);

    std::filesystem::path folder_;
    std::mutex usedLock_;
    std::set<std::string> used_;
};

}  // namespace tovik::content
