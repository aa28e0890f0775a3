/*
 * Runs the microphone check with a scripted recognizer and permission, and follows its prompts,
 * its status line and the pass or failure it reports through the main manager. A test first
 * scripts what the recognizer and the permission will answer, then opens the check, finds its way
 * by the prompts it hears and waits to be home before reading the results. Results pile up over
 * all checks opened in one test, so a second check is judged by the whole list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/services/Permissions.h"
#include "engine/services/ScriptedSpeechRecognizer.h"
#include "src/enums/Gender.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"
#include "src/scenes/MicrophoneCheckScene.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "6a1c2f3e-9b8d-4e7f-a05c-3d2e1f4b5a69";

// The microphone check through the whole app, on its own scene, with the child Ana: the scripted
// recognizer and permission unless a test says otherwise, and the headless microphone.
class MicrophoneCheckFlowTest : public ScenarioTest {
protected:
    void SetUp() override {
        SaveProfiles({ChildProfile("Ana", kAnaId)});
        Launch();
    }

    // From the home screen to the check, counting what it reports.
    void OpenCheck() {
        Script("wait-until menu Main within 3");
        // The check can be opened twice in one test, but the subscription is made once. A second
        // one would note each later report twice, and two failed checks would leave three entries
        // instead of two.
        if (!counting_) {
            counting_ = true;
            MainManager::Instance()->OnPreflightResult.Subscribe(
                [this](bool success) { results_.push_back(success); });
        }
        LoadingManager::LoadWithLoadingScene(std::string(kMicrophoneCheckSceneName),
                                             std::string(GameConstants::MAIN_SCENE));
        ArriveIn(kMicrophoneCheckSceneName);
        Script("expect menu SpeechRecognizer");
    }

    // Until the next noise measurement records from the microphone.
    void UntilMeasuring() {
        // Watches the microphone and not a prompt, because the noise a test makes next must fall
        // into the recording.
        engine::audio::Microphone& microphone = App().GetApp().Audio().GetMicrophone();
        const std::string device = microphone.Devices().front();
        ASSERT_TRUE(App().RunUntil([&] { return microphone.IsRecording(device); }, 20));
    }

    // Until the check has closed and the app is home again.
    void UntilHome() {
        Script("wait-until menu none within 15");
        ArriveIn("main");
    }

    // One entry per report, in the order they came; true stands for a passed check.
    std::vector<bool> results_;
    bool counting_ = false;
};

TEST_F(MicrophoneCheckFlowTest, AHeardHelloPassesOnceAndNeitherPauseNorBackInterrupts) {
    // Each answer takes a second, which leaves time to press pause and back while the permission
    // is still open and while the recognizer records. The menu must stay the same each time.
    Script("permission granted after 1\nrecognizer result hello after 1");
    OpenCheck();
    Script(R"(
        tap Menus/GameBar/PauseButton
        back
        wait 1
        expect menu SpeechRecognizer
        wait-until permission granted within 3
        wait-until sound VO_PREFLIGHT_QUIET_PLACE within 4
        back
        expect menu SpeechRecognizer
        wait-until sound VO_PREFLIGHT_KEEP_TESTING within 20
        wait-until recognizer recording within 10
        tap Menus/GameBar/PauseButton
        expect menu SpeechRecognizer
        wait-until sound VO_PREFLIGHT_LETS_PLAY within 5
        expect no-sound VO_PREFLIGHT_TALK_LOUDER
        expect permission asked count 1
    )");
    UntilHome();
    // The five seconds at home give a second report time to arrive; the list must still hold a
    // single true.
    Script("wait-until menu Main within 3\nwait 5");
    EXPECT_EQ(results_, std::vector<bool>{true});
}

// Noise fills both measurements. The first brings an invitation to try again, the second only a
// remark, after which the check still listens for the hello and passes.
TEST_F(MicrophoneCheckFlowTest, ANoisyRoomTwiceStillLeadsToTheHello) {
    Script("recognizer result hello after 1");
    OpenCheck();
    UntilMeasuring();
    Script(R"(
        say noise 5 level 0.3
        wait-until sound VO_PREFLIGHT_TOO_NOISY_TRY_AGAIN within 7
    )");
    // Comes after the prompt to try again, so it finds the second measurement and not the first.
    UntilMeasuring();
    Script(R"(
        say noise 5 level 0.3
        wait-until sound VO_PREFLIGHT_TOO_NOISY within 7
        wait-until sound VO_PREFLIGHT_LETS_PLAY within 15
        expect no-sound VO_PREFLIGHT_KEEP_TESTING
    )");
    UntilHome();
    EXPECT_EQ(results_, std::vector<bool>{true});
}

TEST_F(MicrophoneCheckFlowTest, ARefusedPermissionOrTwoSilentAttemptsFailAndLeadHome) {
    // The first way to fail: the check ends at the permission and never gets to the prompt about a
    // quiet place.
    Script("permission refused after 0.5");
    OpenCheck();
    Script(R"(
        wait-until text Menus/SpeechRecognizer/Status "Cannot use Speech Recognition, status is Denied" within 3
        expect no-sound VO_PREFLIGHT_QUIET_PLACE
    )");
    UntilHome();
    EXPECT_EQ(results_, std::vector<bool>{false});

    // The second way to fail: the permission is there, but the first attempt hears nothing and the
    // second ends in an error after a second.
    Script("permission granted\nrecognizer nothing\nrecognizer error \"no match\" after 1");
    OpenCheck();
    Script(R"(
        wait-until sound VO_PREFLIGHT_TALK_LOUDER within 40
        wait-until sound VO_PREFLIGHT_TALK_LOUDER_TRY_AGAIN within 20
        expect no-sound VO_PREFLIGHT_LETS_PLAY
    )");
    UntilHome();
    Script("wait 5");
    EXPECT_EQ(results_, (std::vector<bool>{false, false}));
}

TEST_F(MicrophoneCheckFlowTest, ASpanishChildHearsTheCheckInSpanishAndIsListenedToForHola) {
    Script("wait-until menu Main within 3");
    SaveGameManager* saves = SaveGameManager::Instance();
    saves->CurrentPlayer()->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    // The save applies the language to the running app, so the check can be opened in Spanish
    // without a restart.
    saves->SaveData();
    Script("recognizer result hola after 1");
    OpenCheck();
    Script(R"(
        wait-until recognizer recording within 30
        expect sound VO_PREFLIGHT_SAY_HELLO language Spanish
        expect recognizer language es-ES
    )");
    // The hint can be read only from the scripted recognizer itself, hence the cast. It is read
    // while the recognizer records, since it is emptied once the check is over.
    const auto* recognizer =
        dynamic_cast<const engine::services::ScriptedSpeechRecognizer*>(&App().GetApp().Speech());
    ASSERT_NE(recognizer, nullptr);
    EXPECT_EQ(recognizer->Hint(), std::vector<std::string>{"hola"});
    Script("wait-until sound VO_PREFLIGHT_LETS_PLAY language Spanish within 5");
    UntilHome();
    EXPECT_EQ(results_, std::vector<bool>{true});
    EXPECT_TRUE(recognizer->Hint().empty()) << "the check's hint goes with it";

    // The parent took the microphone back, and the device restricts recognition.
    Script("permission refused\nrecognizer authorization Restricted");
    auto* permissions =
        dynamic_cast<engine::services::ScriptedPermissions*>(&App().GetApp().Permissions());
    ASSERT_NE(permissions, nullptr);
    // The first check had the permission; taking it away makes the second one start without it.
    permissions->Set(engine::services::kRecordAudioPermission, false);
    OpenCheck();
    // A refused permission alone is shown as Denied in another test. Here the recognizer's own
    // state, Restricted, is the one named, and in the child's language.
    Script(R"(
        wait-until text Menus/SpeechRecognizer/Status "No se puede usar el reconocimiento de voz, el estado es: restringido" within 3
    )");
    UntilHome();
}

}  // namespace
}  // namespace tovik::testing
