/*
 * Runs ReadWholeFile over a table of paths in a temporary folder and compares both the bytes and
 * the failure text, so an empty file (empty bytes) stays distinct from a failed read (no bytes).
 */
#include "engine/core/WholeFile.h"

#include <gtest/gtest.h>

#include "engine/core/tests/TempFolder.h"

namespace engine {
namespace {

TEST(WholeFileTest, ReadsEveryByteOrSaysWhyNot) {
    const testing::TempFolder folder;
    // The explicit length 4 keeps the zero byte; without it the string would end after "a".
    const std::string binary("a\0b\xff", 4);
    folder.Write("binary.bin", binary);
    folder.Write("empty.txt", "");
    std::filesystem::create_directories(folder.Path("folder.json"));
    const struct {
        std::string name;
        std::optional<std::string> bytes;
        std::string failure;
    } cases[] = {
        {"binary.bin", binary, ""},
        {"empty.txt", "", ""},
        {"missing.json", std::nullopt, "does not exist"},
        {"folder.json", std::nullopt, "is a folder, not a file"},
        {"empty.txt/below", std::nullopt, "cannot be read (Not a directory)"},
    };
    for (const auto& c : cases) {
        const WholeFile read = ReadWholeFile(folder.Path(c.name));
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.failure, c.failure) << c.name;
    }
}

}  // namespace
}  // namespace engine
