/*
 * Follows one utterance from its first sound to a verdict. Begin prepares the phrases and resets
 * the state, each Hear stores the new samples and watches for the end of speech, and Decide then
 * decodes the stored recording, first against the expected phrases and, if one fits, against them
 * and their rivals together. Time is counted in samples heard, not by a clock.
 */
#include "engine/speech/Utterance.h"

#include <utility>

#include "engine/services/SpeechRecognizer.h"
#include "engine/speech/Pronouncer.h"

namespace engine::speech {
namespace {

double Seconds(std::size_t samples) {
    return static_cast<double>(samples) / SphinxDecoder::kSampleRate;
}

}  // namespace

const Acceptance& ListeningTuning::For(std::string_view languageTag) const {
    return languageTag == services::kSpanishLanguageTag ? spanish : english;
}

// Both scores cover the same whole recording, so they can be subtracted. With a margin of 10 and a
// best phrase of 50 frames, a rival may score up to 500 higher and the phrase still stands.
bool RivalsLeave(const Hypothesis& best, const std::optional<Hypothesis>& amongRivals,
                 double margin) {
    return !amongRivals || amongRivals->text == best.text ||
           amongRivals->utteranceScore - best.utteranceScore <= margin * best.frames;
}

bool Utterance::Begin(const std::vector<std::string>& phrases,
                      const std::vector<std::string>& rivals, std::string_view languageTag,
                      std::string& error) {
    listening_ = false;
    const Pronouncer pronouncer(decoder_);
    pronouncer.Prepare(phrases, languageTag);
    pronouncer.Prepare(rivals, languageTag);
    const auto pronounced = [&](const std::vector<std::string>& texts) {
        std::vector<std::vector<SpokenWord>> spoken;
        for (const std::string& text : texts) {
            if (auto words = pronouncer.Phrase(text, languageTag)) {
                spoken.push_back(std::move(*words));
            }
        }
        return spoken;
    };
    acceptance_ = tuning_.For(languageTag);
    expected_ = pronounced(phrases);
    // BestOf sets this grammar again when it decodes; setting it here tells before any listening
    // whether there is a phrase to hear.
    if (!decoder_.ListenFor(expected_, error)) {
        return false;
    }
    expectedAndRivals_.clear();
    if (!rivals.empty()) {
        // The expected phrases join their rivals, so that an expected one can win this decoding as
        // well.
        expectedAndRivals_ = pronounced(rivals);
        expectedAndRivals_.insert(expectedAndRivals_.end(), expected_.begin(), expected_.end());
    }
    heard_.clear();
    decoder_.StartListening();
    listening_ = true;
    heardSpeech_ = false;
    samplesHeard_ = 0;
    return true;
}

std::optional<Verdict> Utterance::Hear(std::span<const std::int16_t> samples) {
    if (!listening_) {
        return std::nullopt;
    }
    decoder_.Listen(samples);
    heard_.insert(heard_.end(), samples.begin(), samples.end());
    samplesHeard_ += samples.size();
    const bool inSpeech = decoder_.InSpeech();
    if (inSpeech && !heardSpeech_) {
        heardSpeech_ = true;
        speechStart_ = samplesHeard_;
    }
    // Checked before the time limits, so speech that ends in the very call that reaches a limit
    // still counts as ended.
    if (heardSpeech_ && !inSpeech) {
        return Decide(true);
    }
    if (heardSpeech_ ? Seconds(samplesHeard_ - speechStart_) >= tuning_.maxSpeechSeconds
                     : Seconds(samplesHeard_) >= tuning_.noSpeechSeconds) {
        return Decide(false);
    }
    return std::nullopt;
}

Verdict Utterance::Finish() {
    return Decide(false);
}

Verdict Utterance::Decide(bool endOfSpeech) {
    listening_ = false;
    // Listening only told when the speech ended: what it was is decided on the whole utterance
    // at once, normalised by itself alone, so that it never depends on what was heard before.
    Verdict verdict{endOfSpeech, std::nullopt, std::nullopt, false, kNoMatchError};
    if (!heardSpeech_) {
        verdict.text = kNoSpeechError;
        return verdict;
    }
    verdict.best = decoder_.BestOf(expected_, heard_);
    // A phrase of 40 frames scoring -3200 has -80 per frame: too low for English at -70, enough
    // for Spanish at -90.
    if (!verdict.best || verdict.best->scorePerFrame < acceptance_.minScorePerFrame) {
        return verdict;
    }
    if (!expectedAndRivals_.empty()) {
        verdict.amongRivals = decoder_.BestOf(expectedAndRivals_, heard_);
        if (!RivalsLeave(*verdict.best, verdict.amongRivals, acceptance_.rivalMargin)) {
            return verdict;
        }
    }
    verdict.accepted = true;
    verdict.text = verdict.best->text;
    return verdict;
}

}  // namespace engine::speech
