/*
 * Tests the profile form's rules without building a screen. ProfileFormValues holds the texts and
 * toggles as they stand in the controls; ProfileFormError judges them, CorrectBirthDate repairs
 * the date texts, ApplyFormValues copies them into a PlayerData and FormValuesOf reads them back.
 * The rules that depend on the date take the current month as an argument, so the expected ranges
 * are fixed.
 */
#include "src/menus/ProfileForm.h"

#include <gtest/gtest.h>

#include <string>

#include "src/profiles/PlayerData.h"

namespace tovik {
namespace {

// Sets the accepted range of the tables below: from 1896, which is 130 years earlier, up to this
// very month. May 2026 passes and June 2026 fails.
constexpr CalendarMonth kToday{2026, 5};

// Fills in the four texts and leaves the other controls at the defaults of ProfileFormValues.
ProfileFormValues Form(std::string name, std::string month, std::string year, std::string email) {
    ProfileFormValues values;
    values.name = std::move(name);
    values.month = std::move(month);
    values.year = std::move(year);
    values.email = std::move(email);
    return values;
}

TEST(ProfileFormTest, TheLastFailingCheckIsTheOneReported) {
    struct Case {
        ProfileFormValues values;
        std::string_view error;
    };
    // An empty error means that the form passes. A later check replaces the result of an earlier
    // one, in the order name, birth date, e-mail: an empty name with month 13 reports the birth
    // date. The birth date may be wholly empty but not half filled, a name of spaces passes, and
    // the e-mail needs both an at sign and a dot, so ".@" passes.
    const Case cases[] = {
        {Form("Ana", "3", "2020", ""), ""},
        {Form("   ", "", "", ""), ""},
        {Form("", "3", "2020", ""), "ERROR_NAME"},
        {Form("Ana", "3", "", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "", "2020", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "13", "2020", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "0", "2020", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "3", "abc", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "x", "2020", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "1", "2027", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "6", "2026", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "5", "2026", ""), ""},
        {Form("Ana", "1", "1895", ""), "ERROR_BIRTHDATE"},
        {Form("Ana", "1", "1896", ""), ""},
        {Form("Ana", " 3 ", " 2020", ""), ""},
        {Form("Ana", "", "", "ana@example"), "ERROR_EMAIL"},
        {Form("Ana", "", "", "ana.example"), "ERROR_EMAIL"},
        {Form("Ana", "", "", ".@"), ""},
        {Form("Ana", "", "", "ana@example.org"), ""},
        {Form("", "", "", "ana@example"), "ERROR_EMAIL"},
        {Form("", "13", "2020", ""), "ERROR_BIRTHDATE"},
        {Form("", "3", "", "bad"), "ERROR_EMAIL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileFormError(c.values, kToday), c.error)
            << "name '" << c.values.name << "' month '" << c.values.month << "' year '"
            << c.values.year << "' e-mail '" << c.values.email << "'";
    }
}

TEST(ProfileFormTest, TheBirthDateIsBroughtIntoAChildsRangeAndEmptyFieldsStayEmpty) {
    struct Case {
        BirthDateText typed;
        BirthDateText corrected;
    };
    // Text that is no number counts as too low: "abc" becomes 1896 as a year and 1 as a month. The
    // month is held against the corrected year: 9/2031 first becomes year 2026, whose last allowed
    // month is 5. Without a year, month 9 stays.
    const Case cases[] = {
        {{"", "1800"}, {"", "1896"}},     {{"", "18"}, {"", "1896"}},
        {{"", "abc"}, {"", "1896"}},      {{"", "2030"}, {"", "2026"}},
        {{"0", "2020"}, {"1", "2020"}},   {{"13", "2020"}, {"12", "2020"}},
        {{"9", "2026"}, {"5", "2026"}},   {{"9", "2031"}, {"5", "2026"}},
        {{"9", ""}, {"9", ""}},           {{"", ""}, {"", ""}},
        {{"abc", "2020"}, {"1", "2020"}},
    };
    for (const Case& c : cases) {
        const BirthDateText corrected = CorrectBirthDate(c.typed, kToday);
        EXPECT_EQ(corrected.month, c.corrected.month)
            << "month '" << c.typed.month << "' year '" << c.typed.year << "'";
        EXPECT_EQ(corrected.year, c.corrected.year)
            << "month '" << c.typed.month << "' year '" << c.typed.year << "'";
    }
}

// Ties the defaults of the two types together: a default changed in one has to change in the
// other.
TEST(ProfileFormTest, ANewProfileShowsTheFormsDefaults) {
    EXPECT_EQ(FormValuesOf(PlayerData{}), ProfileFormValues{});
}

TEST(ProfileFormTest, StoredFieldsFollowTheControls) {
    // Month "abc" would fail the form's check. ApplyFormValues does not check anything itself, so
    // validation has to come before it.
    ProfileFormValues values = Form(" Ana ", "abc", "2020", "ana@example.org");
    values.zipCode = "28001";
    values.girl = true;
    values.english = false;
    values.spanish = true;
    values.musicOn = false;
    values.musicOff = true;
    PlayerData player;
    player.SetAvatarPath("🦊");
    ApplyFormValues(values, player);
    EXPECT_EQ(player.Name(), " Ana ") << "typed exactly";
    EXPECT_EQ(player.BirthdayMonth(), 0) << "unparsable text is stored as 0";
    EXPECT_EQ(player.BirthdayYear(), 2020);
    EXPECT_EQ(player.ZipCode(), "28001");
    EXPECT_EQ(player.Email(), "ana@example.org");
    EXPECT_EQ(player.Gender(), Gender::Female);
    EXPECT_EQ(player.Language(), static_cast<int>(SystemLanguage::Spanish));
    EXPECT_FALSE(player.MusicOn());
    EXPECT_EQ(player.AvatarPath(), "🦊") << "the picture is the avatar picker's";

    // The girl toggle is still on from above, so both are on here, a state the function has to
    // settle by itself.
    values.boy = true;
    ApplyFormValues(values, player);
    EXPECT_EQ(player.Gender(), Gender::Male) << "the boy toggle wins";
    values.boy = values.girl = false;
    ApplyFormValues(values, player);
    EXPECT_EQ(player.Gender(), Gender::Undefined);
}

TEST(ProfileFormTest, ThePromptTogglesSetAudioAndText) {
    struct Case {
        bool audio, text, both;
        bool audioOn, textOn;
    };
    // The columns are the three toggles, then the two stored flags. "Both" is a toggle of its own
    // that sets both flags, and no toggle at all clears both.
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, false, true, false},
        {false, true, false, false, true},
        {false, false, true, true, true},
    };
    for (const Case& c : cases) {
        ProfileFormValues values = Form("Ana", "", "", "");
        values.promptAudio = c.audio;
        values.promptText = c.text;
        values.promptBoth = c.both;
        PlayerData player;
        ApplyFormValues(values, player);
        EXPECT_EQ(player.AudioOn(), c.audioOn) << c.audio << c.text << c.both;
        EXPECT_EQ(player.TextOn(), c.textOn) << c.audio << c.text << c.both;
        // Reading back has to turn two set flags into the "both" toggle, not into the audio and
        // text toggles together.
        EXPECT_EQ(FormValuesOf(player), values) << "shown again as chosen";
    }
}

}  // namespace
}  // namespace tovik
