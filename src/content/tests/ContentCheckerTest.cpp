#include "src/content/ContentChecker.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/content/ContentKinds.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

std::vector<std::string> Described(const std::vector<engine::assets::ContentProblem>& problems) {
    std::vector<std::string> described;
    for (const auto& problem : problems) {
        described.push_back(problem.Describe());
    }
    return described;
}

TEST(ContentCheckerTest, FindsEveryKindOfFaultWithItsFileAndField) {
    testing::ContentTestTree tree;
    tree.Write("skill.json", R"({"kind": "SkillData", "_skill": "NoSuchSkill"})");
    tree.Write("Letters/a.json", R"({"kind": "CharacterData", "_character": "A"})");
    tree.Write("Letters/b.json", R"({"kind": "CharacterData", "_character": "B"})");
    tree.Write("Other/a.json", R"({"kind": "ImageSoundData"})");
    tree.Write("easy.json", R"({"kind": "LevelData", "_minScoreRequirement": 9,
                                "_parameters": ["Letters/a", "Letters/b"]})");
    tree.Write("hard.json", R"({"kind": "LevelData", "_minScoreRequirement": 3,
                                "_parameters": ["Letters/a", "Other/a", "Letters/c"]})");
    tree.Write("stage.json", R"({"kind": "StageData", "_skillData": "skill",
                                 "_levelData": ["easy", "hard"]})");
    tree.Write("bare.json", R"({"kind": "StageData"})");
    tree.Write("balloons.json", R"({"kind": "GameDataBalloons", "_maxBalloons": 3,
                                    "_stageData": ["stage"]})");
    tree.Write("ear.json", R"({"kind": "GameDataEar", "_stageData": ["bare"]})");
    tree.Write("empty.json", R"({"kind": "GameDataTrain"})");

    engine::LogCapture log;
    EXPECT_EQ(
        Described(CheckContent(tree.Database())),
        (std::vector<std::string>{
            "skill.json: _skill: unknown value \"NoSuchSkill\"",
            "Letters/c.json: no such asset",
            "hard.json: _parameters: broken reference \"Letters/c\": no such asset",
            "easy.json: _parameters: holds 2 records; GameDataBalloons levels need at least 3",
            "stage.json: _levelData: hard.json needs a lower score than the level before it",
            "hard.json: _parameters: Other/a.json (ImageSoundData) cannot serve: "
            "GameDataBalloons levels hold CharacterData records",
            "hard.json: _parameters: holds 2 records; GameDataBalloons levels need at least 3",
            "bare.json: _skillData: a stage measures a skill; none is given",
            "empty.json: _stageData: a game needs at least one stage",
            "Other/a.json: the asset name \"a\" is Letters/a.json's too; names must be unique",
        }));
}

TEST(ContentCheckerTest, TheShippedContentHasNoFault) {
    engine::assets::AssetDatabase database(TOVIK_CONTENT_DIR "/assets", ContentKinds());
    engine::LogCapture log;
    EXPECT_EQ(Described(CheckContent(database)), std::vector<std::string>{});
}

}  // namespace
}  // namespace tovik
