/*
 * Runs speech decoding on one thread fed by a queue. Begin, Hear and Finish only add messages, and
 * the thread takes them out in the same order and handles each one outside the lock, so decoding
 * does not hold up a caller. Begin numbers the utterances on the caller's side while the thread
 * counts the same starts in current_; decided_ carries that count back.
 */
#include "engine/speech/DecodingWorker.h"

#include <utility>

namespace engine::speech {

// thread_ is declared last in the class, so the queue, the lock and the reports exist before Run
// can touch them. A member declared after it would not.
DecodingWorker::DecodingWorker(ListeningReports reports, ListeningTuning tuning)
    : reports_(std::move(reports)),
      tuning_(tuning),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

// Blocks until Run returns. Reports can still be called meanwhile, so whatever they capture must
// outlive this object.
DecodingWorker::~DecodingWorker() {
    thread_.request_stop();
    thread_.join();
}

int DecodingWorker::Begin(std::vector<std::string> phrases, std::vector<std::string> rivals,
                          std::string languageTag) {
    // The message and its number are made under one lock, so numbers follow the order of the queue
    // and current_ reaches the same number when this start is handled.
    const std::scoped_lock lock(lock_);
    messages_.emplace_back(Start{std::move(phrases), std::move(rivals), std::move(languageTag)});
    arrived_.notify_one();
    return ++begun_;
}

void DecodingWorker::Hear(std::vector<std::int16_t> samples) {
    Send(std::move(samples));
}

void DecodingWorker::Finish() {
    Send(Stop{});
}

void DecodingWorker::Send(Message message) {
    const std::scoped_lock lock(lock_);
    messages_.push_back(std::move(message));
    arrived_.notify_one();
}

void DecodingWorker::Run(const std::stop_token& stop) {
    while (true) {
        Message message;
        {
            std::unique_lock lock(lock_);
            // After a stop request the wait returns what the predicate says, so messages still
            // queued are handled first and the thread ends once the queue is empty.
            if (!arrived_.wait(lock, stop, [this] { return !messages_.empty(); })) {
                return;
            }
            message = std::move(messages_.front());
            messages_.pop_front();
        }
        std::visit([this](auto& content) { Handle(content); }, message);
    }
}

void DecodingWorker::Handle(const Start& start) {
    ++current_;
    std::string error;
    // A decoder is kept once obtained; after a failure the next start tries again.
    if (!decoder_ && (decoder_ = SphinxDecoder::Shared(error))) {
        utterance_.emplace(*decoder_, tuning_);
    }
    if (!utterance_ || !utterance_->Begin(start.phrases, start.rivals, start.languageTag, error)) {
        reports_.errorOnStart(error);
        // A failed start counts as decided too, or a caller polling Decided would wait for a
        // verdict that never comes.
        decided_.store(current_);
    }
}

void DecodingWorker::Handle(const std::vector<std::int16_t>& samples) {
    if (utterance_) {
        if (const auto verdict = utterance_->Hear(samples)) {
            Report(*verdict);
        }
    }
}

void DecodingWorker::Handle(Stop) {
    if (utterance_ && utterance_->Listening()) {
        Report(utterance_->Finish());
    }
}

void DecodingWorker::Report(const Verdict& verdict) {
    if (verdict.endOfSpeech) {
        reports_.endOfSpeech();
    }
    if (verdict.accepted) {
        reports_.result(verdict.text);
    } else {
        reports_.error(verdict.text);
    }
    // Stored after the reports, so whoever sees the utterance as decided knows that its callbacks
    // have returned.
    decided_.store(current_);
}

}  // namespace engine::speech
