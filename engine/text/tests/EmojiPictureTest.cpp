/*
 * Checks RenderEmoji against Noto Color Emoji: one emoji drawn in colour, sequences of code points
 * joined into one picture, and text that must be refused. The fixture supplies the font, and the
 * picture's width serves as the sign that a sequence was joined.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/text/EmojiPicture.h"
#include "engine/text/Utf8.h"
#include "engine/text/tests/TestFonts.h"

namespace engine::text {
namespace {

// Noto Color Emoji's pictures come at this size whatever size the font is opened at.
constexpr int kPictureWidth = 136;
constexpr int kPictureHeight = 128;

class EmojiPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Emoji() is not reached
        // with a null font.
        ASSERT_NE(testing::NotoColorEmoji(), nullptr) << "install fonts-noto-color-emoji";
    }

    static const TtfFont& Emoji() { return *testing::NotoColorEmoji(); }
};

bool HasColour(const RgbaBitmap& picture) {
    for (std::size_t p = 0; p < picture.pixels.size(); p += 4) {
        const auto* px = &picture.pixels[p];
        // White or grey pixels have three equal channels, so a plain white glyph does not count as
        // coloured. Fully transparent pixels are ignored.
        if (px[3] > 0 && (px[0] != px[1] || px[1] != px[2])) {
            return true;
        }
    }
    return false;
}

TEST_F(EmojiPictureTest, DrawsAnEmojiInColour) {
    const std::optional<RgbaBitmap> monkey = RenderEmoji(Emoji(), DecodeUtf8("🐵"));

    ASSERT_TRUE(monkey);
    EXPECT_EQ(monkey->width, kPictureWidth);
    EXPECT_EQ(monkey->height, kPictureHeight);
    EXPECT_TRUE(HasColour(*monkey));
}

class EmojiSequenceTest : public EmojiPictureTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(EmojiSequenceTest, JoinsIntoOnePicture) {
    const std::optional<RgbaBitmap> picture = RenderEmoji(Emoji(), DecodeUtf8(GetParam()));

    ASSERT_TRUE(picture);
    // Pictures left side by side would come out wider than a single one.
    EXPECT_EQ(picture->width, kPictureWidth);
    EXPECT_TRUE(HasColour(*picture));
}

// The cases include zero-width-joiner sequences, a flag made of two regional indicators and a
// skin-tone modifier.
INSTANTIATE_TEST_SUITE_P(Sequences, EmojiSequenceTest,
                         ::testing::Values("👩‍🚀", "🏳️‍🌈", "🇪🇸", "👍🏽",
                                           "❤️"));

TEST_F(EmojiPictureTest, GivesNothingForWhatTheFontCannotDraw) {
    const LogCapture log;

    EXPECT_FALSE(RenderEmoji(Emoji(), U""));
    // One letter after a drawable emoji is enough for the whole text to be refused, and the log
    // has to quote that text.
    EXPECT_FALSE(RenderEmoji(Emoji(), U"🐵A"));
    EXPECT_TRUE(log.Contains("🐵A"));
}

}  // namespace
}  // namespace engine::text
