/*
 * Checks that the speech service passes on what a recognizer reports and passes down what it is
 * asked, using a scripted recognizer in place of a real one. A typical test scripts or reports
 * something, calls the service, runs frames so that the notifications arrive, and then compares
 * the journal. What goes the other way, such as starts, stops, the hint and the language, is read
 * back from the recognizer without running a frame.
 */
#include "src/speech/SpeechRecognitionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/services/ScriptedSpeechRecognizer.h"
#include "src/enums/Gender.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"

namespace tovik {
namespace {

using engine::services::AuthorizationStatus;
using engine::services::ScriptedHearing;
using Kind = engine::services::ScriptedHearing::Kind;

// The service on a scripted recognizer, whose notifications arrive as the frame loop delivers
// them; everything the service raises is written to the journal.
class SpeechRecognitionManagerTest : public engine::testing::EngineTest {
protected:
    SpeechRecognitionManagerTest() {
        // Advancing the recognizer is what delivers its reports, so a test has to run Frames
        // before it looks for them.
        engine_.OnFrameEnd.Subscribe([this](float seconds) { recognizer_->AdvanceFrame(seconds); });
    }

    SpeechRecognitionManager& CreateService(const std::string& name = "Speech") {
        // Subscribing follows the adding of the component, so anything raised while it is being
        // added is not in the journal. Every service made here writes to the same journal, which
        // lets a test with two of them notice a result raised twice.
        auto& service = scene_.CreateObject(name).AddComponent<SpeechRecognitionManager>();
        service.OnAccessGranted.Subscribe([this](bool granted, AuthorizationStatus status) {
            // The flag is written as 1 or 0, so a refusal reads "access 0 Denied".
            journal_.Add("access " + std::to_string(granted) + " " +
                         std::string(engine::services::AuthorizationStatusName(status)));
        });
        service.OnFinalResult.Subscribe(
            [this](const std::string& text) { journal_.Add("final " + text); });
        service.OnPartialResult.Subscribe(
            [this](const std::string& text) { journal_.Add("partial " + text); });
        service.OnError.Subscribe(
            [this](const std::string& text) { journal_.Add("error " + text); });
        service.OnEndOfSpeech.Subscribe([this] { journal_.Add("end of speech"); });
        return service;
    }

