/*
 * Runs the microphone check menu from showing to closing without a screen, and compares its
 * prompts, reported result and status key with what each situation should give. The fixture builds
 * the menu in code and feeds it from two sides: scripted answers from the recognizer and the
 * permission service, and a hum said into the headless microphone when a noise capture begins.
 * Prompts and results come back through the rig's journal, which the helpers filter and shorten
 * for comparison. Scripts and noise levels are set before the menu is shown, and the journal is
 * cleared before a second check in the same test.
 */
#include "src/speech/SpeechRecognizerMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menustack/MenuManager.h"
#include "src/speech/tests/SpeechRig.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using engine::services::ScriptedHearing;
using Kind = engine::services::ScriptedHearing::Kind;

constexpr float kQuiet = 0.01f;
constexpr float kLoud = 0.3f;

// The frame count places the hearing in time within its attempt: 30 and then 31 in one script puts
// the second a frame after the first.
ScriptedHearing Heard(const char* text, int frames) {
    return {Kind::FinalResult, text, frames};
}
ScriptedHearing Error(const char* text, int frames) {
    return {Kind::ErrorDuringRecording, text, frames};
}

// The menu on plain objects with the app's animation controllers, in a scene's menus; what the
// microphone hears in each noise measurement is said into it as the measurement starts.
class SpeechRecognizerMenuTest : public testing::SpeechRig {
protected:
    // The menu gets its type and its place in the manager's list by hand, because ShowMenu is
    // later asked for it by that type.
    SpeechRecognizerMenuTest() {
        engine::GameObject& root = scene_.CreateObject("Menus");
        menus_ = &root.AddComponent<MenuManager>();
        engine::GameObject& panel = root.CreateChild("SpeechRecognizer");
        menu_ = &panel.AddComponent<SpeechRecognizerMenu>();
        menu_->_menuType = MenuType::SpeechRecognizer;
        menu_->_animator = &panel.AddComponent<engine::anim::Animator>(Controller("menu"));
        menus_->_menus.push_back(menu_);
        std::vector<engine::ui::Image*> bars;
        for (int bar = 0; bar < 10; ++bar) {
            bars.push_back(
                &panel.CreateChild("Bar" + std::to_string(bar)).AddComponent<engine::ui::Image>());
            // The bars start with alpha 1, which the meter test counts as lit, so finding none lit
            // after showing proves that the menu emptied them itself.
            bars.back()->SetColour({0.2f, 0.8f, 0.3f, 1});
        }
        engine::GameObject& status = panel.CreateChild("Status");
        auto& text = status.AddComponent<engine::ui::Text>();
        status.AddComponent<ui::LocalizedText>();
        menu_->Wire({.robotAnimator = &Animated(panel, "Robot", "robot"),
                     .decibelMeterAnimator = &Animated(panel, "DecibelMeter", "speech_panel"),
                     .microphoneAnimator = &Animated(panel, "Microphone", "speech_panel"),
                     .decibelBars = bars,
                     .statusText = &text});
        engine_.OnFrameEnd.Subscribe([this](float) { SayNoise(); });
    }

    engine::anim::Animator& Animated(engine::GameObject& panel, const char* name,
                                     const char* controller) {
        return panel.CreateChild(name).AddComponent<engine::anim::Animator>(Controller(controller));
    }

    // Runs at the end of each frame and speaks once per capture, on the first frame that finds the
    // microphone recording. The flag is reset only by a frame end without recording, so two
    // captures with no such frame between them would count as one.
    void SayNoise() {
        if (!Microphone().IsRecording(Device())) {
            heardThisCapture_ = false;
            return;
        }
        if (!heardThisCapture_) {
            heardThisCapture_ = true;
            // The index moves on with each capture, also past the end of noise_. With {kLoud,
            // kQuiet}, captures 0 and 1 hear 0.3 and 0.01, and capture 2 onwards hears kQuiet.
            const std::size_t capture = captures_++;
            Microphone().Say(Device(), Hum(capture < noise_.size() ? noise_[capture] : kQuiet,
                                           SpeechRecognizerMenu::MEASURE_SECONDS));
        }
    }

