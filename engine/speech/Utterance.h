#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/speech/SphinxDecoder.h"

namespace engine::speech {

// When a phrase heard in one language counts. Measured with tools/recognition-rate.
struct Acceptance {
    // A phrase heard with a lower acoustic score per frame is too unlike every expected
    // phrase to count: noise, or another word.
    double minScorePerFrame;
    // When a different phrase wins among the rivals, the expected one still counts only if the
    // rival fits the same sound at most this much better per frame of the phrase.
    double rivalMargin;
};

// How a recognizer decides what it heard.
struct ListeningTuning {
    Acceptance english{.minScorePerFrame = -70, .rivalMargin = 10};
    // Spanish words are said in the English model's phones, which fit them less well: lower
    // scores, and the right word beaten more often by a near rival.
    Acceptance spanish{.minScorePerFrame = -90, .rivalMargin = 16};

    const Acceptance& For(std::string_view languageTag) const;
    // Listening with no speech at all for this long ends in an error.
    double noSpeechSeconds = 5;
    // Speech that goes on this long is decided on at once.
    double maxSpeechSeconds = 8;
};

// Error texts, the same on every recognizer of this kind.
inline constexpr const char* kNoMatchError = "no match";
inline constexpr const char* kNoSpeechError = "no speech";

// What became of an utterance.
struct Verdict {
    // The speaker fell silent after speaking, rather than the listening being cut short.
    bool endOfSpeech = false;
    // The phrase that fits best, whether or not it fits well enough.
    std::optional<Hypothesis> best;
    // What fits best among the expected phrases and their rivals together.
    std::optional<Hypothesis> amongRivals;
    bool accepted = false;
    // The phrase when accepted; else the error.
    std::string text;
};

// Whether `best` stands against what was heard among its rivals: the same phrase, or one
// that fits better by no more than `margin` per frame of `best`.
bool RivalsLeave(const Hypothesis& best, const std::optional<Hypothesis>& amongRivals,
                 double margin);

// One utterance on the decoder, on the caller's thread: from its start, the sound as it
// comes, until the speaker's silence, a time-out or Finish decides on it. A grammar always
// picks one of its phrases, so a phrase counts only when it fits well enough and when the same
// sound, heard among every phrase the speaker might have said instead, fits no rival clearly
// better.
class Utterance {
public:
    Utterance(SphinxDecoder& decoder, ListeningTuning tuning)
        : decoder_(decoder), tuning_(tuning) {}

    // False, with `error` set, when none of the phrases can be listened for. A phrase that is
    // heard must also win over `rivals`, the other phrases the speaker might have said.
    bool Begin(const std::vector<std::string>& phrases, const std::vector<std::string>& rivals,
               std::string_view languageTag, std::string& error);
    bool Listening() const { return listening_; }
    // The verdict once the utterance is over; nullopt while it goes on.
    std::optional<Verdict> Hear(std::span<const std::int16_t> samples);
    // Decides on what was heard so far.
    Verdict Finish();

private:
    Verdict Decide(bool endOfSpeech);

    SphinxDecoder& decoder_;
    ListeningTuning tuning_;
    std::vector<std::vector<SpokenWord>> expected_;
    std::vector<std::vector<SpokenWord>> expectedAndRivals_;
    std::vector<std::int16_t> heard_;
    Acceptance acceptance_{};
    bool listening_ = false;
    bool heardSpeech_ = false;
    std::size_t samplesHeard_ = 0;
    std::size_t speechStart_ = 0;
};

}  // namespace engine::speech
