#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ps_decoder_s;
struct fe_s;

namespace engine::speech {

// A word to listen for: how it is written and every way it may be said, in the model's phones
// ("HH AH L OW").
struct SpokenWord {
    std::string spelling;
    std::vector<std::string> pronunciations;
};

// What one utterance was heard as.
struct Hypothesis {
    // The phrase's words as spelled, one space apart.
    std::string text;
    // How well the sound fits the words: their acoustic score over their frames (10 ms each).
    // Each frame is scored against the best any sound of the model does on it, so 0 is a
    // perfect fit whatever the grammar.
    double scorePerFrame = 0;
    int frames = 0;
    // The acoustic score of the whole utterance's best path, silences included: what two
    // grammars heard on the same sound are compared by.
    double utteranceScore = 0;
};

// pocketsphinx's US English model, listening for one phrase of a grammar at a time. Loading the
// model takes a while, so the process keeps one, shared by every recognizer in turn; only one
// may use it at a time.
class SphinxDecoder {
public:
    static constexpr int kSampleRate = 16000;

    // Whether the model is installed, without loading it.
    static bool ModelInstalled();
    // The process's decoder, its model loaded on the first call; null, with `error` set, when
    // it does not load.
    static std::shared_ptr<SphinxDecoder> Shared(std::string& error);
    ~SphinxDecoder();
    SphinxDecoder(const SphinxDecoder&) = delete;
    SphinxDecoder& operator=(const SphinxDecoder&) = delete;

    // The model's dictionary pronunciations of an English word, none when it is not there.
    std::vector<std::string> EnglishPronunciations(const std::string& word) const;

    // From the next utterance on, exactly one of the phrases, each a sequence of words, is
    // heard. False, with `error` set, when there is no phrase or the grammar is refused.
    bool ListenFor(const std::vector<std::vector<SpokenWord>>& phrases, std::string& error);

    // Decodes a whole recording against these phrases at once, leaving the grammar to the
    // next ListenFor; nullopt when no phrase was heard or the grammar is refused.
    std::optional<Hypothesis> BestOf(const std::vector<std::vector<SpokenWord>>& phrases,
                                     std::span<const std::int16_t> samples);

    // Sound as it comes is only watched for speech, with the model's own voice-activity
    // detection: what was said is decided on the whole recording once it is over.
    void StartListening();
    void Listen(std::span<const std::int16_t> samples);
    // Speech is going on now.
    bool InSpeech() const;

private:
    SphinxDecoder(ps_decoder_s* decoder, fe_s* speechDetector);
    // The dictionary entry that says `spelling` as `phones`, added on first use.
    std::string EntryFor(const std::string& spelling, const std::string& phones);
    // Nullopt when no phrase was heard at all.
    std::optional<Hypothesis> DecodedPhrase();

    ps_decoder_s* decoder_;
    // The front end the decoder's features come from, on its own: watching for speech costs
    // the features alone, not the scoring of every frame.
    fe_s* speechDetector_;
    // What the detector's frames go into; they are not used.
    std::vector<float> features_;
    std::vector<float*> featureRows_;
    // Entry name → spelling, for the entries this decoder added.
    std::map<std::string, std::string> spellingOfEntry_;
    // (spelling, phones) → entry name.
    std::map<std::pair<std::string, std::string>, std::string> entries_;
};

}  // namespace engine::speech