    // The single frame lets the shown menu act before the caller looks at it; one test reads the
    // status key straight afterwards.
    void Show() {
        menus_->ShowMenu(MenuType::SpeechRecognizer);
        Frames(1);
    }

    // Until the check has reported, and 20 s more in which nothing else may be reported.
    void RunCheck() {
        // The 90 s are stepped game time, not real waiting. A failed assertion leaves only this
        // helper, so the calling test goes on to its own checks. A result left in the journal from
        // an earlier check would end the wait at once.
        ASSERT_TRUE(Until([this] { return Results() > 0; }, 90));
        Seconds(20);
    }

    int Results() const {
        return static_cast<int>(std::ranges::count_if(
            journal_.entries, [](const std::string& e) { return e.starts_with("result"); }));
    }

    // The journal with the prompts' common prefix taken off.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const std::string& entry : journal_.entries) {
            // The prefix is 13 characters long, so "VO_PREFLIGHT_BE_QUIET" becomes "BE_QUIET".
            // Entries without it, such as "result true", are kept whole, which lets one list hold
            // both prompts and the result.
            said.push_back(entry.starts_with("VO_PREFLIGHT_") ? entry.substr(13) : entry);
        }
        return said;
    }

    // Reads the key instead of the displayed words, so a status without an entry in the rig's
    // small text table, such as Restricted, can still be checked.
    std::string StatusKey() const {
        return menu_->_statusText->GetGameObject().GetComponent<ui::LocalizedText>()->Key();
    }

    MenuManager* menus_ = nullptr;
    SpeechRecognizerMenu* menu_ = nullptr;
    // The amplitude heard in each noise measurement, in order; quiet after the last.
    std::vector<float> noise_;
    // Counts over the whole life of the fixture and is not reset by Show, so in a test with
    // several showings noise_ runs on from one check to the next.
    std::size_t captures_ = 0;
    bool heardThisCapture_ = false;
};

// Filled by position, so a case that changes a later field has to spell out the ones before it;
// fields left off keep the defaults of a granted permission and a recognizer that exists and
// answers.
struct CheckCase {
    const char* what;
    std::vector<float> noise;
    // What the recognizer reports in each listening attempt, in order; nothing after the last.
    std::vector<std::vector<ScriptedHearing>> hearings;
    // The full expected journal after Said() has shortened it, with the result as its last entry.
    std::vector<std::string> said;
    // How the microphone permission is answered when asked: none for never asked (granted
    // before), else granted or refused, that many frames late.
    std::optional<bool> permission = true;
    int permissionFramesLate = 0;
    bool recognizerExists = true;
    // Whether the recognizer answers the request for access.
    bool recognizerAnswers = true;
};

// GoogleTest finds this overload through the namespace of CheckCase and names the case by its
// description; without it a failure would print the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.what;
}

class MicrophoneCheckTest : public SpeechRecognizerMenuTest,
                            public ::testing::WithParamInterface<CheckCase> {};

TEST_P(MicrophoneCheckTest, SaysItsPromptsInOrderAndReportsExactlyOnce) {
    const CheckCase& c = GetParam();
    noise_ = c.noise;
    // One call per listening attempt: the outer list is the order of attempts, the inner one what
    // is heard within a single attempt.
    for (const auto& hearings : c.hearings) {
        recognizer_.ScriptRecording(hearings);
    }
    // Has to come before StartService, since the service is started only once the recognizer knows
    // whether recognition exists.
    recognizer_.SetExistsOnDevice(c.recognizerExists);
    if (!c.recognizerAnswers) {
        recognizer_.ScriptAuthorization(std::nullopt);
    }
    if (c.permission) {
        // Script prepares the answer to a future request, while Set below puts the permission in
        // place beforehand, so that no request should be made.
        permissions_.Script(engine::services::kRecordAudioPermission, c.permission,
                            c.permissionFramesLate);
    } else {
        permissions_.Set(engine::services::kRecordAudioPermission, true);
    }
    StartService();

    Show();
    RunCheck();

    EXPECT_EQ(Said(), c.said);
    EXPECT_EQ(Results(), 1);
    // This tests whether the optional holds a value, not whether that value is true: a refused
    // permission is still one request. Without a recognizer the expected count is 0 even though an
    // answer is scripted.
    EXPECT_EQ(permissions_.Requests(engine::services::kRecordAudioPermission),
              c.permission && c.recognizerExists ? 1 : 0);
    EXPECT_EQ(menus_->CurrentMenu(), nullptr) << "the menu closes itself";
    EXPECT_FALSE(recognizer_.IsRecording());
    EXPECT_FALSE(Microphone().IsRecording(Device()));
}

