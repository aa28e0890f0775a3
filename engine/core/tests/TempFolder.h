#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace engine::testing {

// A fresh temporary folder for the running test, gone afterwards with everything in it. Its name
// holds the test's name, the process and a count, so tests running side by side never share one.
class TempFolder {
public:
    TempFolder() : root_(std::filesystem::temp_directory_path() / FolderName()) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() { std::filesystem::remove_all(root_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Path(const std::filesystem::path& relative) const {
        return root_ / relative;
    }

    // Writes the file, making its folders; returns its full path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::span<const std::uint8_t> bytes) const {
        const std::filesystem::path file = Path(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view text) const {
        return Write(relative,
                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

private:
    static std::string FolderName() {
        static int count = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests carry '/' in their names.
        std::replace(name.begin(), name.end(), '/', '-');
        return "tovik-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
    }

    std::filesystem::path root_;
};

}  // namespace engine::testing
