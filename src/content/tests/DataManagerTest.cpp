/*
 * Checks which record each DataManager look-up returns and which manager Instance() reaches.
 * MakeData writes small JSON records to a temporary tree, loads them through the tree's database
 * and pushes them straight into the manager's lists, so the tests decide both the records and
 * their order. One test asks for keys that match once, twice or not at all; the other adds and
 * destroys a second manager and watches Instance().
 */
#include "src/content/DataManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

class DataManagerTest : public engine::testing::EngineTest {
protected:
    DataManager& MakeData() {
        auto& data = engine_.CreateObject("DataManager").AddComponent<DataManager>();
        tree_.Write("fox.json", R"({"kind": "AvatarData", "_spritePath": "Avatars/fox_orange"})");
        tree_.Write("fox2.json",
                    R"({"kind": "AvatarData", "_spritePath": "Avatars/fox_orange_2"})");
        tree_.Write("owl.json", R"({"kind": "AvatarData", "_spritePath": "Avatars/owl"})");
        // The order matters: "Avatars/fox_orange_2" also contains "fox_orange", so fox has to go
        // in before fox2 for the first-match check to mean anything.
        for (const char* avatar : {"fox", "fox2", "owl"}) {
            data._avatars.push_back(tree_.Load<AvatarData>(avatar));
        }
        tree_.Write(
            "site.json",
            R"({"kind": "HyperlinkData", "_name": "Site", "_link": "https://example.org"})");
        data._hyperlinks.push_back(tree_.Load<HyperlinkData>("site"));
        tree_.Write("happy_girl.json", R"({"kind": "EmotionData", "_emotion": "Happy",
            "_gender": "Female", "_plural": false, "_sprite": "happy_girl",
            "_sound": "VO_GENERIC_SUCCESS"})");
        tree_.Write("happy_girls.json", R"({"kind": "EmotionData", "_emotion": "Happy",
            "_gender": "Female", "_plural": true, "_sprite": "happy_girls",
            "_sound": "VO_GENERIC_MISTAKE"})");
        // These two share emotion and gender and differ in _plural, so a look-up that ignored the
        // plural flag would give the same answer for both.
        for (const char* emotion : {"happy_girl", "happy_girls"}) {
            data._emotions.push_back(tree_.Load<EmotionData>(emotion));
        }
        return data;
    }

    testing::ContentTestTree tree_;
};

TEST_F(DataManagerTest, LookupsFindTheFirstMatchAndNothingWithoutOne) {
    const DataManager& data = MakeData();
    EXPECT_EQ(data.GetHyperlink("Site")->Link(), "https://example.org");
    EXPECT_EQ(data.GetHyperlink("site"), nullptr) << "names match exactly";
    EXPECT_EQ(data.GetAvatarForSprite("fox_orange")->SpritePath(), "Avatars/fox_orange")
        << "the first of two paths holding the name";
    EXPECT_EQ(data.GetAvatarForSprite("owl")->SpritePath(), "Avatars/owl");
    EXPECT_EQ(data.GetAvatarForSprite("cat"), nullptr);
    EXPECT_EQ(data.GetEmotionSprite(Emotion::Happy, Gender::Female, true), "happy_girls");
    EXPECT_EQ(data.GetEmotionSound(Emotion::Happy, Gender::Female, false),
              SoundName::VO_GENERIC_SUCCESS);
    // A missing sound comes back as NO_SOUND and a missing sprite as an empty string, whereas the
    // record look-ups above give null.
    EXPECT_EQ(data.GetEmotionSound(Emotion::Sad, Gender::Female, false), SoundName::NO_SOUND);
    EXPECT_TRUE(data.GetEmotionSprite(Emotion::Happy, Gender::Male, false).empty());
}

TEST_F(DataManagerTest, TheNewestServiceIsTheOneReachedAndNoneOnceItGoes) {
    DataManager& first = MakeData();
    EXPECT_EQ(DataManager::Instance(), &first);
    auto& second = engine_.CreateObject("Second").AddComponent<DataManager>();
    EXPECT_EQ(DataManager::Instance(), &second);
    Destroy(second.GetGameObject());
    Frames(1);
    // The first manager still exists here, yet Instance() does not fall back to it.
    EXPECT_EQ(DataManager::Instance(), nullptr);
}

}  // namespace
}  // namespace tovik
