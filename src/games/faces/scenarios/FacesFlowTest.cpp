/*
 * Plays the Faces game through the whole app, from a saved profile and the main menu to the shelf,
 * the book, its questions and the stored score. Each test calls OpenFaces first, then drives the
 * app with scripts of taps, waits and expectations, and reads the game's own state between them.
 * ReadToTheEnd plays a whole book with chosen answers, and SavedScore restarts the app to see what
 * was kept. Checks on Game() therefore come before SavedScore, which leaves the app at the main
 * menu.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/audio/SoundManager.h"
#include "src/content/BookRecords.h"
#include "src/enums/EnumText.h"
#include "src/games/faces/GameManagerFaces.h"
#include "src/games/faces/UIEmotionQuestion.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "5f0c4a52-1c1f-4f8e-9c3e-2b7d1a6e9f10";
// The profile's JSON names a skill by its number, so the enum value is needed as an int.
constexpr int kIdentifyingEmotions = static_cast<int>(GameSkill::IdentifyingEmotions);
// The first level: happy and sad unlocked, at most two wrong answers.
constexpr int kFirstLevelScore = 5;
// The pages of the polar bear's book whose feeling is happy or sad.
constexpr int kFirstLevelQuestions = 6;
// The index in brackets picks the cover, counted from 0; the last book of the shelf test is
// Book[2].
constexpr const char* kPolarBrrr = "Menus/BookSelect/Carousel/Covers/Book[0]/Root";

class FacesFlowTest : public ScenarioTest {
protected:
    // Writes a profile with one report, starts the app on it and goes on until the shelf is open.
    // The score sets the level the game starts at, and the language is the number the profile
    // stores: 34 gives the Spanish voice and subtitles.
    void OpenFaces(int score = kFirstLevelScore, int language = 10) {
        auto child = ChildProfile("Ana", kAnaId);
        const std::string json = std::string(R"({"_uniqueId":")") + kAnaId +
                                 R"(","_name":"Ana","_textOn":true,"_language":)" +
                                 std::to_string(language) + R"(,"_reports":[{"Score":)" +
                                 std::to_string(score) + R"(,"MaxScore":100,"Skill":)" +
                                 std::to_string(kIdentifyingEmotions) + "}]}";
        ASSERT_EQ(ApplyJsonText(json, *child), "");
        // The profile has to be saved before Launch, so that the app finds it when it starts.
        SaveProfiles({child});
        Launch();
        Script(R"(
            wait-until menu Main within 3
            tap Menus/Main/Scroll/Grid/GAME_FACES/PlayButton
            wait-until scene loading within 2
        )");
        ArriveIn("faces");
        Script("wait-until menu BookSelect within 3\nwait 0.5");
    }

    // Looked up anew at each call, since the manager changes with the scene; it may be called only
    // while the Faces scene is loaded.
    GameManagerFaces& Game() {
        return *dynamic_cast<GameManagerFaces*>(GameManagerBase::Instance());
    }
    UIEmotionQuestion& Question() { return *Game()._emotionQuestion; }
    // False for a question that is answered but still on the screen, so ReadToTheEnd doesn't
    // answer the same one twice.
    bool Asking() { return Question().IsShown() && !Question().IsAnswered(); }
    static bool ChoosingABook() {
        const MenuManager* menus = MenuManager::Instance();
        return menus != nullptr && menus->CurrentMenu() != nullptr &&
               menus->CurrentMenu()->GetMenuType() == MenuType::BookSelect;
    }

    void TapFace(bool right) {
        // The first face is tapped when it is the right one and `right` is true, or when it is the
        // wrong one and `right` is false. With Answer() 2, a right tap goes to Face2 and a wrong
        // one to Face1.
        const bool first = (Question().Answer() == 1) == right;
        Script(std::string("tap Question/Panel/Card/Face") + (first ? "1" : "2"));
    }

    // Taps "next" after every piece of the story and answers each question as `right` says
    // (by the question's number, from 0), until the book has ended and the shelf is back.
    // The number of questions asked.
    int ReadToTheEnd(const std::function<bool(int)>& right) {
        int asked = 0;
        // The shelf must be gone before the loop starts, or the loop would take it for the end of
        // the book and return 0.
        EXPECT_TRUE(App().RunUntil([] { return !ChoosingABook(); }, 2)) << "the book opens";
        while (true) {
            const bool ready = App().RunUntil(
                [this] { return Game().IsWaitingForNext() || Asking() || ChoosingABook(); }, 30);
            EXPECT_TRUE(ready) << "page " << Game().CurrentPageIndex();
            // A wait that ran out also ends the reading, so a stuck page fails the test instead of
            // looping for ever.
            if (!ready || ChoosingABook()) {
                return asked;
            }
            if (Game().IsWaitingForNext()) {
                Script("tap Book/NextButton");
            } else {
                // The question's number is passed before it is counted: the first call gets 0, and
                // `asked` is then 1.
                TapFace(right(asked++));
            }
        }
    }

    // The app is closed and started again, so the score comes from what was stored and not from
    // the memory of the running game.
    int SavedScore() {
        Quit();
        Launch();
        Script("wait-until menu Main within 3");
        return SaveGameManager::Instance()->CurrentPlayer()->GetScore(
            GameSkill::IdentifyingEmotions);
    }
};

TEST_F(FacesFlowTest, ABookReadToTheEndWithRightAndWrongAnswersIsScoredAndSaved) {
    OpenFaces();
    // The game counts as started only once a cover is tapped, so neither the event nor the intro
    // may come while the shelf is open. The switch for the story voice belongs to the shelf and
    // goes away with it.
    Script(R"(
        expect no-event GameStarted
        expect no-sound VO_FACES_INTRO_A
        expect active Menus/BookSelect/NarrationToggle
        tap )" +
           std::string(kPolarBrrr) +
           R"(
        wait-until event GameStarted Game=GAME_FACES Score=5 Difficulty=5 within 2
        expect inactive Menus/BookSelect/NarrationToggle
        wait-until sound VO_FACES_POLAR_BRRR_TITLE within 2
    )");
    EXPECT_EQ(Game().UnlockedEmotions(), (std::vector<Emotion>{Emotion::Happy, Emotion::Sad}));
    // Two wrong answers: as many as the first level allows.
    const int asked = ReadToTheEnd([](int question) { return question % 3 != 1; });
    EXPECT_EQ(asked, kFirstLevelQuestions);
    EXPECT_EQ(Game().Mistakes(), 2);
    Script(R"(
        expect sound VO_GENERIC_SUCCESS count 4
        expect sound VO_GENERIC_MISTAKE count 2
        expect sound VO_FACES_ANSWER_POLAR_BRRR
        expect sound VO_FACES_EMOTION_HAPPY_MS
        expect sound VO_FACES_EMOTION_HAPPY_MP
        expect sound VO_FACES_EMOTION_HAPPY_FS
        expect sound VO_FACES_POLAR_BRRR_PAGE_24_C
        expect no-event LevelCompleted
        expect event GameStarted count 1
        expect active Menus/BookSelect/NarrationToggle
    )");
    // Two mistakes are still within the level's limit, so the score rises from 5 to 6.
    EXPECT_EQ(SavedScore(), kFirstLevelScore + 1);
}

TEST_F(FacesFlowTest, OneWrongAnswerMoreThanTheLevelAllowsLowersTheScore) {
    OpenFaces();
    Script(std::string("tap ") + kPolarBrrr);
    // Questions 0 to 2 are answered right and 3 to 5 wrong: three mistakes, one over the limit, so
    // the score falls from 5 to 4.
    ReadToTheEnd([](int question) { return question >= 3; });
    EXPECT_EQ(Game().Mistakes(), 3);
    EXPECT_EQ(SavedScore(), kFirstLevelScore - 1);
}

// The story voice switch silences the narration only, and leaves the child's own sound setting
// as it was, in the app and in the profile file.
TEST_F(FacesFlowTest, TheStoryVoiceSwitchNeverChangesTheProfilesSoundSetting) {
    OpenFaces();
    // The switch is tapped before the cover, so the book's title is already silent. Its sound is
    // still played and can be waited for; only the volume of the voice source is 0.
    Script(std::string("tap Menus/BookSelect/NarrationToggle\ntap ") + kPolarBrrr +
           "\nwait-until sound VO_FACES_POLAR_BRRR_TITLE within 2");
    const auto player = SaveGameManager::Instance()->CurrentPlayer();
    SoundManager& sounds = *SoundManager::Instance();
    EXPECT_TRUE(player->AudioOn());
    EXPECT_EQ(sounds.VOSource().Volume(), 0) << "the narration is silent";
    // On to the first question, where the voice is heard again.
    while (!Asking()) {
        ASSERT_TRUE(App().RunUntil([this] { return Game().IsWaitingForNext() || Asking(); }, 30));
        if (Game().IsWaitingForNext()) {
            EXPECT_EQ(sounds.VOSource().Volume(), 0);
            EXPECT_TRUE(player->AudioOn());
            Script("tap Book/NextButton");
        }
    }
    EXPECT_EQ(sounds.VOSource().Volume(), 1) << "the question is heard";
    EXPECT_TRUE(player->AudioOn());
    // Leaving in the middle of the book stores nothing and keeps the setting.
    GoHomeThroughPause();
    Script("expect profile Ana audioOn true");
    EXPECT_TRUE(SaveGameManager::Instance()->CurrentPlayer()->AudioOn());
    // SavedScore restarts the app, so it must come after the checks on the running one.
    EXPECT_EQ(SavedScore(), kFirstLevelScore) << "a book left unfinished is not scored";
}

TEST_F(FacesFlowTest, AnUnansweredQuestionIsAskedAgainEveryFifteenSecondsAndPauseHoldsIt) {
    OpenFaces();
    Script(std::string("tap ") + kPolarBrrr);
    while (!Asking()) {
        ASSERT_TRUE(App().RunUntil([this] { return Game().IsWaitingForNext() || Asking(); }, 30));
        if (Game().IsWaitingForNext()) {
            Script("tap Book/NextButton");
        }
    }
    // Sounds are counted from the mark, which leaves out the first asking. 14.5 s is still short
    // of the 15 s delay and 15.5 s is past it. The 20 real seconds in the pause menu are longer
    // than the delay, so a clock that ran on would ask again. After the pause, 15 more seconds
    // bring the second repeat but not a third.
    Script(R"(
        mark
        wait 14.5
        expect no-sound VO_FACES_QUESTION_POLAR_BRRR
        wait 1
        expect sound VO_FACES_QUESTION_POLAR_BRRR count 1
        tap Menus/GameBar/PauseButton
        wait-until menu Pause within 2
        wait-real 20
        tap Question/Panel/Card/Face1
        tap Question/Panel/Card/Face2
        expect sound VO_FACES_QUESTION_POLAR_BRRR count 1
        expect no-sound VO_GENERIC_SUCCESS
        expect no-sound VO_GENERIC_MISTAKE
        tap Menus/Pause/Card/BackButton
        wait-until menu none within 2
        wait 15
        expect sound VO_FACES_QUESTION_POLAR_BRRR count 2
    )");
    EXPECT_FALSE(Question().IsAnswered()) << "the taps behind the pause menu reached nothing";
    EXPECT_EQ(Game().Mistakes(), 0);
    // One tap answers; the other face takes no second answer.
    TapFace(false);
    TapFace(true);
    Script("expect sound VO_GENERIC_MISTAKE count 1\nexpect no-sound VO_GENERIC_SUCCESS");
    EXPECT_EQ(Game().Mistakes(), 1);
}

TEST_F(FacesFlowTest, TheShelfSnapsToTheCoverSwipedToAndItsArrowsShowWhereMoreBooksAre) {
    OpenFaces();
    // A drag of 150 is too short to move the focus and the row glides back to the first cover,
    // while 250 moves it on to the second. The arrow then leads to the third and last, where the
    // right arrow goes. Each wait of 0.5 s leaves time for the glide, 0.2 s by default.
    Script(R"(
        expect inactive Menus/BookSelect/LeftArrow
        expect active Menus/BookSelect/RightArrow
        drag Menus/BookSelect/Carousel -150 0
        wait 0.5
        expect inactive Menus/BookSelect/LeftArrow
        drag Menus/BookSelect/Carousel -250 0
        wait 0.5
        expect active Menus/BookSelect/LeftArrow
        tap Menus/BookSelect/RightArrow
        wait 0.5
        expect inactive Menus/BookSelect/RightArrow
        tap Menus/BookSelect/Carousel/Covers/Book[2]/Root
        wait-until sound VO_FACES_MONKEY_SEE_TITLE within 2
    )");
    EXPECT_EQ(Game().CurrentBook()->PageCount(), 26);
}

TEST_F(FacesFlowTest, ThePauseMenuOverTheShelfGivesTheShelfBack) {
    OpenFaces();
    // Closing the pause menu must lead back to BookSelect and not to an empty menu stack; the tap
    // on a cover then shows that the shelf still works.
    Script(R"(
        back
        wait-until menu Pause within 2
        tap Menus/Pause/Card/BackButton
        wait-until menu BookSelect within 2
        wait 0.5
    )" + std::string("tap ") +
           kPolarBrrr + R"(
        wait-until sound VO_FACES_POLAR_BRRR_TITLE within 2
    )");
}

// The shelf covers the game's bar: its own back button is the way home.
TEST_F(FacesFlowTest, TheShelfsBackButtonLeadsHome) {
    OpenFaces();
    Script("tap Menus/BookSelect/BackButton/Button");
    // No book was chosen, so the way home starts from the shelf itself, without the pause menu.
    ArriveIn("main");
    Script("wait-until menu Main within 3");
}

TEST_F(FacesFlowTest, ASpanishChildHearsAndReadsTheBookInSpanish) {
    OpenFaces(kFirstLevelScore, 34);
    // The title is checked by its voice and its exact subtitle, the first piece of the story after
    // "next" by a part of its text.
    Script(std::string("tap ") + kPolarBrrr + R"(
        wait-until sound VO_FACES_POLAR_BRRR_TITLE language Spanish within 2
        expect subtitle "Brrr, el osito polar."
        wait-until active Book/NextButton within 10
        tap Book/NextButton
        wait-until subtitle contains "osito polar que se llama Brrr" within 2
    )");
}

}  // namespace
}  // namespace tovik::testing
