#include "engine/speech/SphinxDecoder.h"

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
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict",
                                       dictionary.c_str(), "-logfn", "/dev/null", nullptr);
        ps_decoder_t* decoder = config != nullptr ? ps_init(config) : nullptr;
        cmd_ln_free_r(config);  // the decoder keeps its own reference
        if (decoder == nullptr) {
            error = "the speech model in " + kModelFolder.string() + " did not load";
            return nullptr;
        }
        shared.reset(new SphinxDecoder(decoder));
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
    std::string alternatives;
    for (const auto& phrase : phrases) {
        std::string sequence;
        for (const SpokenWord& word : phrase) {
            std::string ways;
            for (const std::string& phones : word.pronunciations) {
                ways += (ways.empty() ? "" : " | ") + EntryFor(word.spelling, phones);
            }
            sequence += (sequence.empty() ? "(" : " (") + ways + ")";
        }
        if (!sequence.empty()) {
            alternatives += (alternatives.empty() ? "" : " | ") + ("(" + sequence + ")");
        }
    }
    if (alternatives.empty()) {
        error = "there is nothing to listen for";
        return false;
    }
    const std::string grammar =
        "#JSGF V1.0;\ngrammar expected;\npublic <expected> = " + alternatives + ";\n";
    if (ps_set_jsgf_string(decoder_, kSearch, grammar.c_str()) != 0 ||
        ps_set_search(decoder_, kSearch) != 0) {
        error =
            "the recognizer refused a grammar of " + std::to_string(phrases.size()) + " phrases";
        return false;
    }
    return true;
}

void SphinxDecoder::StartUtterance() {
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
        const auto spelling = spellingOfEntry_.find(ps_seg_word(segment));
        if (spelling == spellingOfEntry_.end()) {
            continue;  // silence and fillers
        }
        int first = 0;
        int last = 0;
        ps_seg_frames(segment, &first, &last);
        int32 acoustic = 0;
        int32 language = 0;
        int32 backoff = 0;
        ps_seg_prob(segment, &acoustic, &language, &backoff);
        heard.text += (heard.text.empty() ? "" : " ") + spelling->second;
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
