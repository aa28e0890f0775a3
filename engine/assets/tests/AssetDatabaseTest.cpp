/*
 * Exercises the database and the reader together on small JSON trees written to temporary folders.
 * Two kinds made for the tests, one derived from the other, show how fields, references and type
 * checks behave. Cases write files, load them, then compare the values and the recorded problems.
 */
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/tests/TempFolder.h"

namespace engine::assets {
namespace {

enum class Mood { Calm = 0, Cheerful = 1 };

// Takes digits as well as names because Enum turns an integer into text before parsing: 1 arrives
// as "1" and gives Cheerful.
std::optional<Mood> ParseMood(std::string_view text) {
    if (text == "Calm" || text == "0") {
        return Mood::Calm;
    }
    if (text == "Cheerful" || text == "1") {
        return Mood::Cheerful;
    }
    return std::nullopt;
}

class Note : public Asset {
public:
    std::string text;
    int count = 0;
    Mood mood = Mood::Calm;
    Colour colour;

    static std::shared_ptr<Note> Read(AssetReader& reader) {
        auto note = std::make_shared<Note>();
        note->text = reader.String("_text");
        // The fallback differs from the member's initial 0, so a test can tell that the reader
        // supplied it.
        note->count = reader.Int("_count", -1);
        note->mood = reader.Enum<Mood>("_mood", ParseMood);
        note->colour = reader.ColourValue("_colour");
        return note;
    }
};

// A note that also refers to others, as levels refer to their content.
class Folder : public Note {
public:
    std::shared_ptr<const Note> first;
    std::vector<std::shared_ptr<const Note>> all;

    // Reads the two reference fields only; the members inherited from Note keep their initial
    // values.
    static std::shared_ptr<Folder> Read(AssetReader& reader) {
        auto folder = std::make_shared<Folder>();
        folder->first = reader.Ref<Note>("_first");
        folder->all = reader.RefList<Note>("_all");
        return folder;
    }
};

class AssetDatabaseTest : public ::testing::Test {
protected:
    // Runs after database_ has been built, which works because the database holds a reference to
    // kinds_ and so sees kinds registered later.
    AssetDatabaseTest() {
        kinds_.Register<Note>("Note");
        kinds_.Register<Folder>("Folder");
    }

    void Write(const std::string& path, const std::string& text) { tree_.Write(path, text); }

    // Flattens each problem to one line, so a single comparison covers file, field, message and
    // order.
    std::vector<std::string> Problems() const {
        std::vector<std::string> described;
        for (const auto& problem : database_.Problems()) {
            described.push_back(problem.Describe());
        }
        return described;
    }

    // Members are built in the order declared: database_ needs the root of tree_ and refers to
    // kinds_, so both must stay above it.
    engine::testing::TempFolder tree_;
    AssetKinds kinds_;
    AssetDatabase database_{tree_.Root(), kinds_};
    LogCapture log_;
};

TEST_F(AssetDatabaseTest, LoadsAnAssetOnceWithItsNameAndFields) {
    Write("Notes/hello.json",
          R"({"kind": "Note", "_text": "hi", "_count": 3, "_mood": "Cheerful",
              "_colour": "#FF000080"})");
    const auto note = database_.Load<Note>("Notes/hello");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->AssetName(), "hello");
    EXPECT_EQ(note->Path(), "Notes/hello.json");
    EXPECT_EQ(note->text, "hi");
    EXPECT_EQ(note->count, 3);
    EXPECT_EQ(note->mood, Mood::Cheerful);
    // The last two digits are the alpha: hexadecimal 80 is 128 out of 255.
    EXPECT_FLOAT_EQ(note->colour.a, 128 / 255.0f);
    // Compares pointers, so an equal copy would fail. It also shows that the path with and without
    // its extension leads to the same entry.
    EXPECT_EQ(database_.Load<Note>("Notes/hello.json"), note) << "read once, then shared";
    EXPECT_TRUE(database_.Problems().empty());
}

TEST_F(AssetDatabaseTest, LoadsEveryAssetOfAKindBelowAResourceFolderInPathOrder) {
    Write("Resources/Data/b.json", R"({"kind": "Note"})");
    Write("Resources/Data/Deeper/a.json", R"({"kind": "Folder"})");
    Write("Resources/Data/a.json", R"({"kind": "Note"})");
    Write("Resources/Other/c.json", R"({"kind": "Note"})");
    Write("Resources/Data/readme.txt", "not an asset");

    std::vector<std::string> names;
    for (const auto& note : database_.LoadAll<Note>("Data")) {
        names.push_back(note->Path());
    }
    // Capitals sort before small letters, so "Deeper/" precedes "a.json". The Folder in it is
    // listed because it derives from Note; the text file and the other resource folder are not.
    EXPECT_EQ(names, (std::vector<std::string>{"Resources/Data/Deeper/a.json",
                                               "Resources/Data/a.json", "Resources/Data/b.json"}));
    // Asking for the derived kind passes over the plain notes, which LoadAll does without
    // reporting them.
    EXPECT_EQ(database_.LoadAll<Folder>("Data").size(), 1u);
    EXPECT_TRUE(database_.LoadAll<Note>("Nowhere").empty());
}

