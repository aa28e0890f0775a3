/*
 * Translates between a profile and the text and switches of the form, and judges what was typed.
 * FormValuesOf and ApplyFormValues are the two directions of that translation. ProfileFormError
 * rejects bad input by naming an error, while CorrectBirthDate pulls a birth date into range. The
 * functions keep no state and take today's month as an argument, so the same input gives the same
 * result.
 */
#include "src/menus/ProfileForm.h"

#include <algorithm>
#include <charconv>

#include "src/profiles/PlayerData.h"

namespace tovik {
namespace {

// Zero means "not given" and shows as an empty field; ParseFormNumber turns the empty field back
// into 0.
std::string NumberText(int value) {
    return value == 0 ? std::string() : std::to_string(value);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// from_chars skips no blanks and stops at the first character that doesn't fit, hence the trimming
// and the `stop == end` test: " 12 " gives 12, "12a" fails. In the failing case `value` may
// already hold 12, so callers must go by the result.
bool ParsesAsNumber(std::string_view text, int& value) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

bool IsChildBirthDate(std::string_view monthText, std::string_view yearText, CalendarMonth today) {
    int month = 0;
    int year = 0;
    if (!ParsesAsNumber(monthText, month) || !ParsesAsNumber(yearText, year)) {
        return false;
    }
    // The month counts only within today's year: with today in month 5, month 6 of this year is in
    // the future, month 12 of last year is not.
    const bool inFuture = year > today.year || (year == today.year && month > today.month);
    return month >= 1 && month <= 12 && year >= kEarliestBirthYear && !inFuture;
}

bool IsBirthDateError(const ProfileFormValues& values, CalendarMonth today) {
    // The birth date is optional as a whole, but a month without a year, or the reverse, is an
    // error.
    if (values.month.empty() && values.year.empty()) {
        return false;
    }
    return values.month.empty() || values.year.empty() ||
           !IsChildBirthDate(values.month, values.year, today);
}

bool IsEmailError(std::string_view email) {
    return !email.empty() &&
           (email.find('@') == std::string_view::npos || email.find('.') == std::string_view::npos);
}

}  // namespace

ProfileFormValues FormValuesOf(const PlayerData& player) {
    const bool spanish = player.Language() == static_cast<int>(SystemLanguage::Spanish);
    // Two flags become three exclusive prompt switches: audio and text both on sets only
    // `promptBoth`, and both off sets none of the three.
    return {
        .name = player.Name(),
        .month = NumberText(player.BirthdayMonth()),
        .year = NumberText(player.BirthdayYear()),
        .zipCode = player.ZipCode(),
        .email = player.Email(),
        .boy = player.Gender() == Gender::Male,
        .girl = player.Gender() == Gender::Female,
        .english = !spanish,
        .spanish = spanish,
        .musicOn = player.MusicOn(),
        .musicOff = !player.MusicOn(),
        .promptAudio = player.AudioOn() && !player.TextOn(),
        .promptText = player.TextOn() && !player.AudioOn(),
        .promptBoth = player.AudioOn() && player.TextOn(),
    };
}

void ApplyFormValues(const ProfileFormValues& values, PlayerData& player) {
    player.SetName(values.name);
    player.SetBirthdayMonth(ParseFormNumber(values.month));
    player.SetBirthdayYear(ParseFormNumber(values.year));
    player.SetZipCode(values.zipCode);
    player.SetEmail(values.email);
    // `boy` wins should both switches be on; neither gives Undefined.
    player.SetGender(values.boy ? Gender::Male : values.girl ? Gender::Female : Gender::Undefined);
    player.SetLanguage(
        static_cast<int>(values.spanish ? SystemLanguage::Spanish : SystemLanguage::English));
    player.SetMusicOn(values.musicOn);
    player.SetAudioOn(values.promptAudio || values.promptBoth);
    player.SetTextOn(values.promptText || values.promptBoth);
}

int ParseFormNumber(std::string_view text) {
    int value = 0;
    return ParsesAsNumber(text, value) ? value : 0;
}

std::string_view ProfileFormError(const ProfileFormValues& values, CalendarMonth today) {
    std::string_view error;
    if (values.name.empty()) {
        error = "ERROR_NAME";
    }
    if (IsBirthDateError(values, today)) {
        error = "ERROR_BIRTHDATE";
    }
    if (IsEmailError(values.email)) {
        error = "ERROR_EMAIL";
    }
    return error;
}

BirthDateText CorrectBirthDate(const BirthDateText& typed, CalendarMonth today) {
    // The year is settled first because the last allowed month depends on it. With today at
    // 5/2020, a typed 9/2031 becomes year 2020, then month 5. Text that is no number counts as 0
    // and so rises to the lower bound.
    const int year = std::clamp(ParseFormNumber(typed.year), kEarliestBirthYear, today.year);
    const int lastMonth = year == today.year ? today.month : 12;
    const int month = std::clamp(ParseFormNumber(typed.month), 1, lastMonth);
    // An empty year is clamped too, to kEarliestBirthYear, which merely allows all 12 months; the
    // field itself stays empty.
    return {
        .month = typed.month.empty() ? std::string() : std::to_string(month),
        .year = typed.year.empty() ? std::string() : std::to_string(year),
    };
}

}  // namespace tovik
