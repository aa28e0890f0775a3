/*
 * Drives the word spelling step on a stepped game clock, in its timed form and in its recognition
 * mode. In the timed form, sounds and completions enter the journal as they are raised, while a
 * watcher at the end of each frame adds changes of panel, capture and playback, so the whole
 * sequence can be compared with its times. The recognition fixture builds on the same objects but
 * stops the timed routine, so a completion there can only come from a scripted hearing or a typed
 * key. Misspellings are read back from the analytics service.
 */
#include "src/speech/WordSpelling.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AnalyticsManager.h"
#include "src/speech/tests/SpeechRig.h"

namespace tovik {
namespace {

using engine::services::ScriptedHearing;
using Kind = engine::services::ScriptedHearing::Kind;

// The step on plain objects with the app's panel animation; what it does is written to the
// journal with the game clock's time, in tenths of a second.
class WordSpellingTest : public testing::SpeechRig {
protected:
    WordSpellingTest() {
        engine::GameObject& object = scene_.CreateObject("WordSpelling");
        spelling_ = &object.AddComponent<WordSpelling>();
        spelling_->Wire(
            {.wordText = &object.CreateChild("Word").AddComponent<engine::ui::Text>(),
             .answerText = &object.CreateChild("Answer").AddComponent<engine::ui::Text>(),
             .wordImage = &object.CreateChild("Picture").AddComponent<engine::ui::Image>(),
             .animator = &object.AddComponent<engine::anim::Animator>(Controller("speech_panel"))});
        spelling_->OnCompletion.Subscribe(
            [this](bool success) { Note(success ? "done true" : "done false"); });
        engine_.OnFrameEnd.Subscribe([this](float) { Watch(); });
    }

    // Rounds the clock to tenths, so 7.7 s is written as "@77"; small frame offsets therefore do
    // not change the expected entries.
    void Note(std::string what) override {
        journal_.Add(what + " @" + std::to_string(std::lround(engine_.Clock().Time() * 10)));
    }

    // What the journal cannot see by itself: the panel, the capture and the playback changing.
    void Watch() {
        const bool shown = spelling_->_animator->GetBool("Show");
        const bool capturing = Microphone().IsRecording(Device());
        const bool playing = Playback() != nullptr;
        if (shown != shown_) {
            Note(shown ? "panel shown" : "panel hidden");
        }
        if (capturing != capturing_) {
            Note(capturing ? "capture" : "capture ends");
        }
        if (playing != playing_) {
            Note(playing ? "playback" : "playback ends");
        }
        shown_ = shown;
        capturing_ = capturing;
        playing_ = playing;
    }

    // The channel playing the child's recording, while it does.
    const engine::audio::AudioChannel* Playback() const {
        // The clip has to be the recording itself, so the channel playing anything else does not
        // count as playback.
        const engine::audio::AudioChannel* channel = spelling_->AudioSource();
        return channel != nullptr && channel->IsPlaying() &&
                       channel->Clip() == spelling_->Recording()
                   ? channel
                   : nullptr;
    }

    // The same sound is used for each word, "dog" included, because it is the only vocabulary
    // sound the rig writes.
    void Spell(const std::string& word, const std::vector<std::string>& spellings) {
        spelling_->SetWordToSpell(word, spellings, SoundName::VO_VOCABULARY_CAT);
    }

    // The completions in the journal, without their times.
    std::vector<std::string> Completions() const {
        std::vector<std::string> done;
        for (const std::string& entry : journal_.entries) {
            if (entry.starts_with("done")) {
                // Cuts "done true @127" down to "done true". The list keeps every completion, so
                // comparing it with a single entry also proves that there was no second one.
                done.push_back(entry.substr(0, entry.find(" @")));
            }
        }
        return done;
    }