const std::vector<std::string> kQuietStart = {"QUIET_PLACE", "BE_QUIET", "KEEP_TESTING",
                                              "SAY_HELLO"};

// Takes the start by value, so appending to it leaves the shared kQuietStart unchanged for the
// other cases.
std::vector<std::string> Then(std::vector<std::string> start, std::vector<std::string> rest) {
    start.insert(start.end(), rest.begin(), rest.end());
    return start;
}

// Late answers are the subtle cases. With errors at frames 30 and 31, the first ends attempt one;
// if the second were charged to attempt two, the run would end in "result false" instead of
// LETS_PLAY. A result at frame 510 comes after its attempt has timed out and must not rescue it,
// and as attempt two has no script, the check fails. A second loud measurement replaces
// KEEP_TESTING with TOO_NOISY but does not end the check.
INSTANTIATE_TEST_SUITE_P(
    Cases, MicrophoneCheckTest,
    ::testing::Values(
        CheckCase{"a quiet room and a result",
                  {kQuiet},
                  {{Heard("hello", 30)}},
                  Then(kQuietStart, {"LETS_PLAY", "result true"})},
        CheckCase{"too loud once",
                  {kLoud, kQuiet},
                  {{Heard("hello", 30)}},
                  {"QUIET_PLACE", "BE_QUIET", "TOO_NOISY_TRY_AGAIN", "BE_QUIET", "KEEP_TESTING",
                   "SAY_HELLO", "LETS_PLAY", "result true"}},
        CheckCase{"too loud twice still leads to the talking step",
                  {kLoud, kLoud},
                  {{Heard("hello", 30)}},
                  {"QUIET_PLACE", "BE_QUIET", "TOO_NOISY_TRY_AGAIN", "BE_QUIET", "TOO_NOISY",
                   "SAY_HELLO", "LETS_PLAY", "result true"}},
        CheckCase{"any word passes",
                  {kQuiet},
                  {{Heard("banana", 30)}},
                  Then(kQuietStart, {"LETS_PLAY", "result true"})},
        CheckCase{"an error, then a result",
                  {kQuiet},
                  {{Error("no match", 30)}, {Heard("hello", 30)}},
                  Then(kQuietStart, {"TALK_LOUDER", "SAY_HELLO", "LETS_PLAY", "result true"})},
        CheckCase{"two errors",
                  {kQuiet},
                  {{Error("no match", 30)}, {Error("no match", 30)}},
                  Then(kQuietStart,
                       {"TALK_LOUDER", "SAY_HELLO", "TALK_LOUDER_TRY_AGAIN", "result false"})},
        CheckCase{"nothing at all: each attempt times out",
                  {kQuiet},
                  {},
                  Then(kQuietStart,
                       {"TALK_LOUDER", "SAY_HELLO", "TALK_LOUDER_TRY_AGAIN", "result false"})},
        CheckCase{"two errors in one attempt fail only that one",
                  {kQuiet},
                  {{Error("no match", 30), Error("busy", 31)}, {Heard("hello", 30)}},
                  Then(kQuietStart, {"TALK_LOUDER", "SAY_HELLO", "LETS_PLAY", "result true"})},
        CheckCase{"a result, then an error",
                  {kQuiet},
                  {{Heard("hello", 30), Error("busy", 40)}},
                  Then(kQuietStart, {"LETS_PLAY", "result true"})},
        CheckCase{"a result after the attempt timed out",
                  {kQuiet},
                  {{Heard("hello", 510)}},
                  Then(kQuietStart,
                       {"TALK_LOUDER", "SAY_HELLO", "TALK_LOUDER_TRY_AGAIN", "result false"})},
        CheckCase{"the microphone permission granted before",
                  {kQuiet},
                  {{Heard("hello", 30)}},
                  Then(kQuietStart, {"LETS_PLAY", "result true"}),
                  std::nullopt},
        CheckCase{"the microphone permission granted slowly",
                  {kQuiet},
                  {{Heard("hello", 30)}},
                  Then(kQuietStart, {"LETS_PLAY", "result true"}),
                  true,
                  240},
        CheckCase{"the microphone permission refused",
                  {kQuiet},
                  {{Heard("hello", 30)}},
                  {"result false"},
                  false,
                  30},
        CheckCase{"no recognizer on the device",
                  {kQuiet},
                  {{Heard("hello", 30)}},
                  {"result false"},
                  true,
                  0,
                  false},
        CheckCase{"a recognizer that never answers the request for access",
                  {kQuiet},
                  {{Heard("hello", 30)}},
                  Then(kQuietStart, {"LETS_PLAY", "result true"}),
                  true,
                  0,
                  true,
                  false}));