TEST_F(AssetDatabaseTest, ReportsEveryFaultWithItsFileAndFieldAndKeepsDefaults) {
    Write("bad.json", R"({"kind": "Note", "_count": "three", "_mood": "Grumpy", "_colour": [1, 0],
                          "_txet": "typo"})");
    // The list mixes a good reference, a value that is no path, and the file itself, which is
    // still being loaded when the reference is followed.
    Write("refs.json", R"({"kind": "Folder", "_first": "missing", "_all": ["bad", 7, "refs"]})");
    Write("broken.json", R"({"kind": "Note", )");
    Write("strange.json", R"({"kind": "Poem"})");

    const auto bad = database_.Load<Note>("bad");
    // Faults in single fields do not cost the asset: it still loads, with fallbacks in their
    // place.
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->count, -1);
    EXPECT_EQ(bad->mood, Mood::Calm);
    const auto folder = database_.Load<Folder>("refs");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->first, nullptr);
    // Only "bad" survives; the number and the reference back to "refs" are dropped.
    EXPECT_EQ(folder->all.size(), 1u);
    EXPECT_EQ(database_.Load<Note>("broken"), nullptr);
    EXPECT_EQ(database_.Load<Note>("strange"), nullptr);
    EXPECT_EQ(database_.Load<Note>("../outside"), nullptr);

    // The order follows the loading. Within a file, faults come in the order its kind reads the
    // fields, with unread ones last. The missing target is recorded before the reference that
    // named it, since LoadAny fails first. The faults of "bad" appear once although "refs" names
    // it again, because the asset is already loaded.
    EXPECT_EQ(Problems(),
              (std::vector<std::string>{
                  "bad.json: _count: expected a whole number, not \"three\"",
                  "bad.json: _mood: unknown value \"Grumpy\"",
                  "bad.json: _colour: expected a colour, [r, g, b, a] or \"#RRGGBB\", not [1,0]",
                  "bad.json: _txet: no such field in a Note",
                  "missing.json: no such asset",
                  "refs.json: _first: broken reference \"missing\": no such asset",
                  "refs.json: _all: a reference is the path of an asset, not 7",
                  "refs.json: _all: broken reference \"refs\": it refers back to itself",
                  "broken.json: not a JSON object",
                  "strange.json: unknown kind \"Poem\"",
                  "../outside.json: no such asset",
              }));
    EXPECT_TRUE(log_.Contains("Content: bad.json: _count"));
}

}  // namespace
}  // namespace engine::assets

namespace engine::assets {
namespace {

// Both roots hold a.json and only the second holds b.json, so the result shows hiding and merging
// at once.
TEST(AssetDatabaseRootsTest, AnEarlierRootHidesTheSamePathAndFoldersMergeAcrossRoots) {
    engine::testing::TempFolder authored;
    engine::testing::TempFolder built;
    authored.Write("Resources/Audio/a.json", R"({"kind": "Note", "_text": "authored"})");
    built.Write("Resources/Audio/a.json", R"({"kind": "Note", "_text": "built"})");
    built.Write("Resources/Audio/b.json", R"({"kind": "Note", "_text": "built"})");
    AssetKinds kinds;
    kinds.Register<Note>("Note");
    AssetDatabase database({authored.Root(), built.Root()}, kinds);

    const auto notes = database.LoadAll<Note>("Audio");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0]->text, "authored");
    EXPECT_EQ(notes[1]->text, "built");
    // The path present below both roots is listed once.
    EXPECT_EQ(database.AssetPaths(),
              (std::vector<std::string>{"Resources/Audio/a.json", "Resources/Audio/b.json"}));

    // Written after the database was built and has already listed its files, yet ResolveFile finds
    // it.
    built.Write("audio/en/hello.ogg", "clip");
    EXPECT_EQ(database.ResolveFile("audio/en/hello.ogg"), built.Root() / "audio/en/hello.ogg");
    // Two steps up from "audio" end one level above the root, so the path is refused.
    EXPECT_EQ(database.ResolveFile("audio/../../outside.ogg"), std::nullopt);
    EXPECT_EQ(database.ResolveFile("audio/en/missing.ogg"), std::nullopt);
}

}  // namespace
}  // namespace engine::assets
