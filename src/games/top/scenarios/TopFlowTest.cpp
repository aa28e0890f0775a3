/*
 * Plays the Top game from the home screen to the saved profile with scripted taps, drags and
 * spoken words, and checks what the child hears, sees and keeps. The fixture's helpers build on
 * one another: EnterTop gets through the microphone check, WaitForLevelSelectInput reaches a ready
 * level select, ChooseFirstWord starts "sofa", and WinEveryLetter plays it up to the tapping of
 * its letters. Script lines check sounds, events and menus, while direct reads of GameManagerTop
 * give the state, the mistakes and the landed letters. The helpers wait before they pick, since
 * the creatures take no pick while they are still talking.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/content/LevelData.h"
#include "src/games/common/LevelSelectMenu.h"
#include "src/games/top/GameManagerTop.h"
#include "src/games/top/LetterSound.h"
#include "src/games/top/Munchkin.h"
#include "src/games/top/TopHandle.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/ProfileFolder.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"
#include "src/shell/RealSpeech.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

// The profile is created under this id and later read back from the players folder by it.
constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The first year of the home row: "sofa", four letters, three wrong creatures allowed.
constexpr const char* kFirstSlot = "Menus/LevelSelect/Scroll/Grid/Home/Slots/Slot3";
// Must match the word behind kFirstSlot: the helpers loop over this many turns and taps by
// default.
constexpr int kFirstWordLetters = 4;
// The limit is inclusive: three mistakes still pass the level, and the fourth fails it.
constexpr int kFirstLevelFailuresMax = 3;
constexpr int kEnglish = 10;
constexpr int kSpanish = 34;
// Far past the handle's end, which it stops at.
constexpr const char* kPullHandle = "drag Top/Handle 0 -600 0.4";

// Holds the steps the tests share. A test starts with EnterTop or OpenFirstWord, except the one
// that stays on the home screen and in its menus.
class TopFlowTest : public ScenarioTest {
protected:
    // Needs the Top game to be the current instance, so call it only after EnterTop and while that
    // scene is up; the cast's result is used unchecked.
    GameManagerTop& Game() { return *dynamic_cast<GameManagerTop*>(GameManagerBase::Instance()); }

    // The device's recognizer, hearing what the child says into the microphone.
    TopFlowTest() {
        speech_ = DeviceSpeech(engine::speech::PocketsphinxRecognizer::Pace::Lockstep);
    }

    // From the home screen's tile into the game, where the microphone check comes first: the
    // child says hello (hola in Spanish) when it listens, or says nothing either time it listens.
    void EnterTop(bool helloHeard = true, int language = kEnglish) {
        // The profile, with its language, is saved before Launch so that the app starts with this
        // child.
        auto child = ChildProfile("Ana", kAnaId);
        child->SetLanguage(language);
        SaveProfiles({child});
        Launch();
        Script(R"(
            wait-until menu Main within 3
            tap Menus/Main/Scroll/Grid/GAME_TOP/PlayButton
        )");
        ArriveIn("top");
        // Without a greeting this returns while the check is still running, and the test itself
        // waits for how it ends.
        if (helloHeard) {
            // The check measures the room's noise for five seconds among its prompts first.
            const std::string greeting =
                language == kSpanish ? "hola language Spanish" : "hello language English";
            // The greeting is spoken only once the recognizer is recording, as words said earlier
            // would not be heard. The 60 seconds leave room for the prompts and the noise
            // measurement.
            Script("wait-until recognizer recording within 60\nsay text " + greeting +
                   "\nwait-until recognizer result within 20");
        }
        // Subscribed last, so saves made during launch and the check don't count and a finished
        // word can be expected to add exactly one.
        SaveGameManager::Instance()->OnDataSaved.Subscribe([this] { ++saves_; });
    }

    // Searches afresh on each call and gives null when the scene has no such menu, which is why
    // the caller tests for null first.
    static LevelSelectMenu* Menu() {
        return engine::Engine::Current().Scenes().FindObjectOfType<LevelSelectMenu>();
    }

    void WaitForLevelSelectInput() {
        // The check listens for the room's noise for five seconds, among its prompts.
        Script("wait-until menu LevelSelect within 60");
        // An open menu is not yet a ready one, so this goes on waiting until it reports that it is
        // initialized.
        ASSERT_TRUE(
            App().RunUntil([] { return Menu() != nullptr && Menu()->IsInitialized(); }, 30));
    }

    // Through the microphone check and the level select to the first letter's turn.
    void OpenFirstWord() {
        EnterTop();
        WaitForLevelSelectInput();
        ChooseFirstWord();
    }

    // Needs a level select that is ready for input. It also serves for a second word in the same
    // scene, and returns once the first letter's turn has begun.
    void ChooseFirstWord() {
        Script(std::string("tap ") + kFirstSlot + R"(
            wait-until event GameStarted Game=GAME_TOP Difficulty=10 within 3
            wait-until menu none within 3
        )");
        WaitForState(TopState::Spin);
    }

    bool FirstLevelCompleted() {
        return SaveGameManager::Instance()->CurrentPlayer()->IsLevelCompleted(
            *Game().CurrentLevelData());
    }

    int Score() const {
        return SaveGameManager::Instance()->CurrentPlayer()->GetScore(
            GameSkill::IdentifyingLetterSounds);
    }

    // Lets the app run until the state is reached. A timeout fails the test and reports both
    // states as numbers, but ASSERT_TRUE leaves only this helper: the calling test goes on with
    // its next line.
    void WaitForState(TopState state, float seconds = 40) {
        ASSERT_TRUE(App().RunUntil([this, state] { return Game().State() == state; }, seconds))
            << "waiting for state " << static_cast<int>(state) << ", in "
            << static_cast<int>(Game().State());
    }

    // Until the creatures take a pick.
    void WaitForCreatures() {
        ASSERT_TRUE(App().RunUntil(
            [this] {
                // The state alone is not enough, because the game is already in Munchkin while the
                // creatures are still talking. The first creature stands for the whole row.
                return Game().State() == TopState::Munchkin &&
                       Game()._munchkins.front()->IsInteractable();
            },
            40));
    }

    // Gives the script path of the first creature in the row that is right, or wrong, for this
    // turn. If Munchkin0 is the right one, asking for a wrong one gives "Munchkins/Munchkin1". Ask
    // after WaitForCreatures, when the turn's sounds have been dealt out.
    std::string CreaturePath(bool right) {
        for (const Munchkin* munchkin : Game()._munchkins) {
            if (munchkin->IsCorrect() == right) {
                return "Munchkins/" + munchkin->GetGameObject().Name();
            }
        }
        // A failure is recorded here, since the empty path returned next would only show up as a
        // tap that finds nothing.
        ADD_FAILURE() << "no such creature";
        return "";
    }

    void SpinAndPick(bool right) {
        Script(kPullHandle);
        WaitForCreatures();
        Script("tap " + CreaturePath(right));
    }

    // Every letter of the word won with the right creature at once, until the letters are
    // tapped.
    void WinEveryLetter(int wrongFirst = 0, int letters = kFirstWordLetters) {
        // Each turn begins in Spin and needs a pull of its own; a right pick leads to the next
        // Spin or, after the last letter, to Letters.
        for (int letter = 0; letter < letters; ++letter) {
            WaitForState(TopState::Spin);
            Script(kPullHandle);
            // The wrong picks all fall in the first letter's turn, after a single pull, because a
            // wrong pick doesn't ask for a new spin. WinEveryLetter(4) therefore taps four wrong
            // creatures and then four right ones, one for each letter of "sofa".
            for (int wrong = 0; letter == 0 && wrong < wrongFirst; ++wrong) {
                WaitForCreatures();
                Script("tap " + CreaturePath(false));
            }
            // Needed again after the wrong picks: each of them makes the creatures talk once more
            // before they take another.
            WaitForCreatures();
            Script("tap " + CreaturePath(true));
        }
        WaitForState(TopState::Letters);
    }

    // The lines that tap the word's letters in order.
    static std::string TapEveryLetter(int letters = kFirstWordLetters) {
        // Only builds the script text, so that a test can join its own expectations to it and run
        // them in one go. The letters are named from Letter0 upwards.
        std::string taps;
        for (int letter = 0; letter < letters; ++letter) {
            taps += "tap Letters/Letter" + std::to_string(letter) + "\nwait-real 0.2\n";
        }
        return taps;
    }

    // Saves counted since EnterTop finished.
    int saves_ = 0;
};

// Follows one turn through a wrong pick and then the right one: the mistake must replay the sounds
// without moving to the next letter, and the right pick must land the letter and move on.
TEST_F(TopFlowTest, AWrongCreatureReplaysTheLetterSoundAndTheCreaturesBeforeTheNextPick) {
    OpenFirstWord();
    Script(R"(
        expect sound VO_TOP_TOY_LOOKS_FUN count 1
        expect sound VO_TOP_TOUCH_AND_SLIDE
        expect text Word/Text sofa
        expect text Top/Letter s
    )");
    Script(kPullHandle);
    Script("expect sound SFX_TOP_SPIN_START\nexpect sound SFX_TOP_SPIN_LOOP");
    WaitForCreatures();
    const SoundName letterSound = Game().CorrectSound();
    EXPECT_EQ(letterSound, SoundName::SFX_GENERIC_LETTER_S);
    // The mark leaves out the sounds of the first round, so the letter's sound and the prompt
    // below have to come from the replay.
    Script("mark\ntap " + CreaturePath(false));
    Script(R"(
        wait-until sound VO_GENERIC_MISTAKE within 3
        expect sound SFX_GENERIC_MISTAKE
        wait-until sound VO_TOP_LETTER_SOUND within 10
        wait-until sound SFX_GENERIC_LETTER_S within 5
        wait-until sound VO_TOP_TOUCH_MUNCHKIN within 5
    )");
    // Checked as soon as the prompt begins, while the creatures still have to speak.
    EXPECT_FALSE(Game()._munchkins.front()->IsInteractable()) << "not before they have talked";
    WaitForCreatures();
    EXPECT_EQ(Game().Mistakes(), 1);
    EXPECT_EQ(Game().LetterIndex(), 0) << "the turn goes on until the right creature";
    EXPECT_TRUE(Game().Letters().empty());
    // After the replay every creature must have a sound, and none of the wrong ones may share the
    // right one, or the child could not tell them apart.
    for (const Munchkin* munchkin : Game()._munchkins) {
        EXPECT_NE(munchkin->Sound(), SoundName::NO_SOUND);
        if (!munchkin->IsCorrect()) {
            EXPECT_NE(munchkin->Sound(), letterSound) << "a wrong creature never sounds right";
        }
    }
    Script("tap " + CreaturePath(true));
    WaitForState(TopState::Spin);
    // The index moves from 0 to 1 only now, together with the first landed letter.
    EXPECT_EQ(Game().LetterIndex(), 1);
    // An assertion rather than an expectation, because front() below needs a letter to be there.
    ASSERT_EQ(Game().Letters().size(), 1u);
    const LetterSound* first = Game().Letters().front().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Letter(), "s");
    EXPECT_FALSE(first->IsPlacing()) << "landed under its letter";
    Script("expect text Top/Letter o");
}

TEST_F(TopFlowTest, TheFirstCreatureTappedIsTheOnlyPickOfTheTurn) {
    OpenFirstWord();
    Script(kPullHandle);
    WaitForCreatures();
    // Both in one go: the wrong one first, then the right one while the first still talks.
    Script("mark\ntap " + CreaturePath(false) + "\ntap " + CreaturePath(true));
    // The row is closed by the first tap itself, so this is checked at once, with no wait in
    // between.
    for (const Munchkin* munchkin : Game()._munchkins) {
        EXPECT_FALSE(munchkin->IsInteractable()) << munchkin->GetGameObject().Name();
    }
    // The two extra seconds give a wrongly accepted second tap time to show as a letter or a
    // success sound.
    Script("wait-until sound VO_GENERIC_MISTAKE within 3\nwait 2");
    EXPECT_EQ(Game().Mistakes(), 1);
    EXPECT_TRUE(Game().Letters().empty()) << "the right creature's tap was no pick";
    Script("expect no-sound SFX_GENERIC_SUCCESS");
}

TEST_F(TopFlowTest, TheTopSpinsOnlyInALetterTurn) {
    // EnterTop returns when the greeting has been recognized, with the check's menu still up,
    // which is where the first pull is tried.
    EnterTop();
    // Pulled while the microphone check and then the level select are up.
    Script(std::string("wait-until menu SpeechRecognizer within 3\n") + kPullHandle);
    WaitForLevelSelectInput();
    Script(std::string(kPullHandle) + "\nexpect no-sound SFX_TOP_SPIN_LOOP");
    EXPECT_FALSE(Game()._topHandle->IsSpinning());
    Script(std::string("tap ") + kFirstSlot + "\nwait-until menu none within 3");
    WaitForState(TopState::Spin);
    // Pulled again while the top turns: the turn's one spin.
    Script("mark\n" + std::string(kPullHandle) + "\nwait-real 0.5\n" + kPullHandle +
           "\nexpect sound SFX_TOP_SPIN_START count 1");
    WaitForCreatures();
    // The turn's spin is used up by now: a pull while the creatures wait neither starts the top
    // nor changes the state.
    Script("mark\n" + std::string(kPullHandle) + "\nexpect no-sound SFX_TOP_SPIN_START");
    EXPECT_FALSE(Game()._topHandle->IsSpinning());
    EXPECT_EQ(Game().State(), TopState::Munchkin);
}

TEST_F(TopFlowTest, EachStepRepeatsItsPromptAfterThirtyIdleSeconds) {
    OpenFirstWord();
    // Brackets the limit: silence at 29 seconds and one prompt by 30.5. The mark keeps out the
    // prompt that was heard when the turn began.
    Script(R"(
        mark
        wait 29
        expect no-sound VO_TOP_TOUCH_AND_SLIDE
        wait 1.5
        expect sound VO_TOP_TOUCH_AND_SLIDE count 1
    )");
    Script(kPullHandle);
    WaitForCreatures();
    // The same limit holds in the creatures' step, counted from the moment they take a pick.
    Script(R"(
        mark
        wait 30.5
        expect sound VO_TOP_TOUCH_MUNCHKIN count 1
    )");
}

// Taps made during a pause must be lost, not kept for later: after the pause the same turn goes on
// and still takes its right creature.
TEST_F(TopFlowTest, WhilePausedATapOnACreatureReachesNothing) {
    OpenFirstWord();
    Script(kPullHandle);
    WaitForCreatures();
    Script(R"(
        tap Menus/GameBar/PauseButton
        wait-until menu Pause within 2
        wait-real 0.5
        mark
    )");
    // The two creatures that no button of the pause menu covers.
    Script(R"(
        tap Munchkins/Munchkin2
        tap Munchkins/Munchkin3
        wait-real 2
        expect no-sound SFX_GENERIC_SUCCESS
        expect no-sound VO_GENERIC_MISTAKE
        expect menu Pause
    )");
    EXPECT_TRUE(Game().Letters().empty());
    Script("back\nwait-until menu none within 2\ntap " + CreaturePath(true));
    WaitForState(TopState::Spin);
    EXPECT_EQ(Game().Letters().size(), 1u);
    // Neither of the paused taps was counted afterwards, though at least one of the two creatures
    // was a wrong one.
    EXPECT_EQ(Game().Mistakes(), 0);
}

TEST_F(TopFlowTest, AFailedMicrophoneCheckLeavesForTheHomeScreenWithoutTheLevelSelect) {
    // Nobody speaks here, so the recognizer reports an error for both times it listens, and the
    // second one ends the visit.
    EnterTop(false);
    Script(R"(
        wait-until menu SpeechRecognizer within 3
        wait-until recognizer error count 2 within 90
        wait-until sound VO_PREFLIGHT_TALK_LOUDER_TRY_AGAIN within 10
        wait-until scene main within 15
    )");
    ArriveIn("main");
    Script(R"(
        wait-until menu Main within 3
        expect no-event GameStarted
        expect no-sound VO_GENERIC_SHALL_WE_DO_NEXT
    )");
}

TEST_F(TopFlowTest, TheLettersAreTappedInOrderEachSayingItsSoundAndRemindedWhenIdle) {
    OpenFirstWord();
    WinEveryLetter();
    // The first mark isolates the idle reminder, the second the taps. Letter1 is tapped before its
    // turn and must stay silent; the four taps in order then give each sound exactly once, which
    // works because the letters of "sofa" all differ.
    Script(R"(
        expect sound VO_TOP_TAP_LETTERS
        mark
        wait 30.5
        expect sound VO_TOP_TAP_LETTERS count 1
        mark
        tap Letters/Letter1
        expect no-sound SFX_GENERIC_LETTER_O
    )" + TapEveryLetter() +
           R"(
        expect sound SFX_GENERIC_LETTER_S count 1
        expect sound SFX_GENERIC_LETTER_O count 1
        expect sound SFX_GENERIC_LETTER_F count 1
        expect sound SFX_GENERIC_LETTER_A count 1
        wait-until sound VO_TOP_MICROPHONE_SAY within 5
    )");
    WaitForState(TopState::Talk);
    // Tapping a letter out of order is not counted as a mistake.
    EXPECT_EQ(Game().Mistakes(), 0);
}

TEST_F(TopFlowTest, AWordPlayedRightIsSaidScoredSavedAndItsLevelGetsAStar) {
    OpenFirstWord();
    Script("expect sound VO_PREFLIGHT_LETS_PLAY");
    WinEveryLetter();
    // The order of the waits is the order of play: the prompt to speak, the word itself, the
    // playback of the child's voice, the completed event, and the level select again.
    Script(TapEveryLetter() + R"(
        wait-until sound VO_TOP_MICROPHONE_SAY within 5
        wait-until sound VO_VOCABULARY_SOFA within 10
        expect text Hud/WordSpelling/Card/Word sofa
        wait-until sound VO_GENERIC_YOU_SAID within 15
        wait-until event LevelCompleted Game=GAME_TOP Success=True Difficulty=10 within 30
        expect sound VO_GENERIC_SUCCESS
        expect no-sound VO_GENERIC_MISTAKE
        expect no-sound VO_TOP_LISTEN
        wait-until sound VO_GENERIC_FINISH within 3
        wait-until menu LevelSelect within 10
    )");
    EXPECT_EQ(saves_, 1) << "one save at the end of the word";
    EXPECT_EQ(Score(), 1);
    EXPECT_TRUE(FirstLevelCompleted());
    // What the device holds, read back from the file.
    const ProfileFile saved = ReadProfileFile(dataFolder_ / "players", kAnaId);
    // The failure text tells why the file could not be read, and the assertion stops before the
    // missing player would be used.
    ASSERT_NE(saved.player, nullptr) << saved.failure;
    EXPECT_EQ(saved.player->CompletedLevels(), std::vector<std::string>{"TopLevel01"});
    EXPECT_EQ(saved.player->GetScore(GameSkill::IdentifyingLetterSounds), 1);
}

// Sofa allows three wrong creatures: three still earn the star, four lose it, and the second
// word of the scene starts without the game's greeting.
TEST_F(TopFlowTest, MistakesUpToFailuresMaxStillSucceedOneMoreFailsAndTheGreetingComesOnce) {
    OpenFirstWord();
    // One past the limit: 3 + 1 = 4 wrong picks, all on the first letter.
    WinEveryLetter(kFirstLevelFailuresMax + 1);
    EXPECT_EQ(Game().Mistakes(), kFirstLevelFailuresMax + 1);
    Script(TapEveryLetter() + R"(
        wait-until event LevelCompleted Game=GAME_TOP Success=False within 40
        wait-until menu LevelSelect within 10
    )");
    EXPECT_FALSE(FirstLevelCompleted());
    EXPECT_EQ(Score(), 0);
    // A failed word is saved too, though it brings no score and no star.
    EXPECT_EQ(saves_, 1);
    WaitForLevelSelectInput();

    Script("mark");
    ChooseFirstWord();
    WinEveryLetter(kFirstLevelFailuresMax);
    Script("mark\n" + TapEveryLetter() + R"(
        wait-until event LevelCompleted Game=GAME_TOP Success=True within 40
        expect no-sound VO_TOP_TOY_LOOKS_FUN
    )");
    // Three and not seven: the count starts again with each word.
    EXPECT_EQ(Game().Mistakes(), kFirstLevelFailuresMax);
    EXPECT_TRUE(FirstLevelCompleted());
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(saves_, 2);
}

// The tile's information page reads the game's help, and the parents' report has its skill.
TEST_F(TopFlowTest, TheTileOpensTheInformationPageAndTheReportHasTheGamesSkill) {
    // This test never opens the game's scene, so it launches the app itself and makes no use of
    // Game().
    SaveProfiles({ChildProfile("Ana", kAnaId)});
    Launch();
    Script(R"(
        wait-until menu Main within 3
        tap Menus/Main/Scroll/Grid/GAME_TOP/InfoButton
        wait-until menu GameInfo within 2
        expect text Menus/GameInfo/Card/Description contains "Pull the handle to spin the top"
        wait 0.5
        mark
        tap Menus/GameInfo/Card/AudioToggle
        expect sound VO_INTERFACE_HELP_TOP
        back
        wait-until menu Main within 2
    )");
    OpenFromSideBar("ReportButton", "Report");
    Script(R"(
        expect active Menus/Report/Scroll/List/GAME_TOP_IdentifyingLetterSounds
    )");
}

// "melón": five letters in six bytes, each its own turn, the accented one too, in Spanish.
TEST_F(TopFlowTest, ASpanishWordWithAnAccentGetsATurnForEachOfItsLetters) {
    EnterTop(true, kSpanish);
    WaitForLevelSelectInput();
    Script(R"(
        tap Menus/LevelSelect/Scroll/Grid/Nature/Slots/Slot4
        wait-until event GameStarted Game=GAME_TOP Language=Spanish within 3
        wait-until menu none within 3
    )");
    WaitForState(TopState::Spin);
    Script(R"(
        expect text Word/Text melón
        expect text Top/Letter m
        expect sound VO_TOP_TOUCH_AND_SLIDE language Spanish
    )");
    // Has to be passed on to both helpers, whose default is the four letters of "sofa".
    constexpr int kLetters = 5;
    WinEveryLetter(0, kLetters);
    ASSERT_EQ(Game().Letters().size(), static_cast<std::size_t>(kLetters));
    std::string word;
    // Joining the landed letters gives back the whole word, which shows that the two bytes of "ó"
    // stayed together as one letter.
    for (const auto& letter : Game().Letters()) {
        word += letter.Get()->Letter();
    }
    EXPECT_EQ(word, "melón");
    // The one O sound belongs to "ó": the accented letter uses the plain letter's sound, in
    // Spanish.
    Script("mark\n" + TapEveryLetter(kLetters) + R"(
        expect sound SFX_GENERIC_LETTER_O language Spanish count 1
        wait-until sound VO_VOCABULARY_MELON language Spanish within 10
        expect text Hud/WordSpelling/Card/Word melón
        wait-until event LevelCompleted Game=GAME_TOP Success=True within 30
    )");
}

// A word whose record has no letter sounds, or whose text translates to nothing, has no letter
// to play: the child is back at the level select, with nothing scored, saved or waiting.
TEST_F(TopFlowTest, AWordWithNoLetterToPlayGoesBackToTheLevelSelect) {
    const auto write = [this](const std::string& name, const std::string& json) {
        std::ofstream(content_.Root() / (name + ".json")) << json;
    };
    // A word gets no more turns than it has letter sounds, so in the first case the four
    // characters of "sofa" against an empty list give 0.
    const struct {
        const char* name;
        const char* word;
        const char* letterSounds;
    } cases[] = {
        {"no_letter_sounds", "VO_VOCABULARY_SOFA", "[]"},
        {"no_text", "", R"(["SFX_GENERIC_LETTER_S"])"},
    };
    for (const auto& row : cases) {
        // Each case needs two records: a word, and a level whose parameters name that word. For
        // no_text these are top_no_text_word and top_no_text; if the names differ, the level
        // doesn't find its word.
        write(std::string("top_") + row.name + "_word",
              std::string(R"({"kind": "SpellingWordData", "_word": ")") + row.word +
                  R"(", "_possibleRecognitions": [], "_letterSounds": )" + row.letterSounds + "}");
        write(std::string("top_") + row.name,
              std::string(R"({"kind": "LevelData", "_category": "Home", "_age": 3,
                  "_minScoreRequirement": 10, "_failuresMax": 2, "_parameters": ["top_)") +
                  row.name + R"(_word"]})");
    }
    // Entered after the records are written, so they are in the content folder before the app
    // launches.
    EnterTop();
    WaitForLevelSelectInput();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The levels are set directly rather than tapped, so the level select has to be hidden by
        // hand. The second case needs this again, because the first one ends with that menu open.
        MenuManager::Instance()->HideMenu({});
        Script("wait-until menu none within 3");
        MainManager::Instance()->SetLevelData(
            engine::assets::AssetDatabase::Current()->Load<LevelData>(std::string("top_") +
                                                                      row.name));
        Script(R"(
            wait-until menu LevelSelect within 3
            wait 2
            expect no-event LevelCompleted
            expect no-sound VO_TOP_TOUCH_AND_SLIDE
            expect no-sound VO_TOP_TOY_LOOKS_FUN
        )");
        // The game must be back in its starting state with nothing set up, so that the next level
        // can begin as if it were the first.
        EXPECT_EQ(Game().State(), TopState::Start);
        EXPECT_FALSE(Game().IsInitialized());
        EXPECT_TRUE(Game().Letters().empty());
    }
    // Checked after both cases, so neither of them may have saved or scored.
    EXPECT_EQ(saves_, 0);
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace tovik::testing
