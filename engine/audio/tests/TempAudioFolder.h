/*
 * Gives a test a private directory under the system's temporary path, with helpers to build paths
 * in it and write bytes to it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace engine::audio::testing {

// A fresh temporary folder for the running test's sound files, gone afterwards.
class TempAudioFolder {
public:
    TempAudioFolder() : root_(std::filesystem::temp_directory_path() / FolderName()) {
        // Clears whatever an earlier process with the same id left under this name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempAudioFolder() { std::filesystem::remove_all(root_); }
    // A copy would delete the folder while the original still uses it.
    TempAudioFolder(const TempAudioFolder&) = delete;
    TempAudioFolder& operator=(const TempAudioFolder&) = delete;

    std::filesystem::path Path(const std::string& name) const { return root_ / name; }

    std::filesystem::path Write(const std::string& name,
                                std::span<const std::uint8_t> bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the bytes can be read
        // once the path is returned.
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return Path(name);
    }

private:
    static std::string FolderName() {
        // current_test_info() is null outside a running test, so create the folder inside one.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests are called "Name/3".
        std::replace(test.begin(), test.end(), '/', '-');
        // The process id keeps test processes running side by side apart.
        return "tovik-audio-" + test + "-" + std::to_string(::getpid());
    }

    std::filesystem::path root_;
};

}  // namespace engine::audio::testing
