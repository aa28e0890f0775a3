// How well does the speech recognizer hear the game vocabulary? Every word of the greeting,
// the numbers 0 to 20, the letter names and the vocabulary, spoken by the voice the content is
// made with, is listened for the way a speaking step does: among four other words of its group
// (three draws). The same sound against five other words, and silence and room noise against
// such grammars, must give no result at all. Each figure is printed for several score
// thresholds, the recognizer's own marked; the decode time per one-word clip last.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/tovik-content/voice/SpokenText.h"
#include "engine/services/SpeechRecognizer.h"
#include "engine/speech/Pronouncer.h"
#include "tools/recognition-rate/GameVocabulary.h"
#include "tools/recognition-rate/NonSpeech.h"
#include "tools/recognition-rate/Trials.h"

namespace {

using namespace tovik::recognition_rate;

constexpr int kDraws = 3;
constexpr std::size_t kDistractors = 4;
constexpr int kGrammarsPerNoise = 10;
// Of the vocabulary words, a fixed draw: enough for the figures, quick enough to run often.
constexpr std::size_t kWordsMeasured = 150;
constexpr double kNone = std::numeric_limits<double>::infinity();

// A way of rejecting: the lowest score per frame, and the most a rival may fit better.
struct Rejection {
    double threshold;
    double rivalMargin;
};
// The threshold alone, the rivals alone, and both together, around the settings in use.
const std::vector<Rejection> kRejections = [] {
    std::vector<Rejection> rejections;
    for (const double threshold : {-kNone, -70.0, -90.0}) {
        for (const double margin : {kNone, 16.0, 12.0, 10.0, 6.0, 3.0, -kNone}) {
            rejections.push_back({threshold, margin});
        }
    }
    return rejections;
}();

struct Tally {
    int hits = 0;
    int trials = 0;
};

// Per way of rejecting: right words heard, other words taken for one, noise taken for a word.
struct Figures {
    std::map<std::string, std::vector<Tally>> rightByGroup;
    std::vector<Tally> right = std::vector<Tally>(std::size(kRejections));
    std::vector<Tally> otherWords = std::vector<Tally>(std::size(kRejections));
    std::vector<Tally> noise = std::vector<Tally>(std::size(kRejections));
    std::vector<double> milliseconds;
};

void Count(std::vector<Tally>& tallies, const Trial& trial, const std::string* wanted) {
    for (std::size_t t = 0; t < std::size(kRejections); ++t) {
        const bool accepted =
            trial.AcceptedAt(kRejections[t].threshold, kRejections[t].rivalMargin);
        tallies[t].hits += accepted && (wanted == nullptr || trial.verdict.best->text == *wanted);
        ++tallies[t].trials;
    }
}

std::vector<std::string> Others(const std::vector<std::string>& group, const std::string& word,
                                std::size_t count, std::mt19937& draws) {
    std::vector<std::string> others;
    std::ranges::copy_if(group, std::back_inserter(others),
                         [&](const std::string& other) { return other != word; });
    std::ranges::shuffle(others, draws);
    others.resize(std::min(count, others.size()));
    return others;
}

std::string Percent(const Tally& tally) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1)
         << (tally.trials > 0 ? 100.0 * tally.hits / tally.trials : 0.0) << "% (" << tally.hits
         << "/" << tally.trials << ")";
    return text.str();
}

void Print(const std::string& language, const std::string& tag, const Figures& figures) {
    std::cout << "\n" << language << "\nthreshold | rival margin";
    for (const auto& [group, tallies] : figures.rightByGroup) {
        std::cout << " | " << group;
    }
    std::cout << " | all right | other words taken | noise taken\n";
    const engine::speech::Acceptance used = engine::speech::ListeningTuning{}.For(tag);
    for (std::size_t t = 0; t < std::size(kRejections); ++t) {
        const Rejection& rejection = kRejections[t];
        const bool isUsed = rejection.threshold == used.minScorePerFrame &&
                            rejection.rivalMargin == used.rivalMargin;
        std::cout << rejection.threshold << " | " << rejection.rivalMargin
                  << (isUsed ? " (used)" : "");
        for (const auto& [group, tallies] : figures.rightByGroup) {
            std::cout << " | " << Percent(tallies[t]);
        }
        std::cout << " | " << Percent(figures.right[t]) << " | " << Percent(figures.otherWords[t])
                  << " | " << Percent(figures.noise[t]) << "\n";
    }
    std::vector<double> times = figures.milliseconds;
    std::ranges::sort(times);
    if (!times.empty()) {
        std::cout << "decode per one-word clip: median " << times[times.size() / 2] << " ms, max "
                  << times.back() << " ms over " << times.size() << " clips\n";
    }
}