// Goes through three obstacles in one fixture: no recognizer, a refused permission and a
// restricted recognizer. Each has to put its own key on the menu and give a single false result
// without any prompt.
TEST_F(SpeechRecognizerMenuTest, ReasonsTheCheckCannotRunAreShownUntilTheMenuCloses) {
    recognizer_.SetExistsOnDevice(false);
    StartService();
    Show();
    EXPECT_EQ(StatusKey(), "SPEECH_RECOGNITION_NOT_AVAILABLE");
    EXPECT_EQ(recognizer_.AuthorizationRequests(), 0) << "access is not requested";
    RunCheck();
    EXPECT_EQ(journal_.entries, std::vector<std::string>{"result false"});

    recognizer_.SetExistsOnDevice(true);
    // Starts another service object, because the first one was started while the recognizer was
    // still reported as missing.
    StartService();
    permissions_.Script(engine::services::kRecordAudioPermission, false, 10);
    // RunCheck waits for the first result in the journal, so the previous "result false" has to go
    // or the wait would be over immediately.
    journal_.entries.clear();
    Show();
    // The refusal comes 10 frames late, so the key is empty at first. If the previous showing's
    // key were still there, the wait would stop on it and the comparison below would fail. The
    // return value can be ignored because that comparison also catches a timeout.
    Until([this] { return !StatusKey().empty(); }, 5);
    EXPECT_EQ(StatusKey(), "SPEECH_RECOGNITION_STATUS_Denied");
    RunCheck();
    EXPECT_EQ(journal_.entries, std::vector<std::string>{"result false"});

    // The recognizer's own refusal names its status.
    recognizer_.ScriptAuthorization(engine::services::AuthorizationStatus::Restricted);
    journal_.entries.clear();
    Show();
    Until([this] { return !StatusKey().empty(); }, 5);
    EXPECT_EQ(StatusKey(), "SPEECH_RECOGNITION_STATUS_Restricted");
    RunCheck();
    // Read again after the result and the 20 s that follow it, to show that reporting does not
    // wipe the reason.
    EXPECT_EQ(StatusKey(), "SPEECH_RECOGNITION_STATUS_Restricted");
    EXPECT_EQ(journal_.entries, std::vector<std::string>{"result false"});
}

