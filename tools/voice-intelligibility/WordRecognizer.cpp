/*
 * Wraps a pocketsphinx decoder that chooses among a given list of phrases. Open loads the model
 * and dictionary, ListenFor turns the list into a grammar and makes it the active search, and
 * Recognise then decodes one whole clip against it. ListenFor therefore has to succeed before
 * Recognise is called, while Knows needs only the loaded dictionary.
 */
#include "tools/voice-intelligibility/WordRecognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/tovik-content/Resampler.h"

namespace tovik::voice_intelligibility {

namespace {
constexpr const char* kSearch = "phrases";

// Samples are clamped first because a value beyond full scale would not fit 16 bits: 1.5 becomes
// 32767 and -1.0 becomes -32767.
std::vector<std::int16_t> ToPcm16(const content::MonoClip& clip) {
    std::vector<std::int16_t> pcm(clip.samples.size());
    std::ranges::transform(clip.samples, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return pcm;
}
}  // namespace

std::unique_ptr<WordRecognizer> WordRecognizer::Open(const std::string& modelDir,
                                                     std::string& error) {
    const std::string hmm = modelDir + "/en-us/en-us";
    const std::string dict = modelDir + "/en-us/cmudict-en-us.dict";
    // The closing null pointer ends the variable argument list, and the log goes to /dev/null to
    // keep it out of the printed results.
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict",
                                   dict.c_str(), "-logfn", "/dev/null", nullptr);
    ps_decoder_t* decoder = config != nullptr ? ps_init(config) : nullptr;
    cmd_ln_free_r(config);  // the decoder keeps its own reference
    if (decoder == nullptr) {
        error = "pocketsphinx could not load the model in " + modelDir;
        return nullptr;
    }
    return std::unique_ptr<WordRecognizer>(new WordRecognizer(decoder));
}

WordRecognizer::~WordRecognizer() {
    ps_free(decoder_);
}

// Looks the words up one at a time and stops at the first unknown one. A phrase without words
// counts as known.
bool WordRecognizer::Knows(const std::string& phrase) const {
    std::istringstream words(phrase);
    std::string word;
    while (words >> word) {
        char* pronunciation = ps_lookup_word(decoder_, word.c_str());
        if (pronunciation == nullptr) {
            return false;
        }
        // The lookup returns a newly allocated string that the caller must release with
        // pocketsphinx's own function.
        ckd_free(pronunciation);
    }
    return true;
}

// Joins the phrases as alternatives of one rule, so "cat" and "ice cream" give "public <phrase> =
// cat | ice cream;". They go in unescaped and must hold plain words, without JSGF punctuation.
bool WordRecognizer::ListenFor(const std::set<std::string>& phrases, std::string& error) {
    std::string grammar = "#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = ";
    for (auto phrase = phrases.begin(); phrase != phrases.end(); ++phrase) {
        grammar += (phrase == phrases.begin() ? "" : " | ") + *phrase;
    }
    grammar += ";\n";
    // The first call stores the grammar under the search name and the second makes it active; both
    // are needed.
    if (ps_set_jsgf_string(decoder_, kSearch, grammar.c_str()) != 0 ||
        ps_set_search(decoder_, kSearch) != 0) {
        error =
            "pocketsphinx refused the grammar of " + std::to_string(phrases.size()) + " phrases";
        return false;
    }
    return true;
}

std::string WordRecognizer::Recognise(const content::MonoClip& clip) {
    const std::vector<std::int16_t> pcm = ToPcm16(content::Resample(clip, kSampleRate));
    ps_start_utt(decoder_);
    // The last two flags ask for the search to run at once and say that this buffer is the
    // complete utterance.
    ps_process_raw(decoder_, pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(decoder_);
    int32 score = 0;
    const char* heard = ps_get_hyp(decoder_, &score);
    // The text belongs to the decoder, so it is copied into the returned string. A null result
    // becomes an empty one.
    return heard != nullptr ? heard : "";
}

}  // namespace tovik::voice_intelligibility
