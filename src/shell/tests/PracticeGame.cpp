/*
 * Runs plays in a loop of routines: Reset counts and logs a play and starts Play, which waits,
 * saves and hands over to EndGame of the base class. The rest puts the game into a scene and
 * writes the JSON entries that scene loads. The content has to be on disk before the scene is
 * built, because the scene callback looks up "practice_game" by name.
 */
#include "src/shell/tests/PracticeGame.h"

#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/LevelSelectPanel.h"

namespace tovik::testing {

void PracticeGame::Reset() {
    GameManagerBase::Reset();
    ++plays_;
    LogGameStarted();
    StartRoutine(Play());
}

engine::Routine PracticeGame::Play() {
    co_await engine::WaitSeconds(kPlaySeconds);
    // Without a save manager the play skips saving and still ends.
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        saves->SaveData();
    }
    StartRoutine(EndGame(kEndDelay));
}

void RegisterPracticeScene(engine::SceneManager& scenes, const SceneKit& kit) {
    // The callback keeps a reference to kit, not a copy, so kit must outlive each later building
    // of the scene.
    scenes.Register(std::string(PracticeGame::kSceneName), [&kit](engine::Scene& scene) {
        scene.CreateObject("SoundManager").AddComponent<SoundManager>();
        auto& game = scene.CreateObject("Game").AddComponent<PracticeGame>();
        game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>("practice_game");
        game._gameMusic = SoundName::MUSIC_GAME_BALLOONS;
        game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
        AddGameMenus(scene, kit, {1920, 1080});
        engine::GameObject& menus = *scene.Find("Menus");
        AddLevelSelectMenu(menus, *menus.GetComponent<MenuManager>(), kit);
    });
}

void WritePracticeGameContent(const std::filesystem::path& root) {
    const auto write = [&root](const char* name, const char* json) {
        std::ofstream(root / name) << json;
    };
    // Entries refer to each other by file name without ".json": the game names its stage, the
    // stage its skill and level. Renaming a file means changing the entry that names it.
    write(
        "practice_skill.json",
        R"({"kind": "SkillData", "_skill": "MatchingLetterShapes", "_nameKey": "SKILL_LETTERS"})");
    write("practice_level.json",
          R"({"kind": "LevelData", "_age": 3, "_minScoreRequirement": 0, "_failuresMax": 2})");
    write("practice_stage.json",
          R"({"kind": "StageData", "_skillData": "practice_skill",
              "_levelData": ["practice_level"]})");
    write("practice_game.json",
          R"({"kind": "GameDataABC", "_sceneName": "practice", "_nameKey": "GAME_PRACTICE",
              "_maxScoreLimit": 30, "_introAudio": "VO_BALLOONS_START",
              "_outroAudio": "VO_GENERIC_FINISH", "_stageData": ["practice_stage"]})");
}

}  // namespace tovik::testing
