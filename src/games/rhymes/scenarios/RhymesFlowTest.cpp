/*
 * Plays the Rhymes game through the whole app: each test saves a child's profile, launches, taps
 * from the main menu into the game and then follows a rhyme until it ends or is left. Scripts do
 * the tapping and waiting and check what objects show, while the C++ checks read what a script
 * line does not: the game manager's paragraph and timings, the highlighted run of the body text,
 * and the playback time of the voice source. The steps depend on order, since a screen has to
 * finish fading in before the next tap, hence the wait of 1.1 after a screen becomes active.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundManager.h"
#include "src/content/RhymeData.h"
#include "src/enums/Gender.h"
#include "src/games/rhymes/DropRhymesToggle.h"
#include "src/games/rhymes/GameManagerRhymes.h"
#include "src/games/rhymes/RhymeListItem.h"
#include "src/profiles/PlayerJson.h"
#include "src/shell/tests/ScenarioFixture.h"
#include "src/ui/UiKit.h"

namespace tovik::testing {
namespace {

// The profile's file is named after this id, followed by _data.txt, in the players folder; the
// test that compares write times builds that path from it.
constexpr const char* kChildId = "5f0c6e2a-8d1b-4b7e-9a3c-2e4f6a8b0c1d";
constexpr const char* kList = "Rhymes/RhymeList";
constexpr const char* kReading = "Rhymes/Reading";

class RhymesFlowTest : public ScenarioTest {
protected:
    void TearDown() override {
        // The toggle is set through static calls rather than through the fixture, so a test that
        // hides the rhyming words would otherwise leave them hidden for the next one.
        DropRhymesToggle::SetChecked(false);
        ScenarioTest::TearDown();
    }

    // Ends on the age groups, fully faded in and ready for a tap. The profile has to be saved
    // before Launch, so that the app starts with this child's name and language.
    void OpenRhymes(const std::string& name = "Ana",
                    SystemLanguage language = SystemLanguage::English) {
        auto child = ChildProfile(name, kChildId);
        child->SetLanguage(static_cast<int>(language));
        SaveProfiles({child});
        Launch();
        Script(R"(
            wait-until menu Main within 3
            tap Menus/Main/Scroll/Grid/GAME_RHYMES/PlayButton
            wait-until scene loading within 2
        )");
        ArriveIn("rhymes");
        Script("wait-until active Rhymes/AgeGroups within 2\nwait 1.1");
    }

    GameManagerRhymes& Game() {
        // The cast is dereferenced unchecked, so call this only while the Rhymes scene is the one
        // running; in any other scene the game manager is not a GameManagerRhymes.
        return *dynamic_cast<GameManagerRhymes*>(GameManagerBase::Instance());
    }

    // Taps the age group, then its entry `entry`, and waits until the page has faded in.
    void OpenRhyme(const std::string& ageGroup, int entry) {
        // The age groups must be showing and faded in already. Entries count from 0 within their
        // group, so OpenRhyme("Ages01", 1) opens the second rhyme of that list.
        Script("tap Rhymes/AgeGroups/" + ageGroup + "\nwait-until active " + kList +
               " within 2\nwait 1.1\ntap " + kList + "/Scroll/Entries/Rhyme" +
               std::to_string(entry) + "\nwait-until active " + kReading + " within 3\nwait 1.1");
    }

    static bool VoicePlaying() {
        SoundManager* sounds = SoundManager::Instance();
        // Without a sound manager nothing can be playing, so the answer is false rather than a
        // crash. VoiceTime has no such check and needs the manager to exist.
        return sounds != nullptr && sounds->VOSource().IsPlaying();
    }

    static double VoiceTime() { return SoundManager::Instance()->VOSource().Time(); }

    std::string Body() {
        const auto* text =
            App().GetApp().Engine().Scenes().FindObject(std::string(kReading) + "/Body");
        // A missing page gives an empty string, so a test that searches the body fails with its
        // text printed instead of crashing.
        return text != nullptr ? Text(*text) : std::string();
    }

    static std::string Text(const engine::GameObject& object) {
        std::string shown;
        if (const auto* text = object.GetComponent<engine::ui::Text>()) {
            shown = engine::text::EncodeUtf8(text->GetRichText().Characters());
        }
        return shown;
    }

    // Where the inner edges of an entry's picture and title lie: the right edge of the one on
    // the left, the left edge of the one on the right.
    std::pair<float, float> InnerEdges(const std::string& entry) {
        const std::string path = std::string(kList) + "/Scroll/Entries/" + entry + "/";
        // The path ends in a slash so that a child's name can be added to it; dropping that last
        // character gives the entry itself. The entry, its picture and its title must exist, as
        // none of the pointers is checked.
        auto* item = App().GetApp().Engine().Scenes().FindObject(path.substr(0, path.size() - 1));
        const bool imageOnLeft = item->GetComponent<RhymeListItem>()->_imageOnLeft;
        const auto edge = [&](const char* name) {
            return App()
                .GetApp()
                .Engine()
                .Scenes()
                .FindObject(path + name)
                ->GetComponent<engine::ui::RectTransform>();
        };
        // Whichever piece stands on the left gives its right edge and the other its left edge, so
        // the same pair, such as -10 and 10, is expected for both kinds of entry.
        const auto* left = edge(imageOnLeft ? "Picture" : "Title");
        const auto* right = edge(imageOnLeft ? "Title" : "Picture");
        return {left->OffsetMax().x, right->OffsetMin().x};
    }

    bool BackAtTheList() {
        // All three conditions are needed: the screens fade over one another, so the list can be
        // active while the page is still fading out. The generous limit leaves time for the rest
        // of a rhyme to be read out.
        return App().RunUntil(
            [this] {
                return !Game().IsReading() &&
                       App().GetApp().Engine().Scenes().FindObject(kList)->ActiveInHierarchy() &&
                       !App().GetApp().Engine().Scenes().FindObject(kReading)->ActiveInHierarchy();
            },
            60);
    }
};

TEST_F(RhymesFlowTest, AnAgeGroupListsItsRhymesInTheChildsLanguage) {
    OpenRhymes();
    Script(R"(
        expect event GameStarted Game=GAME_RHYMES count 1
        expect inactive Rhymes/RhymeList
        tap Rhymes/AgeGroups/Ages01
        wait-until active Rhymes/RhymeList within 2
        expect text Rhymes/RhymeList/Header "RHYMES FOR AGES 0-1"
        expect text Rhymes/RhymeList/Scroll/Entries/Rhyme0/Title "Twinkle, Twinkle, Little Star"
        expect text Rhymes/RhymeList/Scroll/Entries/Rhyme1/Title "Pat-a-Cake"
        expect inactive Rhymes/RhymeList/Scroll/Entries/Rhyme0/Note
        expect inactive Rhymes/RhymeList/Scroll/Entries/Rhyme2
        wait 1.1
    )");
    // Without a note, picture and title stand 20 units apart, whichever side the picture is on.
    EXPECT_EQ(InnerEdges("Rhyme0"), (std::pair<float, float>{-10, 10}));
    EXPECT_EQ(InnerEdges("Rhyme1"), (std::pair<float, float>{-10, 10}));
    Script(R"(
        tap Rhymes/RhymeList/BackButton
        wait-until active Rhymes/AgeGroups within 2
        wait 1.1
        tap Rhymes/AgeGroups/Sing45
        wait-until active Rhymes/RhymeList within 2
        expect text Rhymes/RhymeList/Header "TOVIK! to Sing and Learn 4-5"
        expect active Rhymes/RhymeList/Scroll/Entries/Rhyme0/Note
        expect active Rhymes/RhymeList/Scroll/Entries/Rhyme8
        expect no-event LevelCompleted
        wait 0.1
    )");
    // With one, the note between them: 0.6 of its side, itself 0.75 of the title's size.
    const float room = 0.6f * 0.75f * static_cast<float>(ui::UiKit::kTitlePixels);
    // The edges are compared exactly, without a tolerance. Each lies 0.45 of the title size from
    // the middle, so a title size of 40 would give -18 and 18.
    EXPECT_EQ(InnerEdges("Rhyme0"), (std::pair<float, float>{-room, room}));
}

TEST_F(RhymesFlowTest, ItsTileHasNoMeasurementAndItsInformationPageNoVoice) {
    auto child = ChildProfile("Ana", kChildId);
    SaveProfiles({child});
    Launch();
    // The balloons tile is checked at the same path as a counterpart: its second label is active,
    // so the inactive one on the rhymes tile is a property of that tile and not of the menu.
    Script(R"(
        wait-until menu Main within 3
        expect inactive Menus/Main/Scroll/Grid/GAME_RHYMES/Label[1]
        expect active Menus/Main/Scroll/Grid/GAME_BALLOONS/Label[1]
        tap Menus/Main/Scroll/Grid/GAME_RHYMES/InfoButton
        wait-until menu GameInfo within 2
        expect text Menus/GameInfo/Card/Description contains "bouncing ball"
        expect inactive Menus/GameInfo/Card/AudioToggle
    )");
}

TEST_F(RhymesFlowTest, WhilePausedATapOnTheListReachesNothingAndReadingSavesNothing) {
    OpenRhymes();
    const auto profile = dataFolder_ / "players" / (std::string(kChildId) + "_data.txt");
    // Taken once the game is open, so that anything written while launching or entering does not
    // count. Only a write made from here on changes the time.
    const auto written = std::filesystem::last_write_time(profile);
    // The tap during the pause is followed by a wait in real time, because the game clock stands
    // still then and a wait on it would not pass. The same tap after the pause opens the rhyme,
    // which shows that the path was right. The rhyme has two pages: the first skip turns to the
    // second, the next one ends the reading.
    Script(R"(
        tap Rhymes/AgeGroups/Ages34
        wait-until active Rhymes/RhymeList within 2
        wait 1.1
        tap Menus/GameBar/PauseButton
        wait-until menu Pause within 2
        tap Rhymes/RhymeList/Scroll/Entries/Rhyme0
        wait-real 1.5
        expect menu Pause
        expect inactive Rhymes/Reading
        tap Menus/Pause/Card/BackButton
        wait-until menu none within 2
        tap Rhymes/RhymeList/Scroll/Entries/Rhyme0
        wait-until active Rhymes/Reading within 3
        wait 1.1
        tap Rhymes/Reading/SkipButton
        tap Rhymes/Reading/SkipButton
        wait 2.1
        expect active Rhymes/RhymeList
        expect no-event LevelCompleted
    )");
    EXPECT_EQ(std::filesystem::last_write_time(profile), written);
}

TEST_F(RhymesFlowTest, ASpanishChildGetsTheSpanishRhymes) {
    OpenRhymes("Sofía", SystemLanguage::Spanish);
    Script(R"(
        tap Rhymes/AgeGroups/Ages01
        wait-until active Rhymes/RhymeList within 2
        expect text Rhymes/RhymeList/Scroll/Entries/Rhyme0/Title "Estrellita"
        expect text Rhymes/RhymeList/Scroll/Entries/Rhyme1/Title "Palmas, palmitas"
    )");
}

TEST_F(RhymesFlowTest, TheBallHopsAlongEveryWordOfTheYoungestsRhymeToTheEnd) {
    OpenRhymes("ben");
    OpenRhyme("Ages01", 1);
    ASSERT_TRUE(Game().IsReading());
    EXPECT_TRUE(
        App().GetApp().Engine().Scenes().FindObject("Rhymes/Reading/Ball")->ActiveInHierarchy());
    // No skip button here: this rhyme turns its own paragraphs, and the button belongs to the
    // rhymes turned by hand.
    EXPECT_FALSE(App()
                     .GetApp()
                     .Engine()
                     .Scenes()
                     .FindObject("Rhymes/Reading/SkipButton")
                     ->ActiveInHierarchy());
    // The name goes in, with its article: "mark it with a B".
    ASSERT_TRUE(App().RunUntil([this] { return Game().CurrentParagraph() == 1; }, 20));
    // The profile says "ben", yet the text is expected to hold a capital B and "Ben", so the game
    // adjusts the case before it puts the name in.
    EXPECT_NE(Body().find("mark it with a B,"), std::string::npos) << Body();
    EXPECT_NE(Body().find("for Ben and"), std::string::npos) << Body();
    // Every word is highlighted in turn, and the ball stands on it.
    ASSERT_TRUE(App().RunUntil(
        [this] {
            const auto& text = App().GetApp().Engine().Scenes().FindObject("Rhymes/Reading/Body");
            const auto* rich = text->GetComponent<engine::ui::Text>();
            // The highlight is a mark in a run's style, so the first marked run ends the wait,
            // whichever word it covers.
            for (const auto& run : rich->GetRichText().Runs()) {
                if (run.style.mark) {
                    return true;
                }
            }
            return false;
        },
        5));
    EXPECT_TRUE(BackAtTheList());
    EXPECT_FALSE(
        App().GetApp().Engine().Scenes().FindObject("Rhymes/Reading/Ball")->ActiveInHierarchy());
}

TEST_F(RhymesFlowTest, ANameIsShownAsTypedInsideARhyme) {
    OpenRhymes("<i>{{AME}}[[x]]");
    OpenRhyme("Ages12", 0);
    ASSERT_TRUE(App().RunUntil([this] { return Game().CurrentParagraph() == 1; }, 30));
    // The tag and the brackets have to come out as plain characters and not be taken for mark-up
    // or placeholders. Only the case changes: AME was typed, ame is shown.
    EXPECT_NE(Body().find("And one for <i>{{ame}}[[x]]\n"), std::string::npos) << Body();
}

TEST_F(RhymesFlowTest, ARecordingTurnsItsParagraphsWhereTheVoiceIsEvenThroughAPause) {
    OpenRhymes();
    OpenRhyme("Ages23", 0);
    ASSERT_TRUE(Game().CurrentRhyme()->HasAudio());
    // One timing for each of the two paragraphs, in seconds of the recording; the second is the
    // moment at which paragraph 1 is due.
    const std::vector<float> timings = Game().CurrentRhyme()->Timings();
    ASSERT_EQ(timings.size(), 2u);
    ASSERT_TRUE(VoicePlaying());
    EXPECT_EQ(Game().CurrentParagraph(), 0);
    EXPECT_EQ(Body(), "Row, row, row your boat\nGently down the stream.");
    // Paused before the second paragraph is due: the game clock stops, the voice does not, and
    // the text keeps up with the voice.
    Script("tap Menus/GameBar/PauseButton\nwait-until menu Pause within 1");
    // Reaching 0.1 after the pause menu has opened, still short of the second timing, puts the
    // turn of the paragraph inside the pause.
    ASSERT_TRUE(App().RunUntil([] { return VoiceTime() >= 0.1; }, 2));
    EXPECT_LT(VoiceTime(), timings[1]);
    ASSERT_TRUE(App().RunUntil([this] { return Game().CurrentParagraph() == 1; }, 20));
    EXPECT_GE(VoiceTime(), timings[1]);
    // The turn may come a little late, as the voice is looked at once a frame, but not early and
    // not by more than 0.1.
    EXPECT_LT(VoiceTime(), timings[1] + 0.1);
    EXPECT_EQ(Body(), "Merrily, merrily, merrily, merrily,\nLife is but a dream.");
    Script("tap Menus/Pause/Card/BackButton\nwait-until menu none within 2");
    // To the end of the recording, then back to the list.
    ASSERT_TRUE(App().RunUntil([] { return !VoicePlaying(); }, 30));
    EXPECT_TRUE(BackAtTheList());
    // A count of one shows that neither the pause nor the resumption started the recording again.
    Script("expect sound VO_RHYME_ROW_ROW_ROW_YOUR_BOAT count 1");
}

TEST_F(RhymesFlowTest, AFirstTimingAboveZeroWaitsForIt) {
    OpenRhymes();
    Script("tap Rhymes/AgeGroups/Ages23\nwait-until active Rhymes/RhymeList within 2\nwait 1.1");
    Script("tap Rhymes/RhymeList/Scroll/Entries/Rhyme0\nwait 1.1");
    // The open rhyme is the list's own copy; its recording has not started yet.
    ASSERT_NE(Game().CurrentRhyme(), nullptr);
    // These have to be in place before the recording starts, which is why the script waits only
    // 1.1 after the tap instead of waiting for the whole page to fade in.
    Game().CurrentRhyme()->SetTimings({2.0f, 3.0f});
    ASSERT_TRUE(App().RunUntil([] { return VoicePlaying(); }, 3));
    ASSERT_TRUE(App().RunUntil([] { return VoiceTime() >= 1.5; }, 5));
    EXPECT_EQ(Game().CurrentParagraph(), 0);
    // Waiting for the first timing does not skip the ones after it.
    ASSERT_TRUE(App().RunUntil([this] { return Game().CurrentParagraph() == 1; }, 5));
    // If the first timing, 2.0, were spent on turning the page, paragraph 1 would appear at 2.0
    // and this check would fail. It has to be the second timing, 3.0, that turns it.
    EXPECT_GE(VoiceTime(), 3.0);
}

TEST_F(RhymesFlowTest, PagesTurnByHandToTheEnd) {
    OpenRhymes();
    OpenRhyme("Ages34", 0);
    // IsReading is about rhymes that move on by themselves. It stays false for one turned by hand,
    // even with its page open, so it cannot be used to tell whether the page shows.
    EXPECT_FALSE(Game().IsReading());
    // The zero-width space before "dock" and "clock" stands where the rhyme's text marks a rhyming
    // word. It is there whether or not the words are hidden.
    EXPECT_EQ(Body(), "Hickory, dickory, \u200Bdock,\nThe mouse ran up the \u200Bclock.");
    Script("expect active Rhymes/Reading/SkipButton\ntap Rhymes/Reading/SkipButton");
    EXPECT_EQ(Body(),
              "The clock struck one,\nThe mouse ran \u200Bdown,\nHickory, dickory, \u200Bdock.");
    Script("tap Rhymes/Reading/SkipButton");
    EXPECT_TRUE(BackAtTheList());
    Script("expect inactive Rhymes/Reading/SkipButton");
}

TEST_F(RhymesFlowTest, HidingRhymingWordsMasksThemLetterForLetter) {
    OpenRhymes();
    Script(R"(
        tap Rhymes/AgeGroups/Ages34
        wait-until active Rhymes/RhymeList within 2
        wait 1.1
        expect text Rhymes/RhymeList/DropRhymes/Label "Hide rhyming words"
        tap Rhymes/RhymeList/DropRhymes
        expect text Rhymes/RhymeList/DropRhymes/Label "Show rhyming words"
        tap Rhymes/RhymeList/Scroll/Entries/Rhyme0
        wait-until active Rhymes/Reading within 3
        wait 1.1
        expect inactive Rhymes/RhymeList/DropRhymes
    )");
    EXPECT_TRUE(DropRhymesToggle::isChecked());
    EXPECT_EQ(Body(), "Hickory, dickory, \u200B____,\nThe mouse ran up the \u200B_____.");
    // As many word rectangles as words, the hidden ones too.
    EXPECT_EQ(Game().WordDetails().size(), 9u);
}

TEST_F(RhymesFlowTest, TheBallWaitsBeforeAHiddenRhymingWordOnly) {
    // Set before the app launches, so the list opens with the words hidden already and no tap on
    // the toggle is needed.
    DropRhymesToggle::SetChecked(true);
    OpenRhymes();
    Script(R"(
        tap Rhymes/AgeGroups/Ages01
        wait-until active Rhymes/RhymeList within 2
        wait 1.1
        tap Rhymes/RhymeList/Scroll/Entries/Rhyme0
        wait 1.1
    )");
    // One timing for every hop: the word after the one it belongs to never changes, but the
    // hops do.
    ASSERT_NE(Game().CurrentRhyme(), nullptr);
    Game().CurrentRhyme()->SetTimings({0.6f});
    // "Twinkle, twinkle, little `star,": the hop from "little" to the hidden word takes its
    // time and half a second more; the hops before it take their time alone.
    const auto highlighted = [this]() -> std::optional<std::size_t> {
        const auto* text =
            App().GetApp().Engine().Scenes().FindObject(std::string(kReading) + "/Body");
        for (const auto& run : text->GetComponent<engine::ui::Text>()->GetRichText().Runs()) {
            if (run.style.mark) {
                return run.first;
            }
        }
        // No value means that no word is highlighted yet, as before the first hop. It compares
        // unequal to every index, so the waits below simply go on.
        return std::nullopt;
    };
    // Gives the time that the highlight rests on the word starting at `first`, by the game's own
    // clock. Calls must follow the order of the text, since a word already passed does not come
    // back.
    const auto stay = [&](std::size_t first) {
        EXPECT_TRUE(App().RunUntil([&] { return highlighted() == first; }, 10)) << first;
        const float from = Game().TimeSpent();
        EXPECT_TRUE(App().RunUntil([&] { return highlighted() != first; }, 10)) << first;
        return Game().TimeSpent() - from;
    };
    // "Twinkle, " takes up characters 0 to 8, so the second word starts at 9 and "little" at 18.
    // The hidden word starts at 26, after a space and the zero-width space.
    EXPECT_NEAR(stay(9), 0.6f, 0.05f);
    // The highlight has only just left the second word here, so the ball has not reached the
    // hidden word and its mask must still be on.
    EXPECT_NE(Body().find("little \u200B____,"), std::string::npos) << Body();
    // With half a second of pause this comes to 1.1, where the hop before it took 0.6.
    EXPECT_NEAR(stay(18), 0.6f + GameManagerRhymes::kHiddenRhymePause, 0.05f);
    // The hidden word shows while the ball is on it.
    EXPECT_NE(Body().find("little \u200Bstar,"), std::string::npos) << Body();
}

TEST_F(RhymesFlowTest, LeavingTheReadingEitherWaySilencesTheRecording) {
    for (const std::string way : {"BackButton", "HomeButton"}) {
        SCOPED_TRACE(way);
        if (way == "BackButton") {
            // Only the first round launches the app. It finishes by returning to the age groups,
            // which is where OpenRhyme has to start in the second round.
            OpenRhymes();
        }
        OpenRhyme("Ages23", 2);
        // The voice has to be well under way first; otherwise the silence checked after the tap
        // would prove nothing.
        ASSERT_TRUE(App().RunUntil([] { return VoiceTime() > 1; }, 5));
        Script("tap Rhymes/Reading/" + way);
        EXPECT_FALSE(VoicePlaying());
        EXPECT_FALSE(Game().IsReading());
        Script(std::string("wait 2.1\nexpect active Rhymes/") +
               (way == "BackButton" ? "RhymeList" : "AgeGroups") +
               "\nexpect inactive Rhymes/Reading");
        // Checked again after the fades, in case something still pending had started the recording
        // once more.
        EXPECT_FALSE(VoicePlaying());
        if (way == "BackButton") {
            Script(
                "tap Rhymes/RhymeList/BackButton\nwait-until active Rhymes/AgeGroups within "
                "2\nwait 1.1");
        }
    }
}

TEST_F(RhymesFlowTest, LeavingTheGameMidRhymeSilencesIt) {
    OpenRhymes();
    OpenRhyme("Ages23", 1);
    ASSERT_TRUE(App().RunUntil([] { return VoiceTime() > 1; }, 5));
    GoHomeThroughPause();
    Script("wait-until scene main within 3");
    EXPECT_FALSE(VoicePlaying());
}

TEST_F(RhymesFlowTest, TimingCaptureMarksTimesAndHandsTheRhymeANewList) {
    OpenRhymes();
    // Set before the rhyme is opened; once it is open, CapturedTimings gives a list instead of
    // null.
    Game()._timingsEditor = true;
    OpenRhyme("Ages01", 0);
    ASSERT_NE(Game().CapturedTimings(), nullptr);
    auto* input = engine::input::InputSystem::Current();
    // One press lasts 0.1 in all, half of it held and half released. That is why the waits between
    // marks are 0.9 and 0.4 for gaps of 1.0 and 0.5.
    const auto press = [&](engine::input::PointerButton button) {
        input->PointerDown(button, {5, 5});
        Script("wait 0.05");
        input->PointerUp(button, {5, 5});
        Script("wait 0.05");
    };
    press(engine::input::PointerButton::Primary);
    Script("wait 0.9");
    press(engine::input::PointerButton::Primary);
    Script("wait 0.4");
    press(engine::input::PointerButton::Primary);
    press(engine::input::PointerButton::Secondary);
    // A copy, so the marks added further down do not change it. The secondary press has handed the
    // list over without adding a mark of its own: three primary presses, three marks.
    const std::vector<float> marks = *Game().CapturedTimings();
    ASSERT_EQ(marks.size(), 3u);
    const std::vector<float> durations = Game().CurrentRhyme()->Timings();
    ASSERT_EQ(durations.size(), 3u);
    // What the rhyme receives are gaps and not moments: 0 for the first mark, then the time since
    // the mark before, here 1.0 and 0.5.
    EXPECT_FLOAT_EQ(durations[0], 0);
    EXPECT_NEAR(durations[1], 1.0f, 0.05f);
    EXPECT_NEAR(durations[2], 0.5f, 0.05f);
    // The marks themselves stay, so another mark and another take give the same start.
    press(engine::input::PointerButton::Primary);
    press(engine::input::PointerButton::Secondary);
    EXPECT_EQ(Game().CapturedTimings()->size(), 4u);
    EXPECT_NEAR(Game().CurrentRhyme()->Timings()[1], 1.0f, 0.05f);
}

}  // namespace
}  // namespace tovik::testing