    WordSpelling* spelling_ = nullptr;
    bool shown_ = false;
    bool capturing_ = false;
    bool playing_ = false;
};

TEST_F(WordSpellingTest, TheTimedStepShowsPlaysRecordsSaysYouSaidPlaysBackAndCompletes) {
    Spell("CAT", {"Cat", "kat"});
    EXPECT_EQ(spelling_->PossibleSpellings(), (std::vector<std::string>{"cat", "kat"}));
    // The step takes 1 + 1 + 5 + 0.5 + 0.2 + 5 = 12.7 s, so 15 s leave a little over two seconds
    // in which a repeated completion would show up.
    Seconds(15);
    // 1 s for the panel, 1 s after the word, 5 s of recording, "you said" (0.5 s) and 0.2 s,
    // then the 5 s recording played back.
    EXPECT_EQ(
        journal_.entries,
        (std::vector<std::string>{"panel shown @0", "VO_VOCABULARY_CAT @10", "capture @20",
                                  "capture ends @70", "VO_GENERIC_YOU_SAID @70", "panel hidden @70",
                                  "playback @77", "playback ends @127", "done true @127"}));
}

TEST_F(WordSpellingTest, ARestartStopsTheCaptureAndThePlaybackAndCompletesOnlyTheNewStep) {
    // Recording runs from 2 to 7 s and playback from 7.7 to 12.7 s, so 3 s interrupts the first
    // and 9 s the second.
    for (const float restartAt : {3.0f, 9.0f}) {
        journal_.entries.clear();
        Spell("cat", {"cat"});
        Seconds(restartAt);
        ASSERT_TRUE(restartAt < 7 ? Microphone().IsRecording(Device()) : Playback() != nullptr);
        Spell("dog", {"dog"});
        Frames(1);
        EXPECT_FALSE(Microphone().IsRecording(Device())) << "restart at " << restartAt;
        EXPECT_EQ(Playback(), nullptr) << "restart at " << restartAt;
        // Long enough for the new step to finish. The journal was last cleared before the
        // abandoned step, so a completion from that one would appear as an extra entry.
        Seconds(15);
        EXPECT_EQ(Completions(), std::vector<std::string>{"done true"})
            << "restart at " << restartAt;
    }
}

TEST_F(WordSpellingTest, TheRecordingIsInTheOrderItWasSaidEvenWhenTheGameWasPausedMeanwhile) {
    Spell("cat", {"cat"});
    ASSERT_TRUE(Until([this] { return Microphone().IsRecording(Device()); }, 3));
    // A rising ramp, longer than the recording.
    engine::audio::SampleBuffer ramp{1, WordSpelling::SAMPLE_RATE, {}};
    ramp.samples.resize(8 * WordSpelling::SAMPLE_RATE);
    for (std::size_t i = 0; i < ramp.samples.size(); ++i) {
        // Each sample is larger than the one before, so a piece of the recording put in the wrong
        // place shows up as a drop.
        ramp.samples[i] = static_cast<float>(i) / static_cast<float>(ramp.samples.size());
    }
    Microphone().Say(Device(), ramp);
    Seconds(1);
    // With the time scale at 0 the game clock stands still while 180 frames are stepped, in the
    // middle of the capture.
    engine_.Clock().SetTimeScale(0);
    Frames(180);
    engine_.Clock().SetTimeScale(1);
    Seconds(5);
    const std::vector<float>& heard = spelling_->Recording()->Samples().samples;
    ASSERT_FALSE(heard.empty());
    // The ramp reaches 0.5 after 4 of its 8 seconds, and five unbroken seconds end near 5/8 =
    // 0.625, so a recording cut short by a second or more would fail.
    EXPECT_GT(heard.back(), 0.5f) << "the whole five seconds were heard";
    for (std::size_t i = 1; i < heard.size(); ++i) {
        // An assertion rather than an expectation, so the first drop ends the test instead of
        // reporting one failure per sample.
        ASSERT_GE(heard[i], heard[i - 1]) << "sample " << i;
    }
}

TEST_F(WordSpellingTest, TheRecordingPlaysAtTheEffectsVolumeOfTheMomentItPlays) {
    for (const bool soundOn : {false, true}) {
        // Starts with the opposite setting and switches at 4 s, during the recording. A volume
        // remembered from the start of the step would be the wrong one by the time playback
        // begins.
        sounds_.SetSFXVolume(!soundOn);
        Spell("cat", {"cat"});
        Seconds(4);
        sounds_.SetSFXVolume(soundOn);
        ASSERT_TRUE(Until([this] { return Playback() != nullptr; }, 5));
        EXPECT_FLOAT_EQ(Playback()->Volume(), sounds_.SFXVolume()) << "sound on: " << soundOn;
        EXPECT_EQ(Playback()->Volume() > 0, soundOn);
        // Lets the 5 s playback run out, so the next round does not start in the middle of it.
        Seconds(6);
    }
}

// The recognition mode, with the analytics the mismatches go to.
class RecognitionModeTest : public WordSpellingTest {
protected:
    RecognitionModeTest() {
        StartService();
        analytics_ = &scene_.CreateObject("Analytics").AddComponent<AnalyticsManager>();
        Frames(1);
        // Sleeps in real time, up to 2000 waits of at least 1 ms, and steps no frames meanwhile,
        // so the game clock does not move.
        for (int wait = 0; wait < 2000 && !analytics_->IsUsable(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(analytics_->IsUsable());
    }

    // The word set, without the timed step, so that only the recognition mode answers.
    void Prepare(const std::string& word, const std::vector<std::string>& spellings) {
        Spell(word, spellings);
        // Setting the word also starts the timed step, which would record and complete by itself.
        // Stopping its routines keeps the word and spellings, and clearing the journal removes
        // what the start has already noted.
        spelling_->StopAllRoutines();
        journal_.entries.clear();
    }

    // An attempt at `word` in which the recognizer hears `hearings`; how it completed.
    std::vector<std::string> Attempt(const std::string& word,
                                     const std::vector<std::string>& spellings,
                                     std::vector<ScriptedHearing> hearings) {
        Prepare(word, spellings);
        // Scripted before StartRecording, so that the hearings belong to the attempt about to
        // begin.
        recognizer_.ScriptRecording(std::move(hearings));
        spelling_->StartRecording();
        // Runs on well past the first answer, so that a later hearing in the same script has its
        // chance to cause a second completion.
        Seconds(2);
        return Completions();
    }

    // Collects over the whole test, not per attempt. The variant access throws if the first
    // parameter is not a string.
    std::vector<std::string> Misspellings() const {
        std::vector<std::string> words;
        for (const auto& event : analyticsService_.Events()) {
            if (event.name == "SpeechMisspell") {
                words.push_back(std::get<std::string>(event.parameters.at(0).value));
            }
        }
        return words;
    }

    engine::testing::TempFolder logs_;
    // Has to stay declared after logs_, whose folder its file path is built from.
    engine::services::AnalyticsService analyticsService_{logs_.Root() / "events.jsonl"};
    AnalyticsManager* analytics_ = nullptr;
};

TEST_F(RecognitionModeTest, AResultCountsWhenItIsAnAcceptedSpellingInWhateverCase) {
    struct Case {
        const char* heard;
        std::vector<std::string> accepted;
        bool success;
    };
    // Case is ignored but nothing is trimmed: "CAT" matches "cat", while " cat" and "cat." do not.
    // With an empty list even the word itself is wrong.
    const Case cases[] = {
        {"cat", {"Cat", "kat"}, true},   {"CAT", {"Cat", "kat"}, true},
        {"Kat", {"Cat", "kat"}, true},   {" cat", {"Cat", "kat"}, false},
        {"cat.", {"Cat", "kat"}, false}, {"cat", {}, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> done =
            Attempt("cat", c.accepted, {{Kind::FinalResult, c.heard, 5}});
        EXPECT_EQ(done, std::vector<std::string>{c.success ? "done true" : "done false"})
            << "'" << c.heard << "'";
        EXPECT_FALSE(spelling_->IsRecording());
        EXPECT_FALSE(recognizer_.IsRecording());
    }
    // Only the three failed attempts are reported, in order. The double space in the first entry
    // is the separator's own followed by the one that was heard.
    EXPECT_EQ(Misspellings(), (std::vector<std::string>{"cat |  cat", "cat | cat.", "cat | cat"}));
}

TEST_F(RecognitionModeTest, AMisspellingIsReportedAsTheWordABarAndWhatWasHeard) {
    EXPECT_EQ(Attempt("DOG", {"dog"}, {{Kind::FinalResult, "Doc", 5}}),
              std::vector<std::string>{"done false"});
    // The word is reported in lower case, "DOG" as "dog", while the heard text keeps its capital.
    EXPECT_EQ(Misspellings(), std::vector<std::string>{"dog | Doc"});
}

TEST_F(RecognitionModeTest, OneAttemptCompletesOnceWhateverFollowsItsFirstAnswer) {
    struct Case {
        const char* what;
        std::vector<ScriptedHearing> hearings;
        const char* done;
    };
    // The first answer decides, even when a better one follows: "dog" at frame 5 fails the attempt
    // although "cat" comes at frame 8.
    const Case cases[] = {
        {"an error, then a result",
         {{Kind::ErrorDuringRecording, "no match", 5}, {Kind::FinalResult, "cat", 8}},
         "done false"},
        {"a result, then an error",
         {{Kind::FinalResult, "cat", 5}, {Kind::ErrorDuringRecording, "busy", 8}},
         "done true"},
        {"two results",
         {{Kind::FinalResult, "dog", 5}, {Kind::FinalResult, "cat", 8}},
         "done false"},
        {"an error on starting", {{Kind::ErrorOnStartRecording, "no microphone", 0}}, "done false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Attempt("cat", {"cat"}, c.hearings), std::vector<std::string>{c.done}) << c.what;
    }
}

TEST_F(RecognitionModeTest, KeysStandInForSpeechAndReturnForTheWord) {
    struct Case {
        const char* typed;
        std::vector<std::string> accepted;
        const char* done;
    };
    // "!b" passes because the "!" is skipped, and "bc" completes once, on the "b". Return passes
    // with {"cat"} although the word set is "x", so the accepted list decides, and with an empty
    // list it fails.
    const Case cases[] = {
        {"b", {"b"}, "done true"}, {"7", {"b"}, "done false"}, {"\n", {"cat"}, "done true"},
        {"\n", {}, "done false"},  {"!b", {"b"}, "done true"}, {"bc", {"b"}, "done true"},
    };
    for (const Case& c : cases) {
        Prepare("x", c.accepted);
        spelling_->StartRecording();
        input_.TextTyped(c.typed);
        Frames(2);
        EXPECT_EQ(Completions(), std::vector<std::string>{c.done}) << "typed '" << c.typed << "'";
    }
}

}  // namespace
}  // namespace tovik
