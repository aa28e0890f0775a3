/*
 * Works out the letters and turns of a word and draws a wrong sound to set beside the right one.
 * Words are counted in decoded characters, not bytes, so accented letters count once.
 */
#include "src/games/top/TopRules.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/text/Utf8.h"

namespace tovik {

std::vector<std::string> WordCharacters(std::string_view word) {
    std::vector<std::string> characters;
    for (const char32_t character : engine::text::DecodeUtf8(word)) {
        characters.push_back(engine::text::EncodeUtf8(std::u32string_view(&character, 1)));
    }
    return characters;
}

std::size_t LetterTurns(std::size_t letterSounds, std::string_view word) {
    // The smaller count wins, so a turn's index fits both lists: three sounds for a two-character
    // word give two turns.
    return std::min(letterSounds, engine::text::DecodeUtf8(word).size());
}

SoundName DistractorSound(const std::vector<SoundName>& pool, SoundName correct,
                          engine::Random& random) {
    // Drawn from the others only: redrawing until a draw differs never ends on a pool that
    // holds nothing else.
    std::vector<SoundName> others;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(others),
                 [correct](SoundName sound) { return sound != correct; });
    // Reached with an empty pool or one that holds only the correct sound.
    if (others.empty()) {
        return SoundName::NO_SOUND;
    }
    return others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
}

}  // namespace tovik
