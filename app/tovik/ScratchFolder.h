#pragma once

#include <filesystem>
#include <optional>

namespace tovik {

// A new, empty folder of its own in the temporary folder, removed with all it holds.
class ScratchFolder {
public:
    // Nothing when the temporary folder takes no new folder.
    static std::optional<ScratchFolder> Make();
    ~ScratchFolder();
    ScratchFolder(ScratchFolder&& other) noexcept;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ScratchFolder& operator=(ScratchFolder&&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

}  // namespace tovik
