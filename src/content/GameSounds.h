#pragma once

#include "src/enums/SoundName.h"

namespace tovik::GameSounds {

// The spoken number for 2 to 20; every other number, 0 and 1 included, says "one".
SoundName GetSoundNameByNumber(int number);

}  // namespace tovik::GameSounds
