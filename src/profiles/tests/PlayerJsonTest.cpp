/*
 * Checks how profiles and the current index turn into JSON text and back. An empty string returned
 * by ApplyJsonText means success, so the tests compare it with "" before looking at fields.
 * Accepted texts are checked for what was stored and for the notes about anything adjusted, and
 * rejected ones for leaving the target as it was. Exact text comparisons also pin key order and
 * number format, on which byte-for-byte rewriting depends.
 */
#include "src/profiles/PlayerJson.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "src/profiles/JsonValues.h"
#include "src/profiles/UsersJson.h"

namespace tovik {
namespace {

// Keys stand in the order they are written, without spaces, since the same text serves as input
// and as expected output.
constexpr const char* kExampleText =
    R"({"_uniqueId":"3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b13","_name":"Ana",)"
    R"("_avatarPath":"Tovik/Avatars/owl","_gender":2,"_birthdayMonth":3,"_birthdayYear":2016,)"
    R"("_zipCode":"","_email":"","_language":34,"_musicOn":true,"_audioOn":true,"_textOn":false,)"
    R"("_reports":[{"Score":3,"MaxScore":3,"Attempts":2,"Correct":2,"StepSize":2,)"
    R"("LastUpdated":412.5,"Skill":4}],"_levelCompleted":["NumbersLevel1"]})";

TEST(PlayerJsonTest, TheStoredTextReadsAndIsWrittenBackByteForByte) {
    PlayerData player;
    ASSERT_EQ(ApplyJsonText(kExampleText, player), "");
    EXPECT_EQ(player.UniqueId(), "3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b13");
    EXPECT_EQ(player.Name(), "Ana");
    EXPECT_EQ(player.Gender(), Gender::Female);
    EXPECT_EQ(player.Language(), 34);
    EXPECT_EQ(player.BirthdayYear(), 2016);
    EXPECT_EQ(player.GetScore(GameSkill::IdentifyingNumberShapes), 3);
    EXPECT_EQ(player.Reports().front().LastUpdated, 412.5f);
    EXPECT_EQ(player.CompletedLevels(), std::vector<std::string>{"NumbersLevel1"});
    // Reading back single fields would miss a key that is dropped or reordered; comparing the
    // whole text does not.
    EXPECT_EQ(ToJsonText(player), kExampleText);
}

TEST(PlayerJsonTest, ANewProfileWritesEveryKeyWithNeverSetTextsEmpty) {
    // Pins the defaults too: language 10, music and audio on, text off.
    EXPECT_EQ(ToJsonText(PlayerData()),
              R"({"_uniqueId":"","_name":"","_avatarPath":"","_gender":0,"_birthdayMonth":0,)"
              R"("_birthdayYear":0,"_zipCode":"","_email":"","_language":10,"_musicOn":true,)"
              R"("_audioOn":true,"_textOn":false,"_reports":[],"_levelCompleted":[]})");
}

TEST(PlayerJsonTest, AbsentKeysKeepTheFieldAndUnknownKeysAreIgnored) {
    PlayerData player;
    // Text is off in a new profile, so turning it on first tells a kept field from one reset to
    // its default.
    player.SetTextOn(true);
    player.SetName("Old");
    // Has unknown keys at both levels, `_favourite` with nested values and `Bonus` inside a
    // report, and a level listed twice that must be stored once.
    const char* olderFile =
        R"({"_name":"Luis","_favourite":{"deep":[1,2]},)"
        R"("_reports":[{"Score":7,"Skill":13,"Bonus":1}],"_levelCompleted":["a","b","a"]})";
    ASSERT_EQ(ApplyJsonText(olderFile, player), "");
    EXPECT_EQ(player.Name(), "Luis");
    EXPECT_TRUE(player.TextOn()) << "a file written before the key existed keeps the field";
    EXPECT_TRUE(player.MusicOn());
    ASSERT_EQ(player.Reports().size(), 1u);
    // Fields the report's text leaves out must equal those of a default Report.
    EXPECT_EQ(player.Reports().front(), (Report{.Score = 7, .Skill = GameSkill::Rhyming}));
    EXPECT_EQ(player.CompletedLevels(), (std::vector<std::string>{"a", "b"}));
}

TEST(PlayerJsonTest, AnyKeyOfTheWrongTypeRejectsTheWholeText) {
    // Covers the limits of each type: 2147483648 is one above the largest 32-bit integer, 10.0 is
    // refused although whole, and 1e39 exceeds the largest float, about 3.4e38. Indexes in the
    // failures count from zero, so the 3 after one valid report is `_reports[1]`.
    const struct {
        const char* text;
        const char* failure;
    } cases[] = {
        {R"({"_name":)", "JSON text does not parse"},
        {R"({"_name":"Ana"} {})", "JSON text does not parse"},
        {R"(["_name","Ana"])", "JSON text is not an object"},
        {R"({"_name":"Ana","_uniqueId":null})", "JSON _uniqueId is not a string"},
        {R"({"_gender":"Female"})", "JSON _gender is not a 32-bit integer"},
        {R"({"_birthdayYear":2147483648})", "JSON _birthdayYear is not a 32-bit integer"},
        {R"({"_language":10.0})", "JSON _language is not a 32-bit integer"},
        {R"({"_musicOn":1})", "JSON _musicOn is not true or false"},
        {R"({"_reports":{"Score":1}})", "JSON _reports is not an array"},
        {R"({"_reports":[{"Skill":1},3]})", "JSON _reports[1] is not an object"},
        {R"({"_reports":[{"Skill":4.5}]})", "JSON _reports[0].Skill is not a 32-bit integer"},
        {R"({"_reports":[{"Score":"3"}]})", "JSON _reports[0].Score is not a 32-bit integer"},
        {R"({"_reports":[{"LastUpdated":1e39}]})",
         "JSON _reports[0].LastUpdated is not a number within the range of a float"},
        {R"({"_levelCompleted":["a",1]})", "JSON _levelCompleted[1] is not a string"},
    };
    for (const auto& c : cases) {
        PlayerData player;
        player.SetName("Before");
        const PlayerData before = player;
        EXPECT_EQ(ApplyJsonText(c.text, player), c.failure) << c.text;
        // In the null case a valid `_name` precedes the bad key, so a reader that stored fields as
        // it went would leave "Ana" here instead of "Before".
        EXPECT_EQ(player, before) << c.text;
    }
}

TEST(PlayerJsonTest, UnknownValuesAreKeptAsNumbersAndWrittenBackUnchanged) {
    // The unknown skill comes first, so finding the score of skill 4 shows that reading went on
    // past it. The text is in the writer's own form, which allows an exact comparison after the
    // round trip.
    const std::string text =
        R"({"_uniqueId":"","_name":"Ana","_avatarPath":"","_gender":99,"_birthdayMonth":0,)"
        R"("_birthdayYear":0,"_zipCode":"","_email":"","_language":10,"_musicOn":true,)"
        R"("_audioOn":true,"_textOn":false,"_reports":[{"Score":3,"MaxScore":3,"Attempts":2,)"
        R"("Correct":2,"StepSize":2,"LastUpdated":1,"Skill":99999},{"Score":1,"MaxScore":1,)"
        R"("Attempts":1,"Correct":1,"StepSize":1,"LastUpdated":2,"Skill":4}],)"
        R"("_levelCompleted":[]})";
    PlayerData player;
    std::vector<std::string> notes;
    EXPECT_EQ(ApplyJsonText(text, player, notes), "");
    EXPECT_EQ(player.Name(), "Ana") << "the child stays";
    EXPECT_EQ(player.GetScore(GameSkill::IdentifyingNumberShapes), 1);
    EXPECT_EQ(ToJsonText(player), text);
    // Each note ends in "it is in" or "in", ready for a file's path to follow.
    EXPECT_EQ(notes, (std::vector<std::string>{"Gender 99 is not known; kept as it is in",
                                               "Skill 99999 is not known; its report is kept as "
                                               "it is in"}));
}

TEST(PlayerJsonTest, TwoReportsOfOneSkillMergeIntoTheOneWithMoreResults) {
    PlayerData player;
    std::vector<std::string> notes;
    // The second report of skill 4 has 7 attempts against 3, so its score of 5 is kept, while the
    // 9 comes from the report that lost. The report of skill 2 must survive untouched, leaving two
    // in all.
    EXPECT_EQ(ApplyJsonText(R"({"_reports":[{"Score":2,"MaxScore":9,"Attempts":3,"Skill":4},)"
                            R"({"Score":5,"MaxScore":6,"Attempts":7,"Skill":4},{"Skill":2}]})",
                            player, notes),
              "");
    ASSERT_EQ(player.Reports().size(), 2u);
    const Report& merged = player.Reports()[0];
    EXPECT_EQ(merged.Skill, GameSkill::IdentifyingNumberShapes);
    EXPECT_EQ(merged.Score, 5);
    EXPECT_EQ(merged.Attempts, 7);
    EXPECT_EQ(merged.MaxScore, 9) << "the highest either reached";
    EXPECT_EQ(notes, std::vector<std::string>{"Two reports of skill 4 merged into one in"});
}

TEST(PlayerJsonTest, LongTextsAreCutAtACharacterBoundary) {
    PlayerData player;
    std::vector<std::string> notes;
    // Two-byte characters: the cap falls in the middle of one.
    std::string name;
    // 100,000 characters of two bytes make 200,000 bytes, far above the cap.
    for (int i = 0; i < 100'000; ++i) {
        name += "\xC3\xA9";
    }
    EXPECT_EQ(ApplyJsonText(R"({"_name":")" + name + R"(","_email":"a@b.c"})", player, notes), "");
    // The cap is 256 bytes, so here it falls exactly after the 128th character and the full 256
    // are kept.
    EXPECT_EQ(player.Name(), name.substr(0, kMaxTextFieldBytes));
    // A key after the long one is still read in full.
    EXPECT_EQ(player.Email(), "a@b.c");
    EXPECT_EQ(notes, std::vector<std::string>{"_name cut to 256 bytes in"});
    // The leading byte shifts every character by one: 1 + 127 * 2 = 255 bytes fit, and the next
    // character would need bytes 256 and 257. The cut therefore falls one byte short of the cap.
    std::string odd = "x" + name;
    EXPECT_EQ(ApplyJsonText(R"({"_name":")" + odd + R"("})", player, notes), "");
    EXPECT_EQ(player.Name(), odd.substr(0, kMaxTextFieldBytes - 1)) << "never half a character";
}

TEST(PlayerJsonTest, TextsAreEscapedAndReadBack) {
    PlayerData player;
    // Mixes what must be escaped, namely quotes, a backslash, a newline and a control byte, with a
    // two-byte character that is written as it is.
    player.SetName("Zo\xC3\xAB \"Z\" \\ \n\x01");
    player.SetEmail("</script>");
    const std::string text = ToJsonText(player);
    EXPECT_NE(text.find(R"("_name":"Zo)"
                        "\xC3\xAB"
                        R"( \"Z\" \\ \n\u0001")"),
              std::string::npos)
        << text;
    PlayerData read;
    ASSERT_EQ(ApplyJsonText(text, read), "");
    // The e-mail's slash is checked only through this comparison, so either way of writing it
    // would do.
    EXPECT_EQ(read, player);
}

TEST(PlayerJsonTest, FloatsAreWrittenInTheShortestTextThatReadsBackToTheSameFloat) {
    // The shortest text need not be the exact value: the smallest float is about 1.4e-45, yet
    // 1e-45 suffices because no other float is nearer. A third needs eight digits to be told from
    // its neighbors.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {412.5f, "412.5"},
        {0.1f, "0.1"},
        {0.0f, "0"},
        {1 / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {FLT_MAX, "3.4028235e+38"},
        {FLT_TRUE_MIN, "1e-45"},
        {-3600.25f, "-3600.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json_values::FloatText(c.value), c.text);
        // Exact equality on purpose, as a tolerance would hide a text one digit too short.
        EXPECT_EQ(json_values::FloatOf(nlohmann::json::parse(c.text)), c.value) << c.text;
    }
}

TEST(UsersJsonTest, HoldsOnlyTheCurrentIndex) {
    UsersData users;
    users.SetCurrentPlayerIndex(2);
    EXPECT_EQ(ToJsonText(users), R"({"_currentPlayerIndex":2})");

    UsersData read;
    // `_players` is not a key of this text, so it is ignored like any unknown one.
    ASSERT_EQ(ApplyJsonText(R"({"_currentPlayerIndex":1,"_players":[]})", read), "");
    EXPECT_EQ(read.CurrentPlayerIndex(), 1);
    EXPECT_EQ(ApplyJsonText(R"({"_currentPlayerIndex":"2"})", read),
              "JSON _currentPlayerIndex is not a 32-bit integer");
    // The string "2" was refused, so the index from the earlier text remains.
    EXPECT_EQ(read.CurrentPlayerIndex(), 1);
}

}  // namespace
}  // namespace tovik
