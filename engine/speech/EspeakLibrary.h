#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::speech {

// espeak-ng, which is one library per process with one voice selected at a time: everyone who
// speaks or transcribes with it holds Turn() around the selection and the use. Started on first
// use, ended with the process.
class EspeakLibrary {
public:
    static EspeakLibrary& Instance();
    ~EspeakLibrary();
    EspeakLibrary(const EspeakLibrary&) = delete;
    EspeakLibrary& operator=(const EspeakLibrary&) = delete;

    // 0 or less when espeak-ng did not start.
    int SampleRate() const { return sampleRate_; }
    std::mutex& Turn() { return turn_; }

    // With Turn() held. A voice is a language with an optional variant ("es+f5"); false, with
    // `error` set, when espeak-ng does not know it or its variant, which it would otherwise
    // drop without a word.
    bool Select(const std::string& voice, int wordsPerMinute, std::string& error);
    // With Turn() held: the samples of `text` in the selected voice, at SampleRate().
    bool Synthesize(std::string_view text, std::vector<float>& samples);
    // With Turn() held: the selected voice's phonemes of `text` in IPA, words apart by spaces.
    std::string Phonemes(std::string_view text);

private:
    EspeakLibrary();

    struct Selection {
        std::string voice;
        int wordsPerMinute;
    };

    std::mutex turn_;
    int sampleRate_;
    std::optional<Selection> selected_;
};

}  // namespace engine::speech
