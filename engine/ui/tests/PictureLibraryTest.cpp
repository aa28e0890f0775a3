/*
 * Checks that a picture library turns a name, either a file path or an emoji, into a texture, and
 * that it remembers the outcome. Repeated lookups must give the same texture, or for an unknown
 * name no texture and no second log line.
 */
#include "engine/ui/PictureLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/render/PngFile.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"

namespace engine::ui {
namespace {

class PictureLibraryTest : public ::testing::Test {
protected:
    render::RecordingRenderer renderer_{{100, 100}};
};

TEST_F(PictureLibraryTest, LoadsAPngFileOnce) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path path = folder.Path("picture-library.png");
    // The sides differ, so swapping width and height would be noticed.
    ASSERT_TRUE(render::SavePng(render::Image(3, 2, {10, 20, 30, 255}), path).Saved());
    PictureLibrary library(renderer_);
    const render::TextureId texture = library.Picture(path.string());
    ASSERT_NE(texture, render::kNoTexture);
    EXPECT_EQ(renderer_.TextureSize(texture), (Vec2{3, 2}));
    EXPECT_EQ(library.Picture(path.string()), texture);
}

TEST_F(PictureLibraryTest, DrawsAnEmojiWithTheColourFont) {
    if (!text::testing::FontInstalled(text::kNotoColorEmojiFile)) {
        GTEST_SKIP() << "Noto Color Emoji is not installed (fonts-noto-color-emoji)";
    }
    PictureLibrary library(renderer_);
    const render::TextureId monkey = library.Picture("🐵");
    ASSERT_NE(monkey, render::kNoTexture);
    EXPECT_GT(renderer_.TextureSize(monkey).x, 0);
    // Each emoji needs a picture of its own; a cache that mixed up the names would return the
    // monkey again.
    EXPECT_NE(library.Picture("🍎"), monkey);
}

TEST_F(PictureLibraryTest, AnUnknownPictureIsLoggedOnceAndGivesNothing) {
    // Starts capturing before the lookups so that their messages are seen.
    LogCapture log;
    PictureLibrary library(renderer_);
    EXPECT_EQ(library.Picture("/nowhere/missing.png"), render::kNoTexture);
    EXPECT_EQ(library.Picture("/nowhere/missing.png"), render::kNoTexture);
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "no picture \"/nowhere/missing.png\"");
    // Looking at the last line alone would not reveal a repeat, so equal lines are counted.
    const auto mentions = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
        return l == "no picture \"/nowhere/missing.png\"";
    });
    EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace engine::ui
