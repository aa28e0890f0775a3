#include "src/content/ContentChecker.h"

#include <map>

#include "src/content/GameData.h"
#include "src/content/LevelContentRules.h"

namespace tovik {
namespace {

using engine::assets::AssetDatabase;
using engine::assets::ContentProblem;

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

void CheckLevel(const LevelData& level, const LevelContentRule& rule, const GameData& game,
                AssetDatabase& database) {
    for (const auto& parameter : level.Parameters()) {
        if (!rule.fits(*parameter)) {
            database.Report({level.Path(), "_parameters",
                             parameter->Path() + " (" + parameter->Kind() + ") cannot serve: " +
                                 game.Kind() + " levels hold " + rule.kindName + " records"});
        }
    }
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
    const auto rule = LevelContentRuleFor(game, index);
    int previousRequirement = 0;
    for (std::size_t i = 0; i < stage.Levels().size(); ++i) {
        const LevelData& level = *stage.Levels()[i];
        if (i > 0 && level.MinScoreRequirement() < previousRequirement) {
            database.Report({stage.Path(), "_levelData",
                             level.Path() + " needs a lower score than the level before it"});
        }
        previousRequirement = level.MinScoreRequirement();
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

}  // namespace

std::vector<ContentProblem> CheckContent(AssetDatabase& database) {
    const std::vector<std::string> paths = database.AssetPaths();
    for (const std::string& path : paths) {
        std::string failure;
        const auto asset = database.LoadAny(path, failure);
        if (const auto* game = dynamic_cast<const GameData*>(asset.get())) {
            CheckGame(*game, database);
        }
    }
    CheckDuplicateNames(paths, database);
    return database.Problems();
}

}  // namespace tovik
