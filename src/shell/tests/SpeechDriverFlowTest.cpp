/*
 * Tests the speech steps of the automation scripts, first with the scripted recognizer that
 * ScenarioTest gives the app, then with the device's recognizer. A test sets up an answer or a
 * sound by script, starts a recording through SpeechRecognitionManager, and lets a further script
 * wait for what the recognizer reports. Recordings share one running app, so a script's `mark`
 * decides from where its counts run. In the second fixture the sound a script says goes through
 * the microphone and has to be recognized, so those waits are long, up to 20 seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"
#include "engine/services/Permissions.h"
#include "src/automation/Runner.h"
#include "src/enums/Gender.h"
#include "src/shell/RealSpeech.h"
#include "src/shell/tests/ScenarioFixture.h"
#include "src/speech/SpeechRecognitionManager.h"

namespace tovik::testing {
namespace {

using engine::services::kRecordAudioPermission;

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The beep, the microphone and Peak all use this rate, so a second means the same number of
// samples in each of them.
constexpr int kRate = 16000;

// The loudest sample of frames [from, to) of a recording.
float Peak(engine::audio::AudioClip& clip, double fromSeconds, double toSeconds) {
    // Times become sample indices directly, which fits a one-channel clip at kRate: 0.5 s is index
    // 8000. Both ends are cut to the sample count, so a range past the end gives 0 instead of
    // reading outside the buffer.
    const auto& samples = clip.Samples().samples;
    const auto from = std::min(samples.size(), static_cast<std::size_t>(fromSeconds * kRate));
    const auto to = std::min(samples.size(), static_cast<std::size_t>(toSeconds * kRate));
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

class SpeechDriverFlowTest : public ScenarioTest {
protected:
    // No profile has been saved yet, so the app opens on ProfileInfo; the tests that save a child
    // first wait for Main instead.
    void SetUp() override {
        Launch();
        Script("wait-until menu ProfileInfo within 3");
    }

    engine::services::Permissions& Permissions() { return App().GetApp().Permissions(); }

    // What a script that must fail says.
    std::string FailureOf(std::string_view text) {
        // Runs the text directly instead of through Script, which would turn the expected failure
        // into a failure of the test. The two streams keep the report out of the test's output. A
        // script that passes gives whatever message an unset failure holds, so callers compare the
        // full text.
        std::ostringstream out, errors;
        return automation::RunText(text, Target(), out, errors).failure.Message();
    }
};

TEST_F(SpeechDriverFlowTest, ThePermissionIsAnsweredAsScripted) {
    // The answer is set up before the request and comes half a second after it, so the permission
    // is still missing right after asking and granted within the second that follows.
    Script("expect permission missing\npermission granted after 0.5");
    Permissions().RequestUserPermission(kRecordAudioPermission);
    Script(R"(expect permission missing
              wait-until permission granted within 1
              expect permission asked count 1
              permission refused)");
    Permissions().RequestUserPermission(kRecordAudioPermission);
    Script("expect permission missing\npermission never");
    Permissions().RequestUserPermission(kRecordAudioPermission);
    // The wait leaves time for an answer that must not come. The count of 3 covers all the
    // requests of this test, the unanswered one included.
    Script("wait-real 1\nexpect permission missing\nexpect permission asked count 3");
}

TEST_F(SpeechDriverFlowTest, TheScriptedRecognizerAnswersEachRecordingInTurn) {
    // The three answers are queued here and used up in this order, one for each StartRecording
    // below.
    Script(R"(recognizer result hello after 0.5
              recognizer error "no match"
              recognizer nothing)");
    SpeechRecognitionManager* speech = SpeechRecognitionManager::Instance();
    ASSERT_NE(speech, nullptr);
    speech->StartRecording(false);
    Script(R"(expect recognizer recording
              wait-until recognizer result hello within 1
              expect recognizer end-of-speech count 1
              expect recognizer idle)");
    // The service ignores a start while the recognizer records, so this one counts because the
    // script before it ended with the recognizer idle.
    speech->StartRecording(false);
    // Each script counts from its own start.
    Script(R"(mark
              wait-until recognizer error "no match" within 1
              expect recognizer result count 0)");
    speech->StartRecording(false);
    // There is no `mark` here, so the error of the second recording is still counted: exactly 1
    // shows that the third recording added none and is still open.
    Script("wait-real 1\nexpect recognizer recording\nexpect recognizer error count 1");
    EXPECT_EQ(FailureOf("expect recognizer result hola"),
              "line 1: expect recognizer result hola: the result 'hola' came 0 times since the "
              "start, wanted at least once; the results were 'hello'");
}

TEST_F(SpeechDriverFlowTest, AnAuthorizationAnswerAndAnUnavailableRecognizerReachTheService) {
    // The delayed answer is waited out before the flag is read; 0.5 s leaves room for the 0.2 s
    // delay.
    Script("recognizer authorization Denied after 0.2");
    SpeechRecognitionManager* speech = SpeechRecognitionManager::Instance();
    speech->RequestAccess();
    Script("wait-real 0.5");
    EXPECT_FALSE(speech->IsAuthorized());
    Script("recognizer authorization Authorized");
    speech->RequestAccess();
    // Availability changes after access was granted, so the two checks below show that losing the
    // recognizer leaves the authorization as it was.
    Script("wait-real 0.1\nrecognizer unavailable\nwait-real 0.1");
    EXPECT_TRUE(speech->IsAuthorized());
    EXPECT_FALSE(speech->IsAvailable());
}

// Noise, a content clip, a spoken text and a WAV file, each said in turn, all reach the
// recording one after the other.
TEST_F(SpeechDriverFlowTest, WhatIsSaidReachesTheRecordingInTheOrderItWasSaid) {
    const engine::testing::TempFolder files;
    engine::audio::SampleBuffer beep{1, kRate, std::vector<float>(kRate / 2, 0.0f)};
    for (std::size_t i = 0; i < beep.samples.size(); ++i) {
        // A sine of height 0.8, about 764 Hz at this rate. Samples lie 0.3 rad apart, so one falls
        // within 0.15 rad of a crest and reaches at least 0.8 × cos 0.15 ≈ 0.791, inside the 0.01
        // tolerance below.
        beep.samples[i] = 0.8f * static_cast<float>(std::sin(static_cast<double>(i) * 0.3));
    }
    const auto wav = files.Path("beep.wav");
    ASSERT_TRUE(engine::audio::WriteWav16(wav, beep));

    engine::audio::Microphone& microphone = App().GetApp().Audio().GetMicrophone();
    // Recording has to start before the script, because a `say` step fails while nobody records.
    // Eight seconds hold the seven that the script waits.
    const auto clip = microphone.Start(microphone.Devices().front(), false, 8, kRate);
    ASSERT_NE(clip, nullptr);
    Script("say noise 0.5 level 0.25\nsay file " + wav.string() +
           "\nsay clip VO_GENERIC_LETTER_A language Spanish\nsay text hola language Spanish"
           "\nwait-real 7");
    // The different heights prove the order: the noise peaks at 0.25 in the first half second, the
    // beep at 0.8 in the next. Swapped, both checks would fail.
    EXPECT_NEAR(Peak(*clip, 0, 0.5), 0.25, 0.01);
    EXPECT_NEAR(Peak(*clip, 0.5, 1.0), 0.8, 0.01);
    // Starts 0.05 s late to keep clear of the beep's end. It shows that something audible follows,
    // without telling the clip from the spoken text.
    EXPECT_GT(Peak(*clip, 1.05, 8), 0.05);
}

TEST_F(SpeechDriverFlowTest, SayingIntoAMicrophoneThatNobodyRecordsFromFails) {
    EXPECT_EQ(FailureOf("say noise 1"),
              "line 1: say noise 1: nothing records from the microphone now, so nobody would "
              "hear it");
}

// The recognizer listens in the child's language from the launch on.
TEST_F(SpeechDriverFlowTest, TheRecognizerListensInTheCurrentChildsLanguage) {
    Script("expect recognizer language en-US");
    // SetUp has already launched the app without a child, so it must quit before SaveProfiles
    // makes a run of its own on the same data folder.
    Quit();
    auto ana = ChildProfile("Ana", kAnaId);
    ana->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    SaveProfiles({ana});
    Launch();
    Script("wait-until menu Main within 3\nexpect recognizer language es-ES");
}

// The app with the device's recognizer, hearing what the scripts say into the microphone.
class RealSpeechFlowTest : public ScenarioTest {
protected:
    // Set in the constructor so that the factory is in place before a test calls Launch. This
    // fixture does not launch by itself, which lets a test save its profiles first.
    RealSpeechFlowTest() {
        speech_ = DeviceSpeech(engine::speech::PocketsphinxRecognizer::Pace::Lockstep);
    }

    // The hint goes in before the recording starts, so the phrase is already expected when sound
    // arrives. A failed assertion here leaves only this helper; the test itself goes on.
    void ListenFor(const std::string& phrase) {
        SpeechRecognitionManager* speech = SpeechRecognitionManager::Instance();
        ASSERT_NE(speech, nullptr);
        speech->SetHint({phrase});
        speech->StartRecording(false);
    }
};

TEST_F(RealSpeechFlowTest, TheGreetingIsHeardAndSilenceAndNoiseAreNot) {
    Launch();
    Script("wait-until menu ProfileInfo within 3");
    ListenFor("hello");
    Script(R"(expect recognizer recording
              say text hello
              wait-until recognizer result hello within 20
              expect recognizer end-of-speech count 1
              expect recognizer idle)");
    ListenFor("hello");
    // The `mark` leaves out the greeting recognized above; without it the result count could not
    // be 0.
    Script(R"(mark
              wait-until recognizer error "no speech" within 20
              expect recognizer result count 0)");
    ListenFor("hello");
    // No error text is named, because any error will do for noise; what matters is that it does
    // not become a result.
    Script(R"(mark
              say noise 1.5 level 0.3
              wait-until recognizer error within 20
              expect recognizer result count 0)");
}

TEST_F(RealSpeechFlowTest, ASpanishChildIsHeardInSpanish) {
    auto ana = ChildProfile("Ana", kAnaId);
    ana->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    SaveProfiles({ana});
    Launch();
    Script("wait-until menu Main within 3\nexpect recognizer language es-ES");
    ListenFor("hola");
    Script(R"(say noise 1.5 level 0.3
              wait-until recognizer error within 20)");
    ListenFor("hola");
    // The noise attempt has just ended in an error, so the `mark` is needed for the error count of
    // 0 to speak for this attempt alone.
    Script(R"(mark
              say text hola
              wait-until recognizer result hola within 20
              expect recognizer error count 0)");
}

// The first word a child says after the launch is heard as well as a later one.
TEST_F(RealSpeechFlowTest, TheFirstSpanishWordAfterTheLaunchIsHeard) {
    auto ana = ChildProfile("Ana", kAnaId);
    ana->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
    SaveProfiles({ana});
    Launch();
    Script("wait-until menu Main within 3");
    ListenFor("hola");
    // Nothing was recorded before this, so no `mark` is needed: the error count covers the whole
    // time since the launch.
    Script(R"(say text hola
              wait-until recognizer result hola within 20
              expect recognizer error count 0)");
}

}  // namespace
}  // namespace tovik::testing
