#include "engine/speech/SphinxDecoder.h"

#include <fsg_model.h>
#include <pocketsphinx.h>

#include <filesystem>
#include <mutex>

namespace engine::speech {
namespace {

constexpr const char* kSearch = "expected";
const std::filesystem::path kModelFolder = POCKETSPHINX_MODEL_DIR "/en-us";

std::string Hmm() {
    return (kModelFolder / "en-us").string();
}

std::string Dictionary() {
    return (kModelFolder / "cmudict-en-us.dict").string();
}

// "word(2)" is the dictionary's second pronunciation of "word".
std::string Alternate(const std::string& word, int index) {
    return index == 1 ? word : word + "(" + std::to_string(index) + ")";
}

}  // namespace

bool SphinxDecoder::ModelInstalled() {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(Hmm()) / "mdef", error) &&
           std::filesystem::exists(Dictionary(), error);
}

std::shared_ptr<SphinxDecoder> SphinxDecoder::Shared(std::string& error) {
    static std::mutex loading;
    static std::shared_ptr<SphinxDecoder> shared;
    const std::scoped_lock lock(loading);
    if (!shared) {
        const std::string hmm = Hmm();
        const std::string dictionary = Dictionary();
        // Each frame's scores are relative to its best senone. Computing every senone, not just
        // those the grammar makes active, makes that the best of the whole model: a score then
        // says how well a phrase fits the sound, the same in a grammar of five or of hundreds.
        cmd_ln_t* config =
            cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dictionary.c_str(),
                        "-compallsen", "yes", "-logfn", "/dev/null", nullptr);
        ps_decoder_t* decoder = config != nullptr ? ps_init(config) : nullptr;
        cmd_ln_free_r(config);  // the decoder keeps its own reference
        if (decoder == nullptr) {
            error = "the speech model in " + kModelFolder.string() + " did not load";
            return nullptr;
        }
        shared.reset(new SphinxDecoder(decoder, ps_get_feat(decoder)->cmn));
    }
    return shared;
}

SphinxDecoder::~SphinxDecoder() {
    ps_free(decoder_);
}

std::vector<std::string> SphinxDecoder::EnglishPronunciations(const std::string& word) const {
    std::vector<std::string> pronunciations;
    for (int index = 1;; ++index) {
        char* phones = ps_lookup_word(decoder_, Alternate(word, index).c_str());
        if (phones == nullptr) {
            return pronunciations;
        }
        pronunciations.emplace_back(phones);
        ckd_free(phones);
    }
}

std::string SphinxDecoder::EntryFor(const std::string& spelling, const std::string& phones) {
    const auto key = std::make_pair(spelling, phones);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        return found->second;
    }
    // Spelled words never hold "_": the entry cannot be mistaken for a dictionary word.
    const std::string entry = spelling + "_" + std::to_string(entries_.size());
    ps_add_word(decoder_, entry.c_str(), phones.c_str(), FALSE);
    entries_.emplace(key, entry);
    spellingOfEntry_.emplace(entry, spelling);
    return entry;
}

bool SphinxDecoder::ListenFor(const std::vector<std::vector<SpokenWord>>& phrases,
                              std::string& error) {
    // The grammar is built as the state graph itself: one path from the start to the end per
    // phrase, one edge per way of saying each of its words, every phrase alike likely.
    std::size_t states = 2;
    std::size_t paths = 0;
    for (const auto& phrase : phrases) {
        if (!phrase.empty()) {
            states += phrase.size() - 1;
            ++paths;
        }
    }
    if (paths == 0) {
        error = "there is nothing to listen for";
        return false;
    }
    logmath_t* logmath = ps_get_logmath(decoder_);
    const float languageWeight = cmd_ln_float32_r(ps_get_config(decoder_), "-lw");
    fsg_model_t* graph =
        fsg_model_init(kSearch, logmath, languageWeight, static_cast<int32>(states));
    graph->start_state = 0;
    graph->final_state = 1;
    int32 next = 2;
    for (const auto& phrase : phrases) {
        for (std::size_t index = 0; index < phrase.size(); ++index) {
            const SpokenWord& word = phrase[index];
            const int32 from = index == 0 ? 0 : next - 1;
            const int32 to = index + 1 == phrase.size() ? 1 : next++;
            const double chance = (index == 0 ? 1.0 / static_cast<double>(paths) : 1.0) /
                                  static_cast<double>(word.pronunciations.size());
            for (const std::string& phones : word.pronunciations) {
                const int32 id = fsg_model_word_add(graph, EntryFor(word.spelling, phones).c_str());
                fsg_model_trans_add(graph, from, to, logmath_log(logmath, chance), id);
            }
        }
    }
    const bool set =
        ps_set_fsg(decoder_, kSearch, graph) == 0 && ps_set_search(decoder_, kSearch) == 0;
    fsg_model_free(graph);  // the search keeps its own reference
    if (!set) {
        error = "the recognizer refused a grammar of " + std::to_string(paths) + " phrases";
    }
    return set;
}

std::optional<Hypothesis> SphinxDecoder::BestOf(const std::vector<std::vector<SpokenWord>>& phrases,
                                                std::span<const std::int16_t> samples) {
    std::string error;
    if (!ListenFor(phrases, error)) {
        return std::nullopt;
    }
    // Decoding sound as it comes switches the features to a running mean carried over from one
    // utterance to the next; the model's own normalisation over this recording alone makes
    // the verdict the same whatever was heard before it.
    ps_get_feat(decoder_)->cmn = static_cast<cmn_type_t>(wholeUtteranceNormalisation_);
    StartUtterance();
    ps_process_raw(decoder_, samples.data(), samples.size(), FALSE, TRUE);
    return EndUtterance();
}

void SphinxDecoder::StartUtterance() {
    // A new stream forgets the noise level of earlier sound.
    ps_start_stream(decoder_);
    ps_start_utt(decoder_);
}

void SphinxDecoder::Process(std::span<const std::int16_t> samples) {
    ps_process_raw(decoder_, samples.data(), samples.size(), FALSE, FALSE);
}

bool SphinxDecoder::InSpeech() const {
    return ps_get_in_speech(decoder_) != 0;
}

std::optional<Hypothesis> SphinxDecoder::EndUtterance() {
    ps_end_utt(decoder_);
    Hypothesis heard;
    long long score = 0;
    for (ps_seg_t* segment = ps_seg_iter(decoder_); segment != nullptr;
         segment = ps_seg_next(segment)) {
        int32 acoustic = 0;
        int32 language = 0;
        int32 backoff = 0;
        ps_seg_prob(segment, &acoustic, &language, &backoff);
        heard.utteranceScore += acoustic;
        const auto spelling = spellingOfEntry_.find(ps_seg_word(segment));
        if (spelling == spellingOfEntry_.end()) {
            continue;  // silence and fillers
        }
        int first = 0;
        int last = 0;
        ps_seg_frames(segment, &first, &last);
        if (!heard.text.empty()) {
            heard.text += ' ';
        }
        heard.text += spelling->second;
        heard.frames += last - first + 1;
        score += acoustic;
    }
    if (heard.text.empty() || heard.frames <= 0) {
        return std::nullopt;
    }
    heard.scorePerFrame = static_cast<double>(score) / heard.frames;
    return heard;
}

}  // namespace engine::speech