    // Created with the fixture, and so before any service a test makes.
    std::unique_ptr<engine::services::ScriptedSpeechRecognizer> recognizer_ =
        std::make_unique<engine::services::ScriptedSpeechRecognizer>();
};

TEST_F(SpeechRecognitionManagerTest, EachStatusSetsTheAuthorizationAndIsPassedOn) {
    SpeechRecognitionManager& service = CreateService();
    EXPECT_TRUE(service.IsAvailable());
    const struct {
        AuthorizationStatus status;
        bool authorized;
        const char* raised;
    } cases[] = {
        {AuthorizationStatus::Authorized, true, "access 1 Authorized"},
        {AuthorizationStatus::Denied, false, "access 0 Denied"},
        {AuthorizationStatus::NotDetermined, false, "access 0 NotDetermined"},
        {AuthorizationStatus::Restricted, false, "access 0 Restricted"},
        {AuthorizationStatus::Authorized, true, "access 1 Authorized"},
    };
    // One service goes through all the cases, each starting from the state the last one left.
    // Ending on Authorized again shows that a refusal is not kept.
    for (const auto& c : cases) {
        journal_.entries.clear();
        recognizer_->ScriptAuthorization(c.status);
        service.RequestAccess();
        // The answer comes as a notification of a later frame, not during the request.
        EXPECT_TRUE(journal_.entries.empty());
        Frames(1);
        EXPECT_EQ(service.IsAuthorized(), c.authorized);
        EXPECT_EQ(journal_.entries, std::vector<std::string>{c.raised});
    }
    // Pins the number behind the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(AuthorizationStatus::Restricted), 3);
}

TEST_F(SpeechRecognitionManagerTest, BothKindsOfErrorAndEveryResultReachTheSubscribers) {
    SpeechRecognitionManager& service = CreateService();
    // Each script serves one StartRecording, in the order given. The second shows that the end of
    // speech does not end the attempt: the error after it still arrives.
    recognizer_->ScriptRecording({{Kind::ErrorOnStartRecording, "no microphone", 0}});
    recognizer_->ScriptRecording({{Kind::PartialResult, "hel", 1},
                                  {Kind::EndOfSpeech, "", 2},
                                  {Kind::ErrorDuringRecording, "no match", 3}});
    recognizer_->ScriptRecording({{Kind::FinalResult, "hello", 1}});
    for (int attempt = 0; attempt < 3; ++attempt) {
        service.StartRecording(false);
        // Enough frames for a script to run out. An attempt still open would make the service
        // ignore the next start.
        Frames(5);
    }
    EXPECT_EQ(journal_.entries,
              (std::vector<std::string>{"error no microphone", "partial hel", "end of speech",
                                        "error no match", "final hello"}));
    // The start that failed counts as well, and did not keep the service from starting again.
    EXPECT_EQ(recognizer_->Starts(), 3);
    // The recognizer was not asked for partial results, yet the scripted "hel" was passed on: the
    // service does not filter them.
    EXPECT_FALSE(recognizer_->LastPartialResults());
}

TEST_F(SpeechRecognitionManagerTest, StartingWhileRecordingAndStoppingWhileIdleDoNothing) {
    SpeechRecognitionManager& service = CreateService();
    service.StopRecording();
    EXPECT_EQ(recognizer_->Stops(), 0);
    service.StartRecording(false);
    // Asks for partial results, unlike the first start, so the recognizer would show true below if
    // this call had got through.
    service.StartRecording(true);
    EXPECT_EQ(recognizer_->Starts(), 1);
    EXPECT_FALSE(recognizer_->LastPartialResults());
    service.StopRecording();
    service.StopRecording();
    // Of the three stops in this test only the one made during the recording reaches the
    // recognizer.
    EXPECT_EQ(recognizer_->Stops(), 1);
}

TEST_F(SpeechRecognitionManagerTest, WithoutRecognitionOnTheDeviceNothingIsEverRaised) {
    // Set before the service is created, so the service finds recognition missing from the start.
    recognizer_->SetExistsOnDevice(false);
    SpeechRecognitionManager& service = CreateService();
    EXPECT_FALSE(service.IsAvailable());
    service.RequestAccess();
    // Comes from the recognizer unasked, so the silence below covers reports as well as the
    // request for access.
    recognizer_->Report({Kind::FinalResult, "hello", 0});
    Frames(2);
    EXPECT_TRUE(journal_.entries.empty());
    EXPECT_FALSE(service.IsAuthorized());
}

TEST_F(SpeechRecognitionManagerTest, AvailabilityFollowsWhatTheRecognizerReports) {
    SpeechRecognitionManager& service = CreateService();
    recognizer_->ReportAvailability(false);
    // The change is a notification too and reaches the service with the next frame.
    Frames(1);
    EXPECT_FALSE(service.IsAvailable());
    recognizer_->ReportAvailability(true);
    Frames(1);
    EXPECT_TRUE(service.IsAvailable());
}

TEST_F(SpeechRecognitionManagerTest, ASecondServiceReplacesTheFirstAndAloneHearsTheRecognizer) {
    SpeechRecognitionManager& first = CreateService("First");
    Frames(1);
    SpeechRecognitionManager& second = CreateService("Second");
    Frames(1);
    EXPECT_EQ(SpeechRecognitionManager::Instance(), &second);
    // Looked up by name, because the reference to the first service no longer refers to a living
    // object once it has been replaced.
    EXPECT_EQ(engine_.Scenes().FindObject("First"), nullptr);
    (void)first;
    recognizer_->Report({Kind::FinalResult, "hola", 0});
    Frames(1);
    // The first one's subscriptions went with it: the result is raised once.
    EXPECT_EQ(journal_.entries, std::vector<std::string>{"final hola"});
}

TEST_F(SpeechRecognitionManagerTest, TheLanguageIsSpanishOnlyForSpanish) {
    SpeechRecognitionManager& service = CreateService();
    // Spanish comes back after English to show that the tag is switched each time and not just
    // once. The 0 stands for a number that is not Spanish, which falls back to English.
    const struct {
        int language;
        const char* tag;
    } cases[] = {{static_cast<int>(SystemLanguage::Spanish), "es-ES"},
                 {static_cast<int>(SystemLanguage::English), "en-US"},
                 {static_cast<int>(SystemLanguage::Spanish), "es-ES"},
                 {0, "en-US"}};
    for (const auto& c : cases) {
        service.SetLanguage(c.language);
        EXPECT_EQ(recognizer_->DetectionLanguage(), c.tag) << c.language;
    }
}

TEST_F(SpeechRecognitionManagerTest, TheHintReachesTheRecognizer) {
    SpeechRecognitionManager& service = CreateService();
    // The phrases have to arrive complete and in the same order, as the vectors are compared
    // element by element.
    service.SetHint({"hello", "hi"});
    EXPECT_EQ(recognizer_->Hint(), (std::vector<std::string>{"hello", "hi"}));
}

// The recognizer listens in the current child's language from the start, and again each time
// the profile's settings are applied (after every save).
TEST_F(SpeechRecognitionManagerTest, TheLanguageFollowsTheCurrentProfileWheneverSettingsApply) {
    const engine::testing::TempFolder data;
    // SaveData below writes to disk, so the data goes to a temporary folder. The last line of the
    // test resets this global setting, which would otherwise outlast the folder.
    engine::assets::SetPersistentDataFolder(data.Root());
    engine::GameObject& app = engine_.CreateObject("App");
    auto& saves = app.AddComponent<SaveGameManager>();
    app.AddComponent<MainManager>();
    auto player = std::make_shared<PlayerData>();
    player->SetUniqueId("0b3c4f8e-1d2a-4c5b-9e6f-7a8b9c0d1e2f");
    // The test keeps its pointer to the player, so the later SetLanguage calls change the profile
    // the save manager holds.
    player->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    saves.UsersData().AddPlayer(player);
    saves.UsersData().SetCurrentPlayer(*player);
    // Created after the profile is in place, so the first check shows the language being picked up
    // without any save.
    CreateService();
    Frames(1);
    EXPECT_EQ(recognizer_->DetectionLanguage(), "es-ES");

    player->SetLanguage(static_cast<int>(SystemLanguage::English));
    // No frame is run between the save and the check: the new language must have reached the
    // recognizer by the time SaveData returns.
    saves.SaveData();
    EXPECT_EQ(recognizer_->DetectionLanguage(), "en-US");
    // A second change shows that the service goes on following the profile after the first save.
    player->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    saves.SaveData();
    EXPECT_EQ(recognizer_->DetectionLanguage(), "es-ES");
    engine::assets::SetPersistentDataFolder({});
}

}  // namespace
}  // namespace tovik
