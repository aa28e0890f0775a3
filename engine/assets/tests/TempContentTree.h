/*
 * Gives a test a private directory that lasts as long as the object. Write fills it with text
 * files at paths relative to Root(), making parent folders on the way.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine::assets::testing {

// A content tree in a fresh temporary folder, named after the running test, gone afterwards.
class TempContentTree {
public:
    // Must be built while a test is running, because current_test_info() is null outside one. The
    // process id keeps parallel test processes apart, and the counter keeps several trees of one
    // process apart.
    TempContentTree()
        : root_(std::filesystem::temp_directory_path() /
                ("tovik-content-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()) + "-" + std::to_string(NextNumber()))) {
        // Process ids are reused, so an aborted run may have left a folder of this name; clearing
        // it guarantees an empty start.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempContentTree() { std::filesystem::remove_all(root_); }
    TempContentTree(const TempContentTree&) = delete;
    TempContentTree& operator=(const TempContentTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

private:
    static int NextNumber() {
        static int next = 0;
        return next++;
    }

    std::filesystem::path root_;
};

}  // namespace engine::assets::testing
