#pragma once

#include <cstdint>
#include <span>

#include "src/enums/EnumText.h"

// Content assets and profile files store these numbers, and the names are shown and logged:
// never renumber or rename a value.

namespace tovik {

// Of a child profile, of a picture-book character and of an emotion picture.
// Profiles store it as its number.
enum class Gender : std::int32_t {
    Undefined = 0,
    Male = 1,
    Female = 2,
};

inline constexpr EnumEntry<Gender> kGenderNames[] = {
    {Gender::Undefined, "Undefined"},
    {Gender::Male, "Male"},
    {Gender::Female, "Female"},
};

constexpr std::span<const EnumEntry<Gender>> EnumEntries(Gender) {
    return kGenderNames;
}

// A profile's language as the platform's system-language number, the only two the
// app writes. The name selects the localization language and is what analytics receive.
enum class SystemLanguage : std::int32_t {
    English = 10,
    Spanish = 34,
};

inline constexpr EnumEntry<SystemLanguage> kSystemLanguageNames[] = {
    {SystemLanguage::English, "English"},
    {SystemLanguage::Spanish, "Spanish"},
};

constexpr std::span<const EnumEntry<SystemLanguage>> EnumEntries(SystemLanguage) {
    return kSystemLanguageNames;
}

}  // namespace tovik
