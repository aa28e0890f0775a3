#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/speech/SphinxDecoder.h"

namespace engine::speech {

// How a recognizer decides what it heard.
struct ListeningTuning {
    // A phrase heard with a lower acoustic score per frame is too unlike any expected phrase
    // to count: noise, or another word. Measured on the content's voices (tools/recognition-rate).
    double minScorePerFrame = -4000;
    // Listening with no speech at all for this long ends in an error.
    double noSpeechSeconds = 5;
    // Speech that goes on this long is decided on at once.
    double maxSpeechSeconds = 8;
};

// Where a worker's findings go; called on its own thread.
struct ListeningReports {
    std::function<void()> endOfSpeech;
    std::function<void(std::string)> result;
    std::function<void(std::string)> error;
    std::function<void(std::string)> errorOnStart;
};

// Error texts, the same on every recognizer of this kind.
inline constexpr const char* kNoMatchError = "no match";
inline constexpr const char* kNoSpeechError = "no speech";

// Decodes utterances on a thread of its own, so that no frame waits for the model: the first
// utterance loads it. Each utterance ends once: by its own end of speech, a time-out, or the
// caller's Finish; then exactly one result or error is reported.
class DecodingWorker {
public:
    DecodingWorker(ListeningReports reports, ListeningTuning tuning);
    ~DecodingWorker();
    DecodingWorker(const DecodingWorker&) = delete;
    DecodingWorker& operator=(const DecodingWorker&) = delete;

    // A new utterance, listening for `phrases` said in `languageTag`; its number.
    int Begin(std::vector<std::string> phrases, std::string languageTag);
    // Mono samples at SphinxDecoder::kSampleRate.
    void Hear(std::vector<std::int16_t> samples);
    // Decide on what was heard so far.
    void Finish();
    // Whether utterance `number` has been decided on.
    bool Decided(int number) const { return decided_.load() >= number; }

private:
    struct Start {
        std::vector<std::string> phrases;
        std::string languageTag;
    };
    struct Stop {};
    using Message = std::variant<Start, std::vector<std::int16_t>, Stop>;

    void Send(Message message);
    void Run(const std::stop_token& stop);
    void Handle(Start& start);
    void Handle(const std::vector<std::int16_t>& samples);
    void Handle(Stop);
    // Reports the verdict on the utterance (`heardSpeech`: the model heard any speech).
    void Decide(bool heardSpeech);

    ListeningReports reports_;
    ListeningTuning tuning_;
    std::mutex lock_;
    std::condition_variable_any arrived_;
    std::deque<Message> messages_;
    int begun_ = 0;
    std::atomic<int> decided_{0};

    // On the worker's thread only.
    std::shared_ptr<SphinxDecoder> decoder_;
    int current_ = 0;
    bool listening_ = false;
    bool heardSpeech_ = false;
    std::size_t samplesHeard_ = 0;
    std::size_t speechStart_ = 0;

    std::jthread thread_;
};

}  // namespace engine::speech
