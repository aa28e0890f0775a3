/*
 * Runs the profiles command in-process against a temporary data folder and checks its exit status,
 * its output and its error text. The fixture writes one good profile and two that must be refused,
 * and Run captures both streams anew for each call. Across the tests, status 0 is success, 1 a
 * profile or folder that can't be used, and 2 wrong arguments.
 */
#include "app/tovik/ProfilesCommand.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/tests/TempFolder.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/RecordFile.h"

namespace tovik {
namespace {

constexpr const char* kAnaId = "3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b13";
constexpr const char* kBrokenId = "3f2b8c1e-9d4a-4e7b-8a61-0c5d2e9f7b14";

class ProfilesCommandTest : public ::testing::Test {
protected:
    ProfilesCommandTest() {
        PlayerData ana;
        ana.SetUniqueId(kAnaId);
        ana.SetName("Ana \"A\"");
        // Two Rhyming results are listed as 3 and the single ComparingNumbers result as 1, so the
        // listed figure is a score and not a count of results.
        ana.AddGameScoreAt(GameSkill::Rhyming, true, 10, 412.5f);
        ana.AddGameScoreAt(GameSkill::Rhyming, true, 10, 413);
        ana.AddGameScoreAt(GameSkill::ComparingNumbers, true, 10, 414);
        data_.Write(std::string("players/") + kAnaId + "_data.txt", EncodeRecordFile(ana));
        // A valid file name with unreadable content, the reverse of the copy below.
        data_.Write(std::string("players/") + kBrokenId + "_data.txt", "not a stream");
        // The content is the same good record, so only the file name can be the reason for
        // refusing it.
        data_.Write(std::string("players/") + kAnaId + "_data - Copy.txt", EncodeRecordFile(ana));
    }

    // Empties both streams first, so a test can call this repeatedly and see just the last run's
    // text.
    int Run(std::vector<std::string> arguments) {
        out_.str("");
        err_.str("");
        return RunProfilesCommand(arguments, out_, err_);
    }

    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        // The order in which a folder's files are listed is not fixed, so the lines are sorted
        // before comparing. The good profile starts with "3" and comes before "unreadable"; the
        // two unreadable paths first differ in the last digit of the id, 3 before 4.
        std::ranges::sort(lines);
        return lines;
    }

    engine::testing::TempFolder data_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ProfilesCommandTest, ListsEveryProfileFileWithItsScoresOrWhyItCannotBeRead) {
    // Unreadable files do not make the listing fail: they are reported among the output lines,
    // with status 0 and nothing on the error stream.
    EXPECT_EQ(Run({"--data-dir", data_.Root().string(), "list"}), 0);
    EXPECT_EQ(
        OutLines(),
        (std::vector<std::string>{
            std::string(kAnaId) + R"(  "Ana \"A\""  age 0.00  Rhyming=3  ComparingNumbers=1)",
            "unreadable " +
                (data_.Root() / "players" / (std::string(kAnaId) + "_data - Copy.txt")).string() +
                ": File is not a profile (only <unique id>_data.txt files are), left alone",
            "unreadable " +
                (data_.Root() / "players" / (std::string(kBrokenId) + "_data.txt")).string() +
                ": NRBF stream does not start with a serialization header"}));
    EXPECT_EQ(err_.str(), "");
}

TEST_F(ProfilesCommandTest, ShowsTheStoredFieldsOfOneProfile) {
    EXPECT_EQ(Run({"--data-dir", data_.Root().string(), "show", kAnaId}), 0);
    const auto shown = nlohmann::json::parse(out_.str());
    EXPECT_EQ(shown["_name"], "Ana \"A\"");
    // The two Rhyming results came at 412.5 and 413, and the report keeps the later time.
    EXPECT_EQ(shown["_reports"][0]["LastUpdated"], 413.0);
    // Parsing accepts JSON with or without indentation, so the layout is checked on the raw text.
    EXPECT_NE(out_.str().find("\n  \"_name\""), std::string::npos) << "indented for reading";

    EXPECT_EQ(Run({"--data-dir", data_.Root().string(), "show", "broken"}), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), R"(no readable profile with id "broken" in )" +
                              (data_.Root() / "players").string() + "\n");

    EXPECT_EQ(Run({"show", kAnaId, "--data-dir", data_.Root().string()}), 0)
        << "options after the words";
}

TEST_F(ProfilesCommandTest, WithoutAFolderOptionReadsTheAppsDataFolder) {
    ::setenv("TOVIK_DATA_DIR", data_.Root().c_str(), 1);
    // A failed EXPECT carries on, so the variable is still removed afterwards and later tests in
    // this process do not inherit it.
    EXPECT_EQ(Run({"show", kAnaId}), 0);
    ::unsetenv("TOVIK_DATA_DIR");
}

TEST_F(ProfilesCommandTest, AnEmptyOrMissingFolderIsSaidAndNeverCreated) {
    const std::filesystem::path missing = data_.Root() / "missing";
    const std::filesystem::path empty = data_.Root() / "empty";
    std::filesystem::create_directories(empty);
    // A plain file where a folder is expected, which must be told apart from a missing path.
    const std::filesystem::path file = data_.Write("file", "");
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string error;
    } cases[] = {
        {{"list", "--data-dir", empty.string()}, 0, "no profiles in " + empty.string() + "\n"},
        {{"list", "--data-dir", missing.string()}, 1, missing.string() + " does not exist\n"},
        {{"show", kAnaId, "--data-dir", missing.string()},
         1,
         missing.string() + " does not exist\n"},
        {{"list", "--data-dir", file.string()}, 1, file.string() + " is not a folder\n"},
    };
    for (const auto& c : cases) {
        // Each case ends with its folder, so the last argument names the case that failed.
        EXPECT_EQ(Run(c.arguments), c.status) << c.arguments.back();
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(err_.str(), c.error);
    }
    // Checked after all the runs, so neither list nor show may have created the folder.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists(empty / "players"));
}

TEST_F(ProfilesCommandTest, WrongArgumentsSayWhatIsWrongInOneLine) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{}, "say what to do: list, or show ID"},
        {{"lst"}, "\"lst\" is neither list nor show"},
        {{"show"}, "show needs the id of a profile"},
        {{"list", "extra"}, "too many words after list"},
        {{"--data-dir"}, "unknown or incomplete option \"--data-dir\""},
        {{"list", "--all"}, "unknown or incomplete option \"--all\""},
    };
    for (const auto& c : cases) {
        // Nothing here depends on a folder: the arguments alone give status 2. An option without
        // its value gets the same message as an unknown one.
        EXPECT_EQ(Run(c.arguments), 2);
        EXPECT_EQ(err_.str(), c.error + "; see tovik profiles --help\n");
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out_.str(), kProfilesUsage);
    // Help is honoured after a valid command too, and goes to the output stream with status 0.
    EXPECT_EQ(Run({"list", "-h"}), 0);
    EXPECT_EQ(out_.str(), kProfilesUsage);
}

}  // namespace
}  // namespace tovik
