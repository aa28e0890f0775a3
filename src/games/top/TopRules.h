#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "src/enums/SoundName.h"

namespace engine {
class Random;
}

namespace tovik {

// The characters of a word, each as its own text: "niño" has four, though "ñ" takes two bytes.
std::vector<std::string> WordCharacters(std::string_view word);

// How many letters of a word get a turn: no more than the word has characters, nor than its
// record has letter sounds.
std::size_t LetterTurns(std::size_t letterSounds, std::string_view word);

// What a wrong creature says: any sound of the pool but the right one, each alike likely;
// NO_SOUND when the pool has no other.
SoundName DistractorSound(const std::vector<SoundName>& pool, SoundName correct,
                          engine::Random& random);

}  // namespace tovik
