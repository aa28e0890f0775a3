#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets and profile files store these numbers, and the names are shown and logged:
// never renumber or rename a value.

namespace tovik {

// The measured skills. A profile stores each score record's skill as its number.
#define TOVIK_ENUM GameSkill
#define TOVIK_ENUM_VALUES "src/enums/GameSkill.def"
#include "src/enums/DefineEnum.inc"

// The learning areas under which the main menu groups the games.
#define TOVIK_ENUM GameGroup
#define TOVIK_ENUM_VALUES "src/enums/GameGroup.def"
#include "src/enums/DefineEnum.inc"

// The learning targets a game serves.
#define TOVIK_ENUM GameTarget
#define TOVIK_ENUM_VALUES "src/enums/GameTarget.def"
#include "src/enums/DefineEnum.inc"

// The category by which the level-select menu groups levels.
#define TOVIK_ENUM LevelCategory
#define TOVIK_ENUM_VALUES "src/enums/LevelCategory.def"
#include "src/enums/DefineEnum.inc"

}  // namespace tovik
