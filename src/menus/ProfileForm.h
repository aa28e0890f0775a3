#pragma once

#include <string>
#include <string_view>

#include "src/profiles/CalendarMonth.h"

namespace tovik {

class PlayerData;

// What the profile form's controls hold, as text and switches, apart from any scene: the form
// reads its controls into this, checks it, and only then writes it into a profile.
struct ProfileFormValues {
    std::string name;
    std::string month;
    std::string year;
    std::string zipCode;
    std::string email;
    bool boy = false;
    bool girl = false;
    bool english = true;
    bool spanish = false;
    bool musicOn = true;
    bool musicOff = false;
    bool promptAudio = true;
    bool promptText = false;
    bool promptBoth = false;

    bool operator==(const ProfileFormValues&) const = default;
};

// The earliest birth year the form accepts or corrects to.
inline constexpr int kEarliestBirthYear = 1896;

// The form as it shows `player`.
ProfileFormValues FormValuesOf(const PlayerData& player);
// Writes every field the form owns; the avatar, the id and the scores are left alone.
void ApplyFormValues(const ProfileFormValues& values, PlayerData& player);

// A decimal integer, surrounding spaces allowed; 0 when the text is anything else.
int ParseFormNumber(std::string_view text);

// The term key of the form's error, empty when the form may be stored. The checks run name,
// birth date, e-mail, and a later failure replaces an earlier one. A birth date is either both
// fields empty or a month 1-12 of a year from kEarliestBirthYear up to `today`, not after it.
std::string_view ProfileFormError(const ProfileFormValues& values, CalendarMonth today);

// Brings typed birth-date text into the range a child's birth can have, leaving an empty field
// empty: the year into kEarliestBirthYear .. today's year, the month into 1 .. 12, or up to
// today's month in today's year.
struct BirthDateText {
    std::string month;
    std::string year;
};
BirthDateText CorrectBirthDate(const BirthDateText& typed, CalendarMonth today);

}  // namespace tovik
