/*
 * Sends pictures through SavePng and LoadPng on real files and checks that the pixels survive, or
 * that the error tells what went wrong. The fixture gives each test a temporary folder of its own,
 * so files from one test cannot be found by another. The failing loads share one test body, and
 * each case supplies a function that puts the bad file in place before the load.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/tests/TempFolder.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace engine::render {
namespace {

class PngFileTest : public ::testing::Test {
protected:
    std::filesystem::path Path(const std::string& name) const { return folder_.Path(name); }

private:
    engine::testing::TempFolder folder_;
};

TEST_F(PngFileTest, SavedPixelsLoadBackExactlyWithStraightAlpha) {
    // Three by two, so that swapped sides or swapped coordinates would show.
    Image written(3, 2, {10, 20, 30, 255});
    // These pixels would not survive a detour through premultiplied alpha: 200 at alpha 128
    // becomes 100 and comes back as 199, and at alpha 0 the colour would be lost altogether.
    written.Set(0, 0, {200, 100, 50, 128});
    written.Set(2, 0, {1, 2, 3, 0});
    written.Set(1, 1, {255, 255, 255, 1});
    ASSERT_TRUE(SavePng(written, Path("picture.png")).Saved());

    const ImageLoadResult read = LoadPng(Path("picture.png"));
    // The image is optional, so this has to stop the test before the lines below dereference it.
    ASSERT_TRUE(read.image) << read.error;
    ASSERT_EQ(read.image->Width(), 3);
    ASSERT_EQ(read.image->Height(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(read.image->At(x, row), written.At(x, row)) << x << ", " << row;
        }
    }
}

TEST_F(PngFileTest, AScreenshotSavesAsItWasDrawn) {
    const Image frame = testing::DrawFrame([](Renderer&) {}, 16, 9);
    ASSERT_TRUE(SavePng(frame, Path("frame.png")).Saved());
    const ImageLoadResult read = LoadPng(Path("frame.png"));
    ASSERT_TRUE(read.image) << read.error;
    // The last column and row of a 16 by 9 frame, which a picture saved at a smaller size would
    // not have.
    EXPECT_EQ(read.image->At(15, 8), ToRgba8(testing::kBlack));
}

// One way for a load to fail. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores; prepare receives a path where nothing exists yet and may
// leave it so.
struct LoadFailure {
    std::string name;
    std::function<void(const std::filesystem::path&)> prepare;
    std::string reason;  // what follows the file's name
};

// PngFileTest is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PngLoadFailureTest : public PngFileTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(PngLoadFailureTest, SaysWhichFileAndWhy) {
    const auto path = Path("broken.png");
    GetParam().prepare(path);
    const ImageLoadResult read = LoadPng(path);
    EXPECT_FALSE(read.image);
    // Compares just the start of the message, so the wording after the reason may vary.
    EXPECT_TRUE(read.error.starts_with("cannot load " + path.string() + ": " + GetParam().reason))
        << read.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PngLoadFailureTest,
    ::testing::Values(LoadFailure{"Missing", [](const std::filesystem::path&) {}, "Couldn't open"},
                      LoadFailure{"NotAPicture",
                                  [](const std::filesystem::path& path) {
                                      std::ofstream(path) << "these are not the bytes of a PNG";
                                  },
                                  "not a PNG file"},
                      LoadFailure{"ABitmapUnderThePngName",
                                  [](const std::filesystem::path& path) {
                                      // A valid picture in another format: the loader must go by
                                      // the content, since the path ends in .png. The surface is a
                                      // plain pointer and has to be freed here once it is written.
                                      SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(
                                          0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
                                      SDL_SaveBMP(bitmap, path.c_str());
                                      SDL_FreeSurface(bitmap);
                                  },
                                  "not a PNG file"},
                      LoadFailure{"APngCutShort",
                                  [](const std::filesystem::path& path) {
                                      // A failed assertion leaves only this lambda, not the test
                                      // that called it. Half of the file still holds the
                                      // eight-byte PNG signature, so the load gets past the format
                                      // check and fails while reading.
                                      ASSERT_TRUE(SavePng(Image(64, 64), path).Saved());
                                      std::filesystem::resize_file(
                                          path, std::filesystem::file_size(path) / 2);
                                  },
                                  "Error reading the PNG file"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PngFileTest, SavingAnEmptyImageOrIntoNoFolderFails) {
    EXPECT_FALSE(SavePng(Image(), Path("empty.png")).Saved());
    const ImageSaveResult result = SavePng(Image(2, 2), Path("missing-folder/picture.png"));
    EXPECT_FALSE(result.Saved());
    EXPECT_NE(result.error.find("missing-folder"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace engine::render
