/*
 * Runs the real recognizer from end to end: speech made by espeak-ng or random noise goes into a
 * headless microphone, and whatever the recognizer reports is compared with what the test expects.
 * The fixture subscribes to the listener and appends each report to one list, so the tests check
 * order and number as well as content. Time is simulated: a frame moves microphone and recognizer
 * by a sixtieth of a second, while short real sleeps leave the recognizer's worker time to decode.
 * A test starts a recording first, then queues the sound, then steps frames until an outcome
 * arrives.
 */
#include "engine/speech/PocketsphinxRecognizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/HeadlessMicrophone.h"
#include "engine/core/Log.h"
#include "engine/speech/EspeakLibrary.h"

namespace engine::speech {
namespace {

constexpr double kFrame = 1.0 / 60;
// The model loads on the worker's first utterance; under the sanitizers that is slow.
constexpr auto kPatience = std::chrono::seconds(60);

// The library is one shared instance, so its turn is held across both calls; otherwise another
// user could change the voice between Select and Synthesize. The buffer carries the library's own
// sample rate, not the 16000 that Noise uses.
audio::SampleBuffer Spoken(const char* voice, const char* text) {
    auto& library = EspeakLibrary::Instance();
    const std::scoped_lock turn(library.Turn());
    std::string error;
    EXPECT_TRUE(library.Select(voice, 150, error)) << error;
    audio::SampleBuffer sound{1, library.SampleRate(), {}};
    EXPECT_TRUE(library.Synthesize(text, sound.samples));
    return sound;
}

// The fixed seed makes every run draw the same noise. One second gives 16000 samples, each between
// -level and level.
audio::SampleBuffer Noise(double seconds, float level) {
    std::mt19937 draws(7);
    std::uniform_real_distribution<float> sample(-level, level);
    audio::SampleBuffer noise{1, 16000,
                              std::vector<float>(static_cast<std::size_t>(16000 * seconds))};
    for (float& value : noise.samples) {
        value = sample(draws);
    }
    return noise;
}

// The real recognizer on a headless microphone, stepped frame by frame; every notification is
// written down.
class PocketsphinxRecognizerTest : public ::testing::Test {
protected:
    // Errors get a prefix so that they can't be mistaken for recognized text in the shared list.
    PocketsphinxRecognizerTest() {
        auto& listener = recognizer_.Listener();
        listener.OnFinalResult.Subscribe([this](const std::string& t) { heard_.push_back(t); });
        listener.OnErrorDuringRecording.Subscribe(
            [this](const std::string& t) { heard_.push_back("error " + t); });
        listener.OnErrorOnStartRecording.Subscribe(
            [this](const std::string& t) { heard_.push_back("start error " + t); });
        listener.OnEndOfSpeech.Subscribe([this] { heard_.push_back("end of speech"); });
    }

    // End of speech only precedes a verdict, so it doesn't count: {"end of speech", "hello"} is
    // one outcome.
    int Outcomes() const {
        return static_cast<int>(std::ranges::count_if(
            heard_, [](const std::string& report) { return report != "end of speech"; }));
    }

