#include "engine/speech/SphinxDecoder.h"

#include <fe.h>
#include <fsg_model.h>
#include <pocketsphinx.h>

#include <filesystem>
#include <mutex>
#include <type_traits>

namespace engine::speech {
namespace {

constexpr const char* kSearch = "expected";
static_assert(std::is_same_v<mfcc_t, float>, "the detector's frames are held as floats");

// How many frames the detector hands over at a time.
constexpr std::size_t kDetectorFrames = 16;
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
        // The model's own front-end settings, as the decoder read them with the model.
        fe_t* speechDetector = fe_init_auto_r(ps_get_config(decoder));
        if (speechDetector == nullptr) {
            ps_free(decoder);
            error = "the speech model in " + kModelFolder.string() + " has no front end";
            return nullptr;
        }
        shared.reset(new SphinxDecoder(decoder, speechDetector));
    }
    return shared;
}

SphinxDecoder::SphinxDecoder(ps_decoder_t* decoder, fe_t* speechDetector)
    : decoder_(decoder), speechDetector_(speechDetector) {
    const auto width = static_cast<std::size_t>(fe_get_output_size(speechDetector_));
    features_.resize(kDetectorFrames * width);
    for (std::size_t row = 0; row < kDetectorFrames; ++row) {
        featureRows_.push_back(features_.data() + row * width);
    }
}

SphinxDecoder::~SphinxDecoder() {
    fe_free(speechDetector_);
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
    // Decoded whole, the recording is normalised by itself alone (the model's own cepstral
    // mean over the utterance, never a running mean carried over from earlier sound), and a new
    // stream forgets the noise level of earlier sound: the verdict is the same whatever was
    // heard before it.
    ps_start_stream(decoder_);
    ps_start_utt(decoder_);
    ps_process_raw(decoder_, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(decoder_);
    return DecodedPhrase();
}

void SphinxDecoder::StartListening() {
    fe_start_stream(speechDetector_);
    fe_start_utt(speechDetector_);
}

void SphinxDecoder::Listen(std::span<const std::int16_t> samples) {
    const std::int16_t* next = samples.data();
    std::size_t left = samples.size();
    while (left > 0) {
        const std::size_t before = left;
        auto frames = static_cast<int32>(kDetectorFrames);
        fe_process_frames(speechDetector_, &next, &left, featureRows_.data(), &frames, nullptr);
        if (left == before && frames == 0) {
            return;  // nothing more taken in: the front end refuses this sound
        }
    }
}

bool SphinxDecoder::InSpeech() const {
    return fe_get_vad_state(speechDetector_) != 0;
}

std::optional<Hypothesis> SphinxDecoder::DecodedPhrase() {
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
