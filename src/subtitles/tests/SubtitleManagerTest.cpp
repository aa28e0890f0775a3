/*
 * Checks when subtitles appear and vanish by playing sounds and stepping frames. The counts fit a
 * frame of about 1/60 s, with the success clip lasting 1 s (60 frames) and the finish clip 2 s
 * (120 frames). Each wait therefore ends a little before or after the expected moment, not on it.
 * The text is read through ShownText, and the log serves where no manager is left to ask.
 */
#include "src/subtitles/SubtitleManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "src/audio/tests/VoiceOverTest.h"

namespace tovik {
namespace {

// The manager on the scene's subtitle canvas, with its text on a band that it shows and hides.
class SubtitleManagerTest : public testing::VoiceOverTest {
protected:
    SubtitleManagerTest() {
        subtitles_._band = &band_;
        subtitles_._subtitleText = &text_;
        // Runs Start, which hides the still empty band; the first test relies on that.
        Frames(1);
    }

    std::string Shown() const { return subtitles_.ShownText(); }

    engine::GameObject& root_ = scene_.CreateObject("Subtitles");
    engine::GameObject& band_ = root_.CreateChild("Band");
    engine::ui::Text& text_ = band_.AddComponent<engine::ui::Text>();
    SubtitleManager& subtitles_ = root_.AddComponent<SubtitleManager>();
};

TEST_F(SubtitleManagerTest, ShowsTheTranslationAsPlainTextWhileTheVoiceOverIsHeard) {
    EXPECT_FALSE(band_.ActiveInHierarchy()) << "no empty band before the first subtitle";
    engine::LogCapture log;
    sounds_.PlaySound(SoundName::VO_GENERIC_SUCCESS, 0, true);
    EXPECT_EQ(Shown(), kSuccessText);
    // The tags come back as characters, which shows that the text went in as plain text.
    EXPECT_EQ(text_.GetRichText().Characters(), U"Well <b>done</b>!") << "never read as mark-up";
    EXPECT_TRUE(band_.ActiveInHierarchy());
    EXPECT_TRUE(log.Contains(kSuccessText));
    EXPECT_EQ(subtitles_.CurrentSound()->Name(), SoundName::VO_GENERIC_SUCCESS);

    // 55 frames are still inside the 60 of the clip; the ten after them pass its end.
    Frames(55);
    EXPECT_EQ(Shown(), kSuccessText);
    Frames(10);  // past the 1 s clip
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(text_.GetRichText().Size(), 0u);
    EXPECT_FALSE(band_.ActiveInHierarchy());
}

TEST_F(SubtitleManagerTest, ShowsNothingWithTextOffForEffectsOrWithoutSubtitleKeys) {
    struct Case {
        const char* name;
        bool textOn;
        SoundName sound;
    };
    // Each case fails a different condition of the manager's filter, and the last two keep text on
    // so that the setting cannot be the cause.
    for (const Case& c : {Case{"subtitles off", false, SoundName::VO_GENERIC_SUCCESS},
                          Case{"an effect", true, SoundName::SFX_BALLOONS_POP},
                          Case{"no subtitle keys", true, SoundName::VO_GENERIC_MISTAKE}}) {
        SCOPED_TRACE(c.name);
        profile_->SetTextOn(c.textOn);
        engine::LogCapture log;
        // Guards against a false pass: a sound that was refused would show no subtitle either.
        ASSERT_GE(sounds_.PlaySound(c.sound, 0, true), 0) << "the sound itself plays";
        Frames(2);
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(band_.ActiveInHierarchy());
        EXPECT_FALSE(log.Contains(kSuccessText));
        // Still null in each round, because the entry is stored only after the filter lets it
        // through.
        EXPECT_EQ(subtitles_.CurrentSound(), nullptr);
    }
}

TEST_F(SubtitleManagerTest, ASecondVoiceOverReplacesTheFirstWhoseEndDoesNotClearIt) {
    sounds_.PlaySound(SoundName::VO_GENERIC_SUCCESS, 0, true);
    Frames(30);
    sounds_.PlaySound(SoundName::VO_GENERIC_FINISH, 0, true);
    EXPECT_EQ(Shown(), kFinishText) << "at once";
    // The first clip would have ended 30 frames after the switch. Its routine would have blanked
    // the new text by now had it not been stopped.
    Frames(60);  // the first one's 1 s is long over
    EXPECT_EQ(Shown(), kFinishText);
    Frames(65);  // and the second one's 2 s too
    EXPECT_EQ(Shown(), "");
}

TEST_F(SubtitleManagerTest, StopVoiceOverClearsTheSubtitleButStopSoundLeavesItForTheClipLength) {
    sounds_.PlaySound(SoundName::VO_GENERIC_FINISH, 0, true);
    Frames(10);
    sounds_.StopVoiceOver();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(band_.ActiveInHierarchy());
    // With the 10 before the stop this makes 140 frames, beyond the 120 at which the display would
    // have ended by itself.
    Frames(130);
    EXPECT_EQ(Shown(), "") << "the stopped display does not come back";

    sounds_.PlaySound(SoundName::VO_GENERIC_FINISH, 0, true);
    // Unlike StopVoiceOver, this silences the clip and leaves the display routine running, so the
    // text stays at 110 frames and is gone at 125.
    sounds_.StopSound(SoundName::VO_GENERIC_FINISH);
    EXPECT_FALSE(sounds_.VOSource().IsPlaying());
    Frames(110);
    EXPECT_EQ(Shown(), kFinishText);
    Frames(15);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SubtitleManagerTest, ADelayedVoiceOverShowsItsSubtitleOnlyAfterTheDelay) {
    sounds_.PlaySound(SoundName::VO_GENERIC_SUCCESS, 0.5f, true);
    EXPECT_EQ(Shown(), "");
    // The delay is 30 frames, so the text is missing at 25 and present at 35.
    Frames(25);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(band_.ActiveInHierarchy());
    Frames(10);
    EXPECT_EQ(Shown(), kSuccessText);
    // Now at frame 85: a clip length counted from the start would have ended at 60, while one
    // counted from the delay's end runs to 90.
    Frames(50);
    EXPECT_EQ(Shown(), kSuccessText) << "the clip length counts from the delay's end";
    Frames(15);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SubtitleManagerTest, WithoutHideOnCompleteTheSubtitleStaysUntilAStop) {
    sounds_.PlaySound(SoundName::VO_GENERIC_SUCCESS, 0, false);
    // Twice the clip length, so a hide at its end would have shown.
    Frames(120);
    EXPECT_EQ(Shown(), kSuccessText);
    sounds_.StopVoiceOver();
    EXPECT_EQ(Shown(), "");
}

TEST_F(SubtitleManagerTest, TheSoundManagerAndTheSubtitlesMayEndInEitherOrder) {
    sounds_.PlaySound(SoundName::VO_GENERIC_FINISH, 0, true);
    engine::Destroy(root_);
    Frames(1);
    // Captured only from here on, so the log holds nothing from the manager while it still lived.
    engine::LogCapture log;
    sounds_.PlaySound(SoundName::VO_GENERIC_SUCCESS, 0, true);
    sounds_.StopVoiceOver();
    EXPECT_FALSE(log.Contains(kSuccessText)) << "a destroyed manager no longer listens";

    engine::GameObject& again = scene_.CreateObject("SubtitlesAgain");
    // No text or band is set, so this also runs the manager with both fields null.
    again.AddComponent<SubtitleManager>();
    Frames(1);
    // The opposite order: the subtitles go last and must cope with a publisher that has already
    // ended. Nothing is asserted; getting through the frames is the check.
    engine::Destroy(managers_);
    Frames(1);
    engine::Destroy(again);
    Frames(1);
}

}  // namespace
}  // namespace tovik
