/*
 * Gives a test a directory of its own on disk. The constructor takes the path from the running
 * test's suite and name, clears it and creates it. Both Write overloads put a file below it,
 * making parent folders as needed, and the destructor deletes the tree.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace tovik::testing {

// A fresh temporary folder named after the running test, removed with everything in it.
class TempFolder {
public:
    TempFolder()
        : root_(std::filesystem::temp_directory_path() /
                ("tovik-profiles-" + std::string(CurrentTestName()))) {
        // A run that ended before its destructor may have left files under the same path, so they
        // go first.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() { std::filesystem::remove_all(root_); }
    // Two copies would own one path, and the first to go would delete the other's files.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    void Write(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        Write(relative, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

private:
    // Parameterised tests carry '/' in their names.
    static std::string CurrentTestName() {
        // GoogleTest gives null here outside a running test, so create the object in a test body
        // or fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }

    std::filesystem::path root_;
};

}  // namespace tovik::testing
