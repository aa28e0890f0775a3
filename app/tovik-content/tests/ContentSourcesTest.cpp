/*
 * Checks how faults in the content folder are reported, at two stages. Files that cannot be
 * understood make loading fail, with errors that name the file and the entry. Content that reads
 * well but cannot be built as written loads, and its faults are then listed as problems of the
 * plan.
 */
#include "app/tovik-content/ContentSources.h"

#include <gtest/gtest.h>

#include "app/tovik-content/tests/ContentBuildFixture.h"

namespace tovik::content::testing {
namespace {

using nlohmann::json;

using ContentSourcesTest = ContentBuildFixture;

TEST_F(ContentSourcesTest, AFaultyFileIsNamedWithTheEntryAndTheReason) {
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"localization/en.json", "{\"VO_X\": ", "localization/en.json: not valid JSON"},
        {"localization/es.json", "[\"hola\"]", "localization/es.json: expected one JSON object"},
        {"localization/en.json", R"({"VO_GENERIC_SUCCESS": 3})",
         "localization/en.json: VO_GENERIC_SUCCESS: expected a text, not 3"},
        {"sounds/recipes.json", R"({"SFX_BALOONS_POP": {}})",
         "sounds/recipes.json: SFX_BALOONS_POP: no sound has that name"},
        {"sounds/recipes.json", R"({"VO_GENERIC_SUCCESS": {}})",
         "sounds/recipes.json: VO_GENERIC_SUCCESS: this file is not for that kind of sound"},
        {"sounds/required.json", R"(["VO_GENRIC_"])",
         "sounds/required.json: \"VO_GENRIC_\" is the start of no sound name"},
        {"sounds/songs.json", R"({"VO_SONG_AT_THE_ZOO": {"text": "la", "tempo": 90}})",
         "sounds/songs.json: VO_SONG_AT_THE_ZOO: notes: expected a list of notes"},
    };
    for (const auto& expected : cases) {
        // A fresh folder for each row keeps the faulty file of one row out of the errors of the
        // next.
        engine::testing::TempFolder content;
        content.Write(expected.file, expected.text);
        std::vector<std::string> errors;
        EXPECT_FALSE(LoadContentSources(content.Root(), errors));
        // The whole list is compared, so the fault must be the only error: the other source files,
        // absent here, must not be reported.
        EXPECT_EQ(errors, std::vector<std::string>{expected.fault});
    }
    for (const char* file : {"localization/en.json", "sounds/required.json"}) {
        engine::testing::TempFolder content;
        // Creates a folder under the name of the expected file, which must not be mistaken for a
        // missing file.
        std::filesystem::create_directories(content.Path(file));
        std::vector<std::string> errors;
        EXPECT_FALSE(LoadContentSources(content.Root(), errors));
        EXPECT_EQ(errors,
                  std::vector<std::string>{std::string(file) + ": is a folder, not a file"});
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadContentSources(content_.Root() / "missing", errors));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ContentSourcesTest, ContentThatCannotBeBuiltAsWrittenIsAProblemOfThePlan) {
    // The song's text names this entry, so the English words come from here. "At the zoo" has
    // three syllables and the song below has one note, which is the mismatch the plan must report.
    Write("localization/en.json", {{"VO_SONG_AT_THE_ZOO", "At the zoo"}});
    Write("sounds/songs.json", {{"VO_SONG_AT_THE_ZOO",
                                 {{"text", "VO_SONG_AT_THE_ZOO"},
                                  {"tempo", 90},
                                  {"notes", {{{"pitch", "C4"}, {"beats", 1}}}}}}});
    // Empty files are enough, because the plan objects to two recordings of one clip, whatever
    // they hold.
    content_.Write("audio/es/VO_BALLOONS_START.ogg", "");
    content_.Write("audio/es/VO_BALLOONS_START.wav", "");
    const auto plan = Plan();
    // The plan itself must exist: these faults do not make loading fail, they are found in
    // plan->problems.
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->problems,
              (std::vector<std::string>{
                  "VO_BALLOONS_START: recorded twice, as audio/es/VO_BALLOONS_START.ogg and "
                  "audio/es/VO_BALLOONS_START.wav: keep one",
                  "VO_SONG_AT_THE_ZOO: the English song has 3 sung syllables for 1 notes"}));
}

}  // namespace
}  // namespace tovik::content::testing