    // Frames until the recording's verdict arrived, then a few more in which nothing else may
    // come.
    void ListenToTheEnd() {
        // Counting from the current total lets a test listen to several recordings in turn.
        const int before = Outcomes();
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        // Passing the deadline fails nothing here; the caller's check of heard_ then shows what is
        // missing.
        while (Outcomes() == before && std::chrono::steady_clock::now() < giveUp) {
            Frame();
            // Simulated time runs far ahead of real time, 16.7 ms per turn against a sleep of 0.2
            // ms, so the worker needs this pause to catch up.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Thirty frames are half a simulated second, in which a second outcome would land in
        // heard_ and break the caller's comparison.
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
    }

    // The microphone moves first, so the recognizer's step follows the sound of the same frame.
    void Frame() {
        microphone_.Advance(kFrame);
        recognizer_.AdvanceFrame(kFrame);
    }

    void Say(const audio::SampleBuffer& sound) {
        microphone_.Say(microphone_.Devices().front(), sound);
    }

    // Declared before recognizer_, which receives it on construction, and therefore also destroyed
    // after it.
    audio::HeadlessMicrophone microphone_;
    // What the app asks for, by language: the rivals of every hint.
    PocketsphinxRecognizer recognizer_{microphone_,
                                       [](std::string_view languageTag) {
                                           // Any tag other than the Spanish one gets the English
                                           // words.
                                           return languageTag == services::kSpanishLanguageTag
                                                      ? std::vector<std::string>{"hola", "adiós"}
                                                      : std::vector<std::string>{"hello",
                                                                                 "goodbye"};
                                       },
                                       ListeningTuning{.noSpeechSeconds = 1.5}};
    std::vector<std::string> heard_;
};

TEST_F(PocketsphinxRecognizerTest, AWordOfTheHintIsHeardOnceAndNeverLogged) {
    ASSERT_TRUE(recognizer_.ExistsOnDevice());
    // Capturing starts before the hint is set, so lines logged by SetHint are searched too.
    const LogCapture log;
    recognizer_.SetHint({"hello", "yellow", "seven"});
    recognizer_.StartRecording(false);
    EXPECT_TRUE(recognizer_.IsRecording());
    Say(Spoken("en-us", "hello"));
    ListenToTheEnd();
    // Comparing the whole list also proves that the end of speech came first and that nothing was
    // reported twice.
    EXPECT_EQ(heard_, (std::vector<std::string>{"end of speech", "hello"}));
    EXPECT_FALSE(recognizer_.IsRecording());
    EXPECT_FALSE(microphone_.IsRecording(microphone_.Devices().front()));
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("hello"), std::string::npos) << line;
    }
}

TEST_F(PocketsphinxRecognizerTest, SpanishIsHeardInSpanishWords) {
    recognizer_.SetDetectionLanguage(services::kSpanishLanguageTag);
    recognizer_.SetHint({"hola", "ocho", "gato"});
    recognizer_.StartRecording(false);
    Say(Spoken("es+f5", "hola"));
    ListenToTheEnd();
    EXPECT_EQ(heard_, (std::vector<std::string>{"end of speech", "hola"}));
}

// Silence and noise end in one error each, never in a word.
TEST_F(PocketsphinxRecognizerTest, SilenceAndNoiseAreNotWords) {
    recognizer_.StartRecording(false);
    ListenToTheEnd();
    recognizer_.StartRecording(false);
    Say(Noise(1.0, 0.3f));
    ListenToTheEnd();
    // This has to stop the test on failure, because front() and back() below need a list that
    // isn't empty.
    ASSERT_EQ(Outcomes(), 2) << ::testing::PrintToString(heard_);
    EXPECT_EQ(heard_.front(), "error no speech");
    // The wording for noise is left open; the prefix alone rules out a recognized word and a start
    // error.
    EXPECT_TRUE(heard_.back().starts_with("error ")) << heard_.back();
}

// Stopped in the middle of a word, the recording is decided on once.
TEST_F(PocketsphinxRecognizerTest, StoppingWhileSpeakingGivesOneOutcome) {
    recognizer_.StartRecording(false);
    Say(Spoken("en-us", "goodbye goodbye goodbye goodbye"));
    // Forty frames are two thirds of a second, meant to end while the four words are still being
    // said.
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    recognizer_.StopIfRecording();
    EXPECT_FALSE(recognizer_.IsRecording());
    // The outcome must arrive in a frame after the stop. One reported earlier would already be in
    // the starting count, and the wait would last until the deadline.
    ListenToTheEnd();
    EXPECT_EQ(Outcomes(), 1) << ::testing::PrintToString(heard_);
}

TEST_F(PocketsphinxRecognizerTest, AuthorizationIsGrantedWithoutAsking) {
    std::vector<services::AuthorizationStatus> statuses;
    recognizer_.Listener().OnAuthorizationStatusFetched.Subscribe(
        [&](services::AuthorizationStatus status) { statuses.push_back(status); });
    // The subscription is already in place, so an answer is caught whether it comes during the
    // call or in the next frame.
    recognizer_.RequestAuthorization();
    Frame();
    EXPECT_EQ(statuses, std::vector{services::AuthorizationStatus::Authorized});
}

}  // namespace
}  // namespace engine::speech
