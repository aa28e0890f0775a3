/*
 * Checks how the two language files, en.json and es.json, become texts: which language answers for
 * a key, when a change of language is announced and which files are refused. The tests write their
 * files into a temporary folder, load them from its root and question the object they get back.
 * Tests of good files go through a helper that expects no error. Tests of bad or missing files
 * write and load by hand, because there the null result and the wording of the error are what is
 * checked.
 */
#include "engine/services/Localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/tests/TempFolder.h"

namespace engine::services {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // A failed EXPECT_EQ does not stop the helper, so it can still return null; callers check with
    // ASSERT_NE before they use the result.
    std::unique_ptr<Localization> Load(std::string_view english, std::string_view spanish) {
        folder_.Write("en.json", english);
        folder_.Write("es.json", spanish);
        std::string error;
        auto localization = Localization::Load(folder_.Root(), error);
        EXPECT_EQ(error, "");
        return localization;
    }

    // The keys cover the cases of a lookup: BACK and PLAY are in both files, ONLY_EN and ONLY_ES
    // in one each, BLANK is empty in both, and EMPTY_HERE is empty in Spanish and absent from
    // English.
    std::unique_ptr<Localization> LoadBoth() {
        return Load(R"({"BACK": "Back", "PLAY": "Play", "ONLY_EN": "English only", "BLANK": ""})",
                    R"({"BACK": "Atrás", "PLAY": "Jugar", "ONLY_ES": "Solo en español",
                        "BLANK": "", "EMPTY_HERE": ""})");
    }

    engine::testing::TempFolder folder_;
};

TEST_F(LocalizationTest, ATextFallsBackToEnglishThenToItsKey) {
    const auto localization = LoadBoth();
    ASSERT_NE(localization, nullptr);
    ASSERT_TRUE(localization->SetCurrentLanguage("Spanish"));
    // With Spanish current, PLAY is answered by es.json, ONLY_EN goes on to en.json, and BLANK
    // passes over an empty text in both and comes back as its own key, just as MISSING does.
    const struct {
        std::string_view key;
        std::string_view text;
    } cases[] = {
        {"PLAY", "Jugar"},  {"ONLY_ES", "Solo en español"}, {"ONLY_EN", "English only"},
        {"BLANK", "BLANK"}, {"MISSING", "MISSING"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localization->Get(c.key), c.text) << c.key;
    }
    ASSERT_TRUE(localization->SetCurrentLanguage("English"));
    EXPECT_EQ(localization->Get("PLAY"), "Play");
    EXPECT_EQ(localization->Get("ONLY_ES"), "ONLY_ES") << "English is the last language tried";
}

TEST_F(LocalizationTest, HasAnswersForOneLanguageWithoutFallingBack) {
    const auto localization = LoadBoth();
    ASSERT_NE(localization, nullptr);
    EXPECT_TRUE(localization->Has("ONLY_EN", "English"));
    EXPECT_FALSE(localization->Has("ONLY_EN", "Spanish"));
    EXPECT_TRUE(localization->Has("ONLY_ES", "Spanish"));
    EXPECT_FALSE(localization->Has("EMPTY_HERE", "Spanish")) << "an empty text is no text";
    // A language that was not loaded gets a plain false, even for a key that both loaded files
    // have.
    EXPECT_FALSE(localization->Has("PLAY", "French"));
}

TEST_F(LocalizationTest, TheLanguageChangesOnlyToAKnownOneAndAnnouncesRealChanges) {
    const auto localization = LoadBoth();
    ASSERT_NE(localization, nullptr);
    int changes = 0;
    localization->OnLanguageChanged.Subscribe([&] { ++changes; });
    EXPECT_EQ(localization->CurrentLanguage(), "English");

    EXPECT_TRUE(localization->SetCurrentLanguage("Spanish"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization->Get("BACK"), "Atrás");
    EXPECT_TRUE(localization->SetCurrentLanguage("Spanish"));
    EXPECT_EQ(changes, 1) << "the same language is no change";

    // Only the exact name matches: another case, the file's short name and an empty name are
    // refused, and a refusal must leave both the current language and the count as they were.
    for (std::string_view unknown : {"French", "spanish", "es", ""}) {
        EXPECT_FALSE(localization->SetCurrentLanguage(unknown)) << unknown;
    }
    EXPECT_EQ(localization->CurrentLanguage(), "Spanish");
    EXPECT_EQ(changes, 1);

    EXPECT_TRUE(localization->SetCurrentLanguage("English"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(localization->Get("BACK"), "Back");
}

TEST_F(LocalizationTest, AFileThatIsNotAFlatObjectOfTextsIsAnErrorNamingIt) {
    // From text that does not parse, through a wrong outermost value, to wrong values under a key.
    // For the last kind the message names the key and shows the value as compact JSON, so the
    // nested object appears without the space after its colon.
    const struct {
        std::string_view spanish;
        std::string_view fault;
    } cases[] = {
        {R"({"PLAY": "Jugar")", "es.json: not valid JSON"},
        {R"(["Jugar"])", "es.json: expected one JSON object of texts"},
        {R"({"PLAY": 3})", "es.json: PLAY: expected a text, not 3"},
        {R"({"MENU": {"PLAY": "Jugar"}})",
         R"(es.json: MENU: expected a text, not {"PLAY":"Jugar"})"},
        {R"({"PLAY": null})", "es.json: PLAY: expected a text, not null"},
    };
    // English stays valid throughout, so an error can only come from es.json, which is rewritten
    // for each case.
    folder_.Write("en.json", R"({"PLAY": "Play"})");
    for (const auto& c : cases) {
        folder_.Write("es.json", c.spanish);
        std::string error;
        EXPECT_EQ(Localization::Load(folder_.Root(), error), nullptr) << c.spanish;
        // The message begins with a path that depends on the temporary folder, so its fixed ending
        // and its start are checked separately.
        EXPECT_THAT(error, ::testing::EndsWith(c.fault)) << c.spanish;
        EXPECT_THAT(error, ::testing::StartsWith(folder_.Path("es.json").string()));
    }
}

TEST_F(LocalizationTest, AMissingLanguageFileIsAnError) {
    folder_.Write("es.json", R"({"PLAY": "Jugar"})");
    std::string error;
    EXPECT_EQ(Localization::Load(folder_.Root(), error), nullptr);
    EXPECT_EQ(error, folder_.Path("en.json").string() + ": does not exist");
}

}  // namespace
}  // namespace engine::services
