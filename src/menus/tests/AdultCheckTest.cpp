/*
 * Checks the date rules behind the adult question: whether a typed birth date makes an adult, when
 * a leap-day birthday is reached, how typed months and days are corrected, and how a field's text
 * becomes a number. The current day is passed in as an argument, so the results do not depend on
 * the day of the run. The two tables name their rows, and the names serve both as test suffixes
 * and as failure output.
 */
#include "src/menus/AdultCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>

namespace tovik::adult_check {
namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

constexpr std::optional<int> kNone = std::nullopt;

struct DateCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits or underscores.
    const char* name;
    // Month, day and year in that order, each of which may be missing.
    TypedDate typed;
    year_month_day today;
    bool adult;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const DateCase& dateCase, std::ostream* out) {
    *out << dateCase.name;
}

class AdultDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(AdultDateTest, PassesOnlyFromTheAdultBirthdayOn) {
    EXPECT_EQ(IsAdult(GetParam().typed, GetParam().today), GetParam().adult);
}

// The limit is the eighteenth birthday: 15 June 2008 passes on 15 June 2026, 16 June 2008 does
// not. A birth date of 29 February 2008 passes on 1 March 2026, as 2026 has no such day.
INSTANTIATE_TEST_SUITE_P(
    Dates, AdultDateTest,
    ::testing::Values(
        DateCase{"OnTheBirthday", {6, 15, 2008}, 2026y / 6 / 15, true},
        DateCase{"BornADayLater", {6, 16, 2008}, 2026y / 6 / 15, false},
        DateCase{"BornADayEarlier", {6, 14, 2008}, 2026y / 6 / 15, true},
        DateCase{"BirthdayAcrossTheNewYear", {1, 1, 2008}, 2025y / 12 / 31, false},
        DateCase{"LeapDayBeforeMarch", {2, 29, 2008}, 2026y / 2 / 28, false},
        DateCase{"LeapDayOnTheFirstOfMarch", {2, 29, 2008}, 2026y / 3 / 1, true},
        DateCase{"FirstOfMarchStillToCome", {3, 1, 2008}, 2026y / 2 / 28, false},
        DateCase{"FutureDate", {1, 1, 2027}, 2026y / 12 / 23, false},
        DateCase{"ThisYear", {1, 1, 2026}, 2026y / 12 / 23, false},
        DateCase{"MonthThirteen", {13, 1, 1990}, 2026y / 12 / 23, false},
        DateCase{"MonthZero", {0, 1, 1990}, 2026y / 12 / 23, false},
        DateCase{"ThirtiethOfFebruary", {2, 30, 1990}, 2026y / 12 / 23, false},
        DateCase{"DayZero", {1, 0, 1990}, 2026y / 12 / 23, false},
        DateCase{"YearDidNotParse", {1, 1, kNone}, 2026y / 12 / 23, false},
        DateCase{"EmptyDay", {1, kNone, 1990}, 2026y / 12 / 23, false},
        DateCase{"EarliestYear", {1, 1, kEarliestBirthYear}, 2026y / 12 / 23, true},
        DateCase{"BeforeTheEarliestYear", {12, 31, kEarliestBirthYear - 1}, 2026y / 12 / 23, false},
        DateCase{"FarFutureYear", {1, 1, 3000}, 2026y / 12 / 23, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Four years on, 2024 has a 29 February and the birthday is that day; one year on, 2021 has none
// and it moves to 1 March.
TEST(HasTurnedTest, ALeapDayBirthdayFallsOnTheLeapDayWhenThereIsOne) {
    EXPECT_FALSE(HasTurned(2020y / 2 / 29, 4, 2024y / 2 / 28));
    EXPECT_TRUE(HasTurned(2020y / 2 / 29, 4, 2024y / 2 / 29));
    EXPECT_FALSE(HasTurned(2020y / 2 / 29, 1, 2021y / 2 / 28));
    EXPECT_TRUE(HasTurned(2020y / 2 / 29, 1, 2021y / 3 / 1));
}

struct CorrectionCase {
    const char* name;
    TypedDate typed;
    TypedDate corrected;
};

void PrintTo(const CorrectionCase& correctionCase, std::ostream* out) {
    *out << correctionCase.name;
}

class CorrectionTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(CorrectionTest, HoldsMonthAndDayToTheCalendarAndLeavesTheYear) {
    EXPECT_EQ(Corrected(GetParam().typed), GetParam().corrected);
}

// The day's ceiling depends on what is filled in: 31 February becomes 28 in 2023, 29 in 2024, and
// 29 while the year is empty. Without a month the ceiling is 31, so 40 becomes 31.
INSTANTIATE_TEST_SUITE_P(
    Fields, CorrectionTest,
    ::testing::Values(CorrectionCase{"MonthThirteen", {13, 1, 1990}, {12, 1, 1990}},
                      CorrectionCase{"ZeroesRiseToOne", {0, 0, 1990}, {1, 1, 1990}},
                      CorrectionCase{"FebruaryOfACommonYear", {2, 31, 2023}, {2, 28, 2023}},
                      CorrectionCase{"FebruaryOfALeapYear", {2, 31, 2024}, {2, 29, 2024}},
                      CorrectionCase{"FebruaryBeforeTheYear", {2, 31, kNone}, {2, 29, kNone}},
                      CorrectionCase{"April", {4, 31, 2000}, {4, 30, 2000}},
                      CorrectionCase{"DayBeforeTheMonth", {kNone, 40, kNone}, {kNone, 31, kNone}},
                      CorrectionCase{"ImplausibleYearsStay", {2, 31, 3000}, {2, 28, 3000}},
                      CorrectionCase{
                          "EmptyStaysEmpty", {kNone, kNone, kNone}, {kNone, kNone, kNone}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseFieldTest, ReadsPlainDigitsOnly) {
    EXPECT_EQ(ParseField("12"), 12);
    EXPECT_EQ(ParseField("007"), 7);
    // One unfit character voids the whole field, and a number too large for an int gives no value
    // rather than a wrapped one.
    for (const char* text : {"", "-1", "+1", " 1", "1a", "99999999999"}) {
        EXPECT_EQ(ParseField(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace tovik::adult_check