// Showing 0 has to ask for the permission, showing 1 finds it granted, and showing 2 has to ask
// again after it was withdrawn, which makes two requests over three complete checks.
TEST_F(SpeechRecognizerMenuTest, EachShowingRunsTheWholeCheckAgainAndAsksForAMissingPermission) {
    StartService();
    for (int showing = 0; showing < 3; ++showing) {
        // The parent took the permission back after the first check.
        if (showing == 2) {
            permissions_.Set(engine::services::kRecordAudioPermission, false);
        }
        // One scripted attempt per showing is enough, since a result in the first attempt ends the
        // listening.
        recognizer_.ScriptRecording({Heard("hello", 30)});
        journal_.entries.clear();
        Show();
        RunCheck();
        EXPECT_EQ(Said(), Then(kQuietStart, {"LETS_PLAY", "result true"})) << "showing " << showing;
    }
    EXPECT_EQ(permissions_.Requests(engine::services::kRecordAudioPermission), 2)
        << "asked the first time, and again once the permission was gone";
}

TEST_F(SpeechRecognizerMenuTest, BackIsIgnoredWhileTheCheckRuns) {
    StartService();
    recognizer_.ScriptRecording({Heard("hello", 30)});
    Show();
    // Presses once a second for ten seconds. The check has to outlast the loop: one that finished
    // earlier would close the menu and fail the assertion just as an obeyed back key would.
    for (int press = 0; press < 10; ++press) {
        input_.BackKeyPressed();
        Seconds(1);
        ASSERT_EQ(menus_->CurrentMenu(), menu_) << "after " << press + 1 << " s";
    }
    RunCheck();
    EXPECT_EQ(Said(), Then(kQuietStart, {"LETS_PLAY", "result true"}));
}

TEST_F(SpeechRecognizerMenuTest, TheLogSaysThatSpeechWasHeardButNotWhat) {
    StartService();
    // An error followed by a result makes a single check pass through both kinds of log line.
    recognizer_.ScriptRecording({Error("network busy", 30)});
    recognizer_.ScriptRecording({Heard("my name is Ana", 30)});
    // Created before Show so that the lines written during the check are captured.
    engine::LogCapture log;
    Show();
    RunCheck();
    EXPECT_TRUE(log.Contains("Speech Recognizer: SPEECH_RECOGNIZER_AVAILABLE"));
    EXPECT_TRUE(log.Contains("Speech Recognizer: network busy")) << "errors are the recognizer's";
    EXPECT_TRUE(log.Contains("Speech Recognizer: speech heard"));
    // Looks through every captured line, not only the recognizer's own, so the spoken name may not
    // turn up in any other message either.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Ana"), std::string::npos) << line;
    }
}

TEST_F(SpeechRecognizerMenuTest, TheMeterShowsTheRoomAndTheRobotTalksWhileItSpeaks) {
    StartService();
    // Set before Show because SayNoise reads the level at the moment a capture starts.
    noise_ = {kLoud, kLoud};
    Show();
    // Counts a bar as lit only at an alpha of exactly 1, so a half-faded bar would not be
    // included.
    const auto litBars = [this] {
        return std::ranges::count_if(menu_->_decibelBars, [](const engine::ui::Image* bar) {
            return bar->GetColour().a == 1;
        });
    };
    EXPECT_EQ(litBars(), 0) << "shown empty";
    ASSERT_TRUE(Until([this] { return menu_->_robotAnimator->GetBool("IsTalking"); }, 3));
    EXPECT_TRUE(menu_->_decibelMeterAnimator->GetBool("Show"));
    ASSERT_TRUE(Until([this] { return Microphone().IsRecording(Device()); }, 5));
    // The hum begins on the frame where the capture is first seen, so the meter needs some time
    // with it before its bars are read.
    Seconds(1);
    EXPECT_FALSE(menu_->_robotAnimator->GetBool("IsTalking")) << "quiet while it listens";
    // A hum of 0.3: 20 log10(0.09) + 130 = 109 of 130, bars 1 to 8 of 10.
    EXPECT_EQ(litBars(), 8);
    EXPECT_EQ(menu_->_decibelBars.front()->GetColour().g, 0.8f) << "the bars keep their colour";
}

}  // namespace
}  // namespace tovik
