/*
 * Works out which rounds of a level give a block and which picture each option shows, keeping no
 * state between calls and drawing only on the caller's random source.
 */
#include "src/games/blocks/BlockRules.h"

#include <algorithm>

namespace tovik {

bool RoundMakesBlock(int round) {
    constexpr int kLastOddRound = 5;
    return round >= 1 && (round <= kLastOddRound ? round % 2 == 1 : round % 2 == 0);
}

// Ten pictures make six blocks, from rounds 1, 3, 5, 6, 8 and 10; zero or fewer make none.
int BlocksForPictures(int pictures) {
    int blocks = 0;
    for (int round = 1; round <= pictures; ++round) {
        blocks += RoundMakesBlock(round) ? 1 : 0;
    }
    return blocks;
}

std::vector<std::optional<std::size_t>> AssignOptions(const std::vector<SoundName>& pictures,
                                                      std::size_t target, std::size_t targetOption,
                                                      std::size_t optionCount,
                                                      engine::Random& random) {
    std::vector<std::optional<std::size_t>> assigned(optionCount);
    // A target or an option out of range gives a list of the full length with every entry empty.
    if (target >= pictures.size() || targetOption >= optionCount) {
        return assigned;
    }
    assigned[targetOption] = target;
    // Holds sounds, not indices, since two pictures with the same sound count as the same word.
    std::vector<SoundName> shown{pictures[target]};
    for (std::size_t option = 0; option < optionCount; ++option) {
        if (option == targetOption) {
            continue;
        }
        // Drawing again until an unshown word comes up picks uniformly among the unshown
        // entries; choosing among them directly does the same and cannot run forever.
        std::vector<std::size_t> unshown;
        for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
            if (std::find(shown.begin(), shown.end(), pictures[picture]) == shown.end()) {
                unshown.push_back(picture);
            }
        }
        if (unshown.empty()) {
            continue;
        }
        const std::size_t pick =
            unshown[static_cast<std::size_t>(random.Range(0, static_cast<int>(unshown.size())))];
        assigned[option] = pick;
        shown.push_back(pictures[pick]);
    }
    return assigned;
}

}  // namespace tovik
