/*
 * Turns a number into its spoken sound by offsetting into the SoundName enumeration.
 */
#include "src/content/GameSounds.h"

namespace tovik::GameSounds {

SoundName GetSoundNameByNumber(int number) {
    constexpr int kSpokenNumberOffset = static_cast<int>(SoundName::VO_GENERIC_NUMBER_0);
    if (number >= 2 && number <= 20) {
        // 5 becomes VO_GENERIC_NUMBER_0 + 5, so these names must stay consecutive.
        return static_cast<SoundName>(number + kSpokenNumberOffset);
    }
    return SoundName::VO_GENERIC_NUMBER_1;
}

}  // namespace tovik::GameSounds
