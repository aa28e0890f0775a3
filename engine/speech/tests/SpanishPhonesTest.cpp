#include "engine/speech/SpanishPhones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/speech/Pronouncer.h"

namespace engine::speech {
namespace {

// espeak-ng's IPA of Spanish words, in the en-us model's phones.
TEST(SpanishPhonesTest, EachSpanishSoundBecomesItsClosestEnglishPhone) {
    const struct {
        const char* ipa;
        const char* phones;
    } cases[] = {
        {"ˈola", "OW L AA"},                                         // hola
        {"θˈeɾo", "TH EY R OW"},                                     // cero, Spain
        {"sˈeɾo", "S EY R OW"},                                      // cero, Latin America
        {"nwˈeβe", "N W EY B EY"},                                   // nueve: w and soft b
        {"sjˈete", "S Y EY T EY"},                                   // siete: j
        {"ˈotʃo", "OW CH OW"},                                       // ocho: tʃ is one sound
        {"sˈeɪs", "S EY S"},                                         // seis: a diphthong
        {"bˈeɪnte", "B EY N T EY"},                                  // veinte
        {"nˈiɲo", "N IY N Y OW"},                                    // niño
        {"xˈota", "HH OW T AA"},                                     // jota
        {"ˈɛfe", "EH F EY"},                                         // efe
        {"kwˈatɾo", "K W AA T R OW"},                                // cuatro
        {"pˈero", "P EY R OW"},                                      // perro
        {"ɡˈato", "G AA T OW"},                                      // gato
        {"θˈeɾðo ˌoɾmiɣˈeɾo", "TH EY R DH OW OW R M IY G EY R OW"},  // two words
        {"ʎˈama ʝˈo", "Y AA M AA Y OW"},
        {"mˈaŋgo", "M AA NG G OW"},
        {"aʊtˈo", "AW T OW"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnUsPhonesOfSpanishIpa(c.ipa), std::optional<std::string>(c.phones)) << c.ipa;
    }
}

TEST(SpanishPhonesTest, ASymbolOutsideTheTableGivesNoPronunciation) {
    for (const char* ipa : {"ʃˈa", "ˈola?", "ʒ"}) {
        EXPECT_EQ(EnUsPhonesOfSpanishIpa(ipa), std::nullopt) << ipa;
    }
}

// Through espeak-ng itself: Spain's pronunciation first, then Latin America's where it differs.
TEST(SpanishPhonesTest, SpanishWordsGetTheirPronunciationsFromEspeak) {
    const struct {
        const char* word;
        std::vector<std::string> pronunciations;
    } cases[] = {
        {"hola", {"OW L AA"}},
        {"cero", {"TH EY R OW", "S EY R OW"}},
        {"diez", {"D Y EY TH", "D Y EY S"}},
        {"b", {"B EY"}},
        {"mamá", {"M AA M AA"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpanishPronunciations(c.word), c.pronunciations) << c.word;
    }
}

TEST(SpanishPhonesTest, APhraseIsSplitIntoLowerCaseWords) {
    EXPECT_EQ(WordsOf("Ice  Cream!"), (std::vector<std::string>{"ice", "cream"}));
    EXPECT_EQ(WordsOf("don't, Niño"), (std::vector<std::string>{"don't", "niño"}));
    EXPECT_EQ(WordsOf(" ... "), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine::speech
