#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets and profile files store these numbers, and the names are shown and logged:
// never renumber or rename a value.

namespace tovik {

// Of a child profile, of a picture-book character and of an emotion picture.
// Profiles store it as its number.
#define TOVIK_ENUM Gender
#define TOVIK_ENUM_VALUES "src/enums/Gender.def"
#include "src/enums/DefineEnum.inc"

// A profile's language as the platform's system-language number, the only two the
// app writes. The name selects the localization language and is what analytics receive.
#define TOVIK_ENUM SystemLanguage
#define TOVIK_ENUM_VALUES "src/enums/SystemLanguage.def"
#include "src/enums/DefineEnum.inc"

}  // namespace tovik
