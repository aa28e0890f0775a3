/*
 * Checks the whole content tree in one pass over the asset paths, then makes two checks that need
 * the complete set. Games are checked as they are met, from stage to level to parameter, while
 * pages and emotions are only collected, since a page may come before the emotion it needs. Each
 * check reports into the database instead of returning a result, and the database's list of
 * problems is the outcome.
 */
#include "src/content/ContentChecker.h"

#include <map>

#include "src/content/BookRecords.h"
#include "src/content/GameData.h"
#include "src/content/LevelContentRules.h"
#include "src/enums/EnumText.h"

namespace tovik {
namespace {

using engine::assets::AssetDatabase;
using engine::assets::ContentProblem;

// Compares file names without folder or last extension, so "words/Cat.json" and "shapes/Cat.json"
// both count as "Cat". The first path keeps the name, and each later one is reported against that
// first path.
void CheckDuplicateNames(const std::vector<std::string>& paths, AssetDatabase& database) {
    std::map<std::string, std::string> firstByName;
    for (const std::string& path : paths) {
        const std::string name = std::filesystem::path(path).stem().string();
        const auto [first, added] = firstByName.emplace(name, path);
        if (!added) {
            database.Report({path,
                             {},
                             "the asset name \"" + name + "\" is " + first->second +
                                 "'s too; names must be unique"});
        }
    }
}

// Tests every parameter rather than stopping at the first misfit, so one run shows them all.
void CheckLevel(const LevelData& level, const LevelContentRule& rule, const GameData& game,
                AssetDatabase& database) {
    for (const auto& parameter : level.Parameters()) {
        if (!rule.fits(*parameter)) {
            database.Report({level.Path(), "_parameters",
                             parameter->Path() + " (" + parameter->Kind() + ") cannot serve: " +
                                 game.Kind() + " levels hold " + rule.kindName + " records"});
        }
    }
    // Counts all the records, including those just reported as the wrong kind.
    if (level.Parameters().size() < rule.minimumCount) {
        database.Report({level.Path(), "_parameters",
                         "holds " + std::to_string(level.Parameters().size()) + " records; " +
                             game.Kind() + " levels need at least " +
                             std::to_string(rule.minimumCount)});
    }
}

void CheckStage(const StageData& stage, std::size_t index, const GameData& game,
                AssetDatabase& database) {
    if (!stage.Skill()) {
        database.Report({stage.Path(), "_skillData", "a stage measures a skill; none is given"});
    }
    // Looked up once, since it depends only on the game and the stage's position, not on the
    // level.
    const auto rule = LevelContentRuleFor(game, index);
    int previousRequirement = 0;
    for (std::size_t i = 0; i < stage.Levels().size(); ++i) {
        const LevelData& level = *stage.Levels()[i];
        // Levels must not descend, because GetLevelData takes the first one whose requirement
        // reaches the score. Equal neighbours pass: 0, 10, 10, 5 reports only the fourth level.
        // The index test spares the first level, which has nothing before it.
        if (i > 0 && level.MinScoreRequirement() < previousRequirement) {
            database.Report({stage.Path(), "_levelData",
                             level.Path() + " needs a lower score than the level before it"});
        }
        previousRequirement = level.MinScoreRequirement();
        // Without a rule the order of the levels is still checked, but not their parameters.
        if (rule) {
            CheckLevel(level, *rule, game, database);
        }
    }
}

void CheckGame(const GameData& game, AssetDatabase& database) {
    if (game.Stages().empty()) {
        database.Report({game.Path(), "_stageData", "a game needs at least one stage"});
    }
    for (std::size_t i = 0; i < game.Stages().size(); ++i) {
        CheckStage(*game.Stages()[i], i, game, database);
    }
}

// Every feeling a page shows must have its face and word for the page's gender and number, and
// at least one other feeling must have a face for them too, to be offered beside it.
void CheckPageEmotions(const std::vector<const BookPageData*>& pages,
                       const std::vector<const EmotionData*>& emotions, AssetDatabase& database) {
    for (const BookPageData* page : pages) {
        if (page->Emotion() == Emotion::None) {
            continue;
        }
        bool own = false;
        bool other = false;
        for (const EmotionData* entry : emotions) {
            // Only entries with the page's exact gender and number and a picture count, for either
            // role.
            if (entry->Gender() != page->Gender() || entry->Plural() != page->Plural() ||
                entry->Sprite().empty() || entry->Emotion() == Emotion::None) {
                continue;
            }
            // The page's own feeling also needs a sound, but the other one needs only its picture.
            // If a page shows a feeling that has a picture and no sound, own stays false even
            // though the entry was found.
            if (entry->Emotion() == page->Emotion()) {
                own = own || entry->Sound() != SoundName::NO_SOUND;
            } else {
                other = true;
            }
        }
        // Built once because both reports below name the same gender and number.
        const std::string whom =
            std::string(EnumName(page->Gender())) + (page->Plural() ? ", plural" : ", singular");
        if (!own) {
            database.Report({page->Path(), "_emotion",
                             std::string(EnumName(page->Emotion())) +
                                 " has no EmotionData with a "
                                 "picture and a sound for " +
                                 whom});
        }
        if (!other) {
            database.Report({page->Path(), "_emotion",
                             "no other feeling has an EmotionData picture for " + whom +
                                 ", so no second face can be offered"});
        }
    }
}

}  // namespace

std::vector<ContentProblem> CheckContent(AssetDatabase& database) {
    const std::vector<std::string> paths = database.AssetPaths();
    std::vector<const BookPageData*> pages;
    std::vector<const EmotionData*> emotions;
    for (const std::string& path : paths) {
        std::string failure;
        const auto asset = database.LoadAny(path, failure);
        // A null asset makes all three casts null, so it is passed over here. Assets of other
        // kinds are loaded too, but need no further check of their own.
        if (const auto* game = dynamic_cast<const GameData*>(asset.get())) {
            CheckGame(*game, database);
        } else if (const auto* page = dynamic_cast<const BookPageData*>(asset.get())) {
            // Kept as a bare pointer after the local asset goes out of scope, so the database must
            // hold on to what it loaded until the page check is done.
            pages.push_back(page);
        } else if (const auto* emotion = dynamic_cast<const EmotionData*>(asset.get())) {
            emotions.push_back(emotion);
        }
    }
    // Must follow the loop, when every page and every emotion has been collected.
    CheckPageEmotions(pages, emotions, database);
    CheckDuplicateNames(paths, database);
    return database.Problems();
}

}  // namespace tovik
