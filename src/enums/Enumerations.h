#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets and profile files store these numbers, and the names are shown and logged:
// never renumber or rename a value.

namespace tovik {

// Identifies each menu screen.
#define TOVIK_ENUM MenuType
#define TOVIK_ENUM_VALUES "src/enums/MenuType.def"
#include "src/enums/DefineEnum.inc"

// The emotions of the Faces game and its picture books.
#define TOVIK_ENUM Emotion
#define TOVIK_ENUM_VALUES "src/enums/Emotion.def"
#include "src/enums/DefineEnum.inc"

// What the Teeter game compares. Random comes first at -1, so a level left at its
// zero default compares quantities.
#define TOVIK_ENUM BalanceType
#define TOVIK_ENUM_VALUES "src/enums/BalanceType.def"
#include "src/enums/DefineEnum.inc"

// The sea creatures of the Sand game.
#define TOVIK_ENUM CreatureType
#define TOVIK_ENUM_VALUES "src/enums/CreatureType.def"
#include "src/enums/DefineEnum.inc"

// The kind of a sound catalogue entry; it decides the playback channel.
#define TOVIK_ENUM SoundType
#define TOVIK_ENUM_VALUES "src/enums/SoundType.def"
#include "src/enums/DefineEnum.inc"

// The age group a rhyme is written for and the group the Rhymes game is showing.
// Rhyme records refer to it as their own AgeGroup.
#define TOVIK_ENUM RhymeAgeGroup
#define TOVIK_ENUM_VALUES "src/enums/RhymeAgeGroup.def"
#include "src/enums/DefineEnum.inc"

// Rhyme endings of words. Nothing refers to them yet; they keep their numbers for
// the content that names them.
#define TOVIK_ENUM Rhyme
#define TOVIK_ENUM_VALUES "src/enums/Rhyme.def"
#include "src/enums/DefineEnum.inc"

// Word onsets; numbered for content, like Rhyme.
#define TOVIK_ENUM Alliteration
#define TOVIK_ENUM_VALUES "src/enums/Alliteration.def"
#include "src/enums/DefineEnum.inc"

}  // namespace tovik