// One trial of the run and what it counts towards.
struct Counted {
    enum class Kind { Right, OtherWord, Noise } kind;
    std::string group;
    std::string wanted;
    Trial trial;
};

Figures FiguresOf(const std::vector<Counted>& trials) {
    Figures figures;
    for (const Counted& counted : trials) {
        switch (counted.kind) {
            case Counted::Kind::Right: {
                auto& group = figures.rightByGroup[counted.group];
                group.resize(std::size(kRejections));
                Count(group, counted.trial, &counted.wanted);
                Count(figures.right, counted.trial, &counted.wanted);
                figures.milliseconds.push_back(counted.trial.milliseconds);
                break;
            }
            case Counted::Kind::OtherWord:
                Count(figures.otherWords, counted.trial, nullptr);
                break;
            case Counted::Kind::Noise:
                Count(figures.noise, counted.trial, nullptr);
                break;
        }
    }
    return figures;
}

bool Measure(engine::speech::SphinxDecoder& decoder, tovik::content::SpokenText& voice,
             const std::string& language, const std::string& tag) {
    std::mt19937 draws(21);
    const engine::speech::Pronouncer pronouncer(decoder);
    std::vector<WordGroup> groups = GameVocabulary(TOVIK_CONTENT_DIR, language);
    // The app listens against everything it asks for, as its vocabulary.
    std::vector<std::string> rivals;
    for (WordGroup& group : groups) {
        const std::size_t before = group.words.size();
        std::erase_if(group.words,
                      [&](const std::string& word) { return !pronouncer.Phrase(word, tag); });
        std::cout << language << " " << group.name << ": " << group.words.size() << " words ("
                  << before - group.words.size() << " without a pronunciation)\n";
        rivals.insert(rivals.end(), group.words.begin(), group.words.end());
    }
    std::vector<Counted> trials;
    for (const WordGroup& group : groups) {
        std::vector<std::string> measured = group.words;
        if (measured.size() > kWordsMeasured) {
            std::ranges::shuffle(measured, draws);
            measured.resize(kWordsMeasured);
        }
        for (const std::string& word : measured) {
            std::string error;
            const auto sound = voice.Speak(word, language, error);
            if (!sound) {
                std::cerr << "recognition-rate: " << error << "\n";
                return false;
            }
            for (int draw = 0; draw < (group.words.size() > 1 ? kDraws : 1); ++draw) {
                std::vector<std::string> step = Others(group.words, word, kDistractors, draws);
                const std::vector<std::string> outside =
                    Others(group.words, word, kDistractors + 1, draws);
                step.push_back(word);
                trials.push_back({Counted::Kind::Right, group.name, word,
                                  Listen(decoder, step, rivals, tag, *sound)});
                if (!outside.empty()) {
                    trials.push_back({Counted::Kind::OtherWord, group.name, word,
                                      Listen(decoder, outside, rivals, tag, *sound)});
                }
            }
        }
    }
    for (const NamedSound& noise : NonSpeech()) {
        for (int grammar = 0; grammar < kGrammarsPerNoise; ++grammar) {
            trials.push_back({Counted::Kind::Noise, "", "",
                              Listen(decoder, Others(rivals, "", kDistractors + 1, draws), rivals,
                                     tag, noise.sound)});
        }
    }
    Print(language, tag, FiguresOf(trials));
    return true;
}

}  // namespace

// With "English" or "Spanish", measures that language alone (two can run side by side).
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    if (!only.empty() && only != "English" && only != "Spanish") {
        std::cerr << "usage: recognition-rate [English|Spanish]\n";
        return 2;
    }
    std::string error;
    const auto decoder = engine::speech::SphinxDecoder::Shared(error);
    if (!decoder) {
        std::cerr << "recognition-rate: " << error << "\n";
        return 1;
    }
    tovik::content::SpokenText voice;
    const bool measured =
        (only == "Spanish" ||
         Measure(*decoder, voice, "English", std::string(engine::services::kEnglishLanguageTag))) &&
        (only == "English" ||
         Measure(*decoder, voice, "Spanish", std::string(engine::services::kSpanishLanguageTag)));
    return measured ? 0 : 1;
}
