#include "engine/speech/DecodingWorker.h"

#include <utility>

#include "engine/speech/Pronouncer.h"

namespace engine::speech {

DecodingWorker::DecodingWorker(ListeningReports reports, ListeningTuning tuning)
    : reports_(std::move(reports)),
      tuning_(tuning),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

DecodingWorker::~DecodingWorker() {
    thread_.request_stop();
    thread_.join();
}

int DecodingWorker::Begin(std::vector<std::string> phrases, std::string languageTag) {
    const std::scoped_lock lock(lock_);
    messages_.emplace_back(Start{std::move(phrases), std::move(languageTag)});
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
            if (!arrived_.wait(lock, stop, [this] { return !messages_.empty(); })) {
                return;
            }
            message = std::move(messages_.front());
            messages_.pop_front();
        }
        std::visit([this](auto& content) { Handle(content); }, message);
    }
}

void DecodingWorker::Handle(Start& start) {
    ++current_;
    listening_ = false;
    std::string error;
    if (!decoder_) {
        decoder_ = SphinxDecoder::Shared(error);
    }
    std::vector<std::vector<SpokenWord>> phrases;
    if (decoder_) {
        const Pronouncer pronouncer(*decoder_);
        for (const std::string& phrase : start.phrases) {
            if (auto spoken = pronouncer.Phrase(phrase, start.languageTag)) {
                phrases.push_back(std::move(*spoken));
            }
        }
    }
    if (!decoder_ || !decoder_->ListenFor(phrases, error)) {
        reports_.errorOnStart(error);
        decided_.store(current_);
        return;
    }
    decoder_->StartUtterance();
    listening_ = true;
    heardSpeech_ = false;
    samplesHeard_ = 0;
}

void DecodingWorker::Handle(const std::vector<std::int16_t>& samples) {
    if (!listening_) {
        return;
    }
    decoder_->Process(samples);
    samplesHeard_ += samples.size();
    const bool inSpeech = decoder_->InSpeech();
    if (inSpeech && !heardSpeech_) {
        heardSpeech_ = true;
        speechStart_ = samplesHeard_;
    }
    const auto seconds = [](std::size_t count) {
        return static_cast<double>(count) / SphinxDecoder::kSampleRate;
    };
    if (heardSpeech_ && !inSpeech) {
        reports_.endOfSpeech();
        Decide(true);
    } else if (heardSpeech_ ? seconds(samplesHeard_ - speechStart_) >= tuning_.maxSpeechSeconds
                            : seconds(samplesHeard_) >= tuning_.noSpeechSeconds) {
        Decide(heardSpeech_);
    }
}

void DecodingWorker::Handle(Stop) {
    if (listening_) {
        Decide(heardSpeech_);
    }
}

void DecodingWorker::Decide(bool heardSpeech) {
    listening_ = false;
    const auto heard = decoder_->EndUtterance();
    if (!heardSpeech) {
        reports_.error(kNoSpeechError);
    } else if (!heard || heard->scorePerFrame < tuning_.minScorePerFrame) {
        reports_.error(kNoMatchError);
    } else {
        reports_.result(heard->text);
    }
    decided_.store(current_);
}

}  // namespace engine::speech
