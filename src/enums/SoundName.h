#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets name their sounds by these numbers: a value is never renumbered or reused.

namespace tovik {

// Every music track, sound effect and voice-over. MUSIC_, SFX_ and VO_ give the kind; the second
// word the area (GENERIC_ for sounds shared by several games). NO_SOUND stands for silence.
#define TOVIK_ENUM SoundName
#define TOVIK_ENUM_VALUES "src/enums/SoundName.def"
#include "src/enums/DefineEnum.inc"

}  // namespace tovik
