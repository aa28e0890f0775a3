/*
 * Runs CheckContent on small trees of deliberately faulty records and on the shipped content. Each
 * test compares the complete list of messages, so a lost, additional or reordered message fails it
 * as much as a changed wording. The records are written before the check opens them through the
 * database, and most of them exist to cause or to rule out one particular message.
 */
#include "src/content/ContentChecker.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/content/ContentKinds.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

// Turns the problems into text so that whole lists can be compared and a failed test prints the
// messages themselves.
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
    // Shares the name "a" with Letters/a although the folder differs, which causes the last
    // message. Its kind is also wrong for a balloons level, to which hard.json gives it.
    tree.Write("Other/a.json", R"({"kind": "ImageSoundData"})");
    tree.Write("easy.json", R"({"kind": "LevelData", "_minScoreRequirement": 9,
                                "_parameters": ["Letters/a", "Letters/b"]})");
    // Requires 3 where easy.json, the level before it, requires 9, so the order is reported. Of
    // its three parameters Letters/c does not exist; the message therefore counts 2 records, and
    // Other/a is among them despite its wrong kind.
    tree.Write("hard.json", R"({"kind": "LevelData", "_minScoreRequirement": 3,
                                "_parameters": ["Letters/a", "Other/a", "Letters/c"]})");
    tree.Write("stage.json", R"({"kind": "StageData", "_skillData": "skill",
                                 "_levelData": ["easy", "hard"]})");
    // Has neither skill nor levels, but the messages expected for it name just the skill.
    tree.Write("bare.json", R"({"kind": "StageData"})");
    tree.Write("balloons.json", R"({"kind": "GameDataBalloons", "_maxBalloons": 3,
                                    "_stageData": ["stage"]})");
    tree.Write("ear.json", R"({"kind": "GameDataEar", "_stageData": ["bare"]})");
    tree.Write("empty.json", R"({"kind": "GameDataTrain"})");

    engine::LogCapture log;
    // The order is part of the expectation: broken values and references come first, then the
    // faults of games and their stages, and the name clash last. The absent Letters/c appears
    // twice, once for itself and once for the field that refers to it.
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

// A page's feeling needs its face and word for the page's gender and number, and another
// feeling needs a face for them, or the question has nothing to offer beside the right face.
TEST(ContentCheckerTest, APageNeedsItsFeelingAndAnotherForItsGenderAndNumber) {
    testing::ContentTestTree tree;
    tree.Write("Emotion/happyMS.json", R"({"kind": "EmotionData", "_emotion": "Happy",
        "_gender": "Male", "_sprite": "😊", "_sound": "VO_FACES_EMOTION_HAPPY_MS"})");
    tree.Write("Emotion/sadMS.json", R"({"kind": "EmotionData", "_emotion": "Sad",
        "_gender": "Male", "_sprite": "😢", "_sound": "VO_FACES_EMOTION_SAD_MS"})");
    tree.Write("Emotion/sadFS.json", R"({"kind": "EmotionData", "_emotion": "Sad",
        "_gender": "Female", "_sprite": "😢", "_sound": "VO_FACES_EMOTION_SAD_FS"})");
    // Angry has no picture for Male, plural, and so cannot be the second face for group.json. The
    // next record has a picture but no sound, so Happy cannot serve as the right answer either,
    // and that page gets two messages.
    tree.Write("Emotion/angryMPNoFace.json", R"({"kind": "EmotionData", "_emotion": "Angry",
        "_gender": "Male", "_plural": true, "_sound": "VO_FACES_EMOTION_ANGRY_MP"})");
    tree.Write("Emotion/happyMPNoWord.json", R"({"kind": "EmotionData", "_emotion": "Happy",
        "_gender": "Male", "_plural": true, "_sprite": "😊"})");
    // Each page on its own: served; no other face for her; no entry at all; a face without a
    // word, and the only other entry for them without a face; and a page that asks nothing.
    tree.Write("served.json",
               R"({"kind": "BookPageData", "_emotion": "Happy", "_gender": "Male"})");
    // Sad has its picture and sound for Female, singular, but no other feeling has a picture
    // there, so one message is due. For unknown.json it is the other way round: Shy has no entry,
    // while Sad could be the second face.
    tree.Write("alone.json", R"({"kind": "BookPageData", "_emotion": "Sad", "_gender": "Female"})");
    tree.Write("unknown.json",
               R"({"kind": "BookPageData", "_emotion": "Shy", "_gender": "Female"})");
    tree.Write("group.json", R"({"kind": "BookPageData", "_emotion": "Happy", "_gender": "Male",
        "_plural": true})");
    // There is no entry at all for Female, plural, so the absence of a message shows that a page
    // with the feeling None is not checked.
    tree.Write("quiet.json", R"({"kind": "BookPageData", "_emotion": "None", "_gender": "Female",
        "_plural": true})");

    engine::LogCapture log;
    // The messages follow the file names, not the order of writing: group.json was written after
    // unknown.json but comes before it.
    EXPECT_EQ(Described(CheckContent(tree.Database())),
              (std::vector<std::string>{
                  "alone.json: _emotion: no other feeling has an EmotionData picture for Female, "
                  "singular, so no second face can be offered",
                  "group.json: _emotion: Happy has no EmotionData with a picture and a sound for "
                  "Male, plural",
                  "group.json: _emotion: no other feeling has an EmotionData picture for Male, "
                  "plural, so no second face can be offered",
                  "unknown.json: _emotion: Shy has no EmotionData with a picture and a sound for "
                  "Female, singular",
              }));
}

TEST(ContentCheckerTest, TheShippedContentHasNoFault) {
    // The two strings are joined when compiling, so TOVIK_CONTENT_DIR must be defined as a string
    // literal.
    engine::assets::AssetDatabase database(TOVIK_CONTENT_DIR "/assets", ContentKinds());
    engine::LogCapture log;
    EXPECT_EQ(Described(CheckContent(database)), std::vector<std::string>{});
}

}  // namespace
}  // namespace tovik
