/*
 * Drives the whole app through scripts and checks what a player would see and hear: the state
 * dump, seeded draws, language, music, subtitles and typing. Most tests store a profile with
 * SaveProfiles, launch again and walk to the balloons scene with the shared kToBalloons steps.
 * Script checks and direct reads of the game objects are mixed, so a test first waits in a script
 * for the state that it then reads in C++.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Localization.h"
#include "src/automation/StateDump.h"
#include "src/games/balloons/Balloon.h"
#include "src/games/balloons/GameManagerBalloons.h"
#include "src/profiles/PlayerJson.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kPanelLetter = "Hud/NextLetter/Card/Letter/Label";
// The text begins and ends with a line break, so a command can be joined directly before or after
// it: "seed 42" + kToBalloons still puts the seed on a line of its own.
constexpr const char* kToBalloons = R"(
    wait-until menu Main within 3
    tap Menus/Main/Scroll/Grid/GAME_BALLOONS/PlayButton
    wait-until scene balloons within 5
)";

// Ana, born in March 2023, with these stored fields on top.
std::shared_ptr<PlayerData> Ana(const std::string& moreFields = "") {
    // The extra fields are pasted in right after the birth year, so a non-empty moreFields must
    // begin with a comma, as in ,"_musicOn":false. The closing brace is added here.
    auto child = ChildProfile("Ana", kAnaId);
    // An empty result means the JSON was applied, so a slip in moreFields shows up here and not as
    // odd behaviour later in the test.
    EXPECT_EQ(ApplyJsonText(std::string(R"({"_uniqueId":")") + kAnaId +
                                R"(","_name":"Ana","_birthdayMonth":3,"_birthdayYear":2023)" +
                                moreFields + "}",
                            *child),
              "");
    return child;
}

class ReadingTheAppFlowTest : public ScenarioTest {
protected:
    // Usable once the balloons scene is the current game; before that the cast gives null and the
    // dereference is undefined.
    GameManagerBalloons& Balloons() {
        return *dynamic_cast<GameManagerBalloons*>(GameManagerBase::Instance());
    }

    // Keeps the order of the game's own list, so comparing two results also compares the order in
    // which the balloons were made or listed.
    std::vector<std::string> BalloonLetters() {
        std::vector<std::string> letters;
        for (const Balloon* balloon : Balloons().Balloons()) {
            letters.push_back(balloon->GetLetter());
        }
        return letters;
    }

    // Gives a copy of the dumped entry with exactly this path, or a null JSON value when the dump
    // has none, which lets a test check for absence too.
    nlohmann::ordered_json DumpedObject(const std::string& path) {
        const auto objects = automation::StateDump(Target())["objects"];
        const auto found = std::ranges::find_if(
            objects, [&](const auto& object) { return object["path"] == path; });
        return found == objects.end() ? nlohmann::ordered_json() : *found;
    }
};

TEST_F(ReadingTheAppFlowTest, TheDumpListsTheGameWorldWithTextsPlacesAndTaps) {
    SaveProfiles({Ana()});
    Launch();
    // The balloon letter is read after the panel shows one, because the panel is still empty for a
    // while after the scene opens.
    Script(std::string(kToBalloons) + "wait-until not text " + kPanelLetter + " \"\" within 10");
    const std::string letter = Balloons().TargetLetter();

    const auto balloon = DumpedObject("Balloons/Balloon_" + letter);
    ASSERT_FALSE(balloon.is_null()) << automation::StateDumpText(Target());
    EXPECT_EQ(balloon["taps"], true);
    const double x = balloon["at"][0], y = balloon["at"][1];
    EXPECT_TRUE(x > 0 && x < 1920 && y > 0 && y < 1080) << "on the landscape screen";
    EXPECT_EQ(DumpedObject("Balloons/Balloon_" + letter + "/Label")["text"], letter);
    EXPECT_TRUE(DumpedObject("Balloons/Balloon_" + letter + "/PopSprite").is_null())
        << "a pop that has not played is not seen";
    EXPECT_EQ(DumpedObject(kPanelLetter)["text"], letter);
    EXPECT_EQ(DumpedObject("Sky/Air")["taps"], false);
    // Clouds share a name: each is told apart by its place.
    EXPECT_FALSE(DumpedObject("Sky/Cloud[3]").is_null());
    // The dump writes the place into the path of objects that share a name, so the bare path is
    // not found here, although a script accepts it below.
    EXPECT_TRUE(DumpedObject("Sky/Cloud").is_null());

    // Places count from zero: with four clouds, Cloud[3] is found and Cloud[4] is not. A place
    // that is no number, empty or negative finds nothing, while [0] also works on Sky, which the
    // dump lists without a place. The last literals join with the letter, so for A the final step
    // reads "expect sound VO_GENERIC_LETTER_A".
    Script("let B = child Balloons " + letter + "\nexpect text $B/Label " + letter +
           R"(
        expect active Sky/Cloud[3]
        expect inactive Sky/Cloud[4]
        expect active Sky/Cloud
        expect inactive Sky/Cloud[x]
        expect inactive Sky/Cloud[]
        expect inactive Sky[0]/Cloud[-1]
        expect active Sky[0]/Cloud[0]
        tap $B
        expect sound )"
           "VO_GENERIC_LETTER_" +
           letter);
}

TEST_F(ReadingTheAppFlowTest, ASeedRepeatsTheDrawsOfARunAfterARestart) {
    SaveProfiles({Ana()});
    Launch();
    // The seed comes before the walk to the game, so draws made on the way repeat as well. Both
    // runs are compared at the same moment, when GameStarted is seen.
    Script("seed 42" + std::string(kToBalloons) + "wait-until event GameStarted within 3");
    // These are copies of the letters, since the restart below replaces the app and its balloons.
    const std::vector<std::string> first = BalloonLetters();
    const std::string target = Balloons().TargetLetter();
    Script("restart\nseed 42" + std::string(kToBalloons) + "wait-until event GameStarted within 3");
    EXPECT_EQ(BalloonLetters(), first);
    EXPECT_EQ(Balloons().TargetLetter(), target);
}

TEST_F(ReadingTheAppFlowTest, ASpanishChildHearsSpanishClipsReadsSpanishSubtitlesAndItsMusic) {
    SaveProfiles({Ana(R"(,"_language":34,"_textOn":true)")});
    Launch();
    // The fixed day lies exactly three years after Ana's birth month, so Age=3 holds whenever the
    // test runs. The letter is stored in L from the panel, which makes the tapped balloon the
    // right one and the expected subtitle the same letter.
    Script("today 2026-03-01" + std::string(kToBalloons) + R"(
        wait-until event GameStarted Language=Spanish Age=3 within 3
        expect language Spanish
        expect sound VO_BALLOONS_START language Spanish
        expect no-sound VO_BALLOONS_START language English
        wait-until music playing MUSIC_GAME_BALLOONS within 3
        wait-until music fading within 1
        wait-until music volume 0.5 within 3
        wait-until music steady within 1
        expect sound MUSIC_GAME_BALLOONS language any
        wait-until not text Hud/NextLetter/Card/Letter/Label "" within 10
        let L = text Hud/NextLetter/Card/Letter/Label
        tap Balloons/Balloon_$L
        wait-until subtitle $L within 1
    )");
    // Looked up while the child's language is in force, so it is the text the subtitle should
    // show. An empty text would leave the wait below with nothing to recognise.
    const std::string praise = App().GetApp().Localization().Get("VO_GENERIC_SUCCESS");
    ASSERT_FALSE(praise.empty());
    Script("wait-until subtitle \"" + praise + "\" within 3\nwait-until subtitle none within 5");
    GoHomeThroughPause();
    Script("expect language Spanish\nexpect subtitle none");
}

TEST_F(ReadingTheAppFlowTest, WithTheMusicOffTheChannelPlaysSilently) {
    SaveProfiles({Ana(R"(,"_musicOn":false)")});
    Launch();
    // The channel must report the track as playing and still have volume 0 after a second, while
    // the voice is heard as usual.
    Script(std::string(kToBalloons) + R"(
        wait-until music playing MUSIC_GAME_BALLOONS within 3
        wait 1
        expect music volume 0
        expect sound VO_BALLOONS_START language English
        expect subtitle none
    )");
}

TEST_F(ReadingTheAppFlowTest, TypingClearsAndCorrectsAFieldKeyByKey) {
    Launch();
    // Two Backspaces turn "Annna" into "Ann", and the typed a makes "Anna". After clear the field
    // still takes keys without a new tap; after Enter it does not, so "more" changes nothing.
    Script(R"(
        wait-until menu ProfileInfo within 3
        back
        wait-until menu ProfileCreation within 2
        tap Menus/ProfileCreation/Card/Name/NameField
        type Annna
        key Backspace 2
        type a
        expect text Menus/ProfileCreation/Card/Name/NameField/Text Anna
        expect text Menus/ProfileCreation/Card/Name/NameField Anna
        clear
        expect text Menus/ProfileCreation/Card/Name/NameField ""
        type "Ana María"
        key Enter
        expect text Menus/ProfileCreation/Card/Name/NameField/Text "Ana María"
        type more
        expect text Menus/ProfileCreation/Card/Name/NameField/Text "Ana María"
    )");
}

}  // namespace
}  // namespace tovik::testing
