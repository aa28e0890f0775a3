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

#include "engine/speech/Utterance.h"

namespace engine::speech {

// Where a worker's findings go; called on its own thread.
struct ListeningReports {
    std::function<void()> endOfSpeech;
    std::function<void(std::string)> result;
    std::function<void(std::string)> error;
    std::function<void(std::string)> errorOnStart;
};

// Decodes utterances on a thread of its own, so that no frame waits for the model: the first
// utterance loads it. Each utterance is decided on once, by its own end, a time-out or the
// caller's Finish, and then exactly one result or error is reported.
class DecodingWorker {
public:
    DecodingWorker(ListeningReports reports, ListeningTuning tuning);
    ~DecodingWorker();
    DecodingWorker(const DecodingWorker&) = delete;
    DecodingWorker& operator=(const DecodingWorker&) = delete;

    // A new utterance, listening for `phrases` said in `languageTag`, each of which must win
    // over `rivals` (see Utterance); its number.
    int Begin(std::vector<std::string> phrases, std::vector<std::string> rivals,
              std::string languageTag);
    // Mono samples at SphinxDecoder::kSampleRate.
    void Hear(std::vector<std::int16_t> samples);
    // Decide on what was heard so far.
    void Finish();
    // Whether utterance `number` has been decided on.
    bool Decided(int number) const { return decided_.load() >= number; }

private:
    struct Start {
        std::vector<std::string> phrases;
        std::vector<std::string> rivals;
        std::string languageTag;
    };
    struct Stop {};
    using Message = std::variant<Start, std::vector<std::int16_t>, Stop>;

    void Send(Message message);
    void Run(const std::stop_token& stop);
    void Handle(const Start& start);
    void Handle(const std::vector<std::int16_t>& samples);
    void Handle(Stop);
    void Report(const Verdict& verdict);

    ListeningReports reports_;
    ListeningTuning tuning_;
    std::mutex lock_;
    std::condition_variable_any arrived_;
    std::deque<Message> messages_;
    int begun_ = 0;
    std::atomic<int> decided_{0};

    // On the worker's thread only.
    std::shared_ptr<SphinxDecoder> decoder_;
    std::optional<Utterance> utterance_;
    int current_ = 0;

    std::jthread thread_;
};

}  // namespace engine::speech
