#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tovik-content/MonoClip.h"

struct ps_decoder_s;

namespace tovik::voice_intelligibility {

// pocketsphinx's US English model listening for one phrase out of a fixed list, the way a
// child's answer is checked: it always picks the closest phrase of the list.
class WordRecognizer {
public:
    // Null, with `error` set, when the model does not load.
    static std::unique_ptr<WordRecognizer> Open(const std::string& modelDir, std::string& error);
    ~WordRecognizer();
    WordRecognizer(const WordRecognizer&) = delete;
    WordRecognizer& operator=(const WordRecognizer&) = delete;

    // Whether every word of the phrase is in the model's pronouncing dictionary.
    bool Knows(const std::string& phrase) const;

    // Listens for these phrases from now on; false, with `error` set, when the grammar is
    // refused.
    bool ListenFor(const std::set<std::string>& phrases, std::string& error);

    // The phrase heard in the clip, empty when nothing was.
    std::string Recognise(const content::MonoClip& clip);

    // The model's sample rate.
    static constexpr int kSampleRate = 16000;

private:
    explicit WordRecognizer(ps_decoder_s* decoder) : decoder_(decoder) {}

    ps_decoder_s* decoder_;
};

}  // namespace tovik::voice_intelligibility
