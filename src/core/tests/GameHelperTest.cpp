#include "src/core/GameHelper.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetReader.h"
#include "engine/core/tests/TempFolder.h"

namespace tovik {
namespace {

TEST(GameHelperTest, TheResourceFolderStartsAtResourcesWithoutItsFolderNamesOrExtension) {
    // The cases include a second "Resources/" further in, a dot in a folder name that must stay,
    // and paths without "Resources", which give no folder instead of an empty one.
    const struct {
        std::string path;
        std::optional<std::string> folder;
    } cases[] = {
        {"Project/Assets/Resources/Audio", "Audio"},
        {"Assets/Resources/Data/Audio", "Data/Audio"},
        {"Resources/Data/Audio/Generic.asset", "Data/Audio/Generic"},
        {"Assets/Resources/Data/Resources/Levels", "Data/Levels"},
        {"Resources/Data.v2/Audio", "Data.v2/Audio"},
        {"Assets/Data/Audio", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameHelper::ResourceFolderOf(c.path), c.folder) << c.path;
    }
}

class Clip : public engine::assets::Asset {
public:
    static std::shared_ptr<Clip> Read(engine::assets::AssetReader&) {
        return std::make_shared<Clip>();
    }
};
// Derived from Clip but never registered, so it can show that a plain Clip is not returned as a
// more specific type.
class Other : public Clip {};

TEST(GameHelperTest, GetAssetListLoadsOneKindFromTheFolderAndFailsCleanlyWithoutOne) {
    engine::testing::TempFolder tree;
    tree.Write("Resources/Data/Audio/a.json", R"({"kind": "Clip"})");
    tree.Write("Resources/Data/Audio/more/b.json", R"({"kind": "Clip"})");
    engine::assets::AssetKinds kinds;
    kinds.Register<Clip>("Clip");
    engine::assets::AssetDatabase database(tree.Root(), kinds);
    // GetAssetList takes no database argument and uses the current one, so this has to be set
    // before the calls below.
    engine::assets::AssetDatabase::SetCurrent(&database);

    // The count of two includes b.json in the "more" sub-folder.
    EXPECT_EQ(GameHelper::GetAssetList<Clip>("Assets/Resources/Data/Audio").size(), 2u);
    EXPECT_TRUE(GameHelper::GetAssetList<Other>("Assets/Resources/Data/Audio").empty());
    engine::LogCapture log;
    EXPECT_TRUE(GameHelper::GetAssetList<Clip>("Assets/Data/Audio").empty());
    EXPECT_TRUE(log.Contains("No resource folder in \"Assets/Data/Audio\""));
    // The database is a local variable, so it must stop being current before it goes out of scope,
    // or later tests would reach a dead object.
    engine::assets::AssetDatabase::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tovik
