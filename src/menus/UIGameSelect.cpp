/*
 * Fills a game's tile and turns its two buttons into actions. Awake hooks the buttons, whose
 * handlers read _gameData at the time of the tap, so the game may be set or replaced afterwards.
 * SetGameData shows picture and name, then ShowMeasurement compares the current child's results
 * with the child's age. Starting goes through the loading scene, and the info button passes the
 * game on to its menu.
 */
#include "src/menus/UIGameSelect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "src/content/AgeMeasurement.h"
#include "src/content/GameData.h"
#include "src/content/SkillData.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

// The Rhymes game measures nothing, so its tile says nothing about it.
constexpr std::string_view kUnmeasuredGame = "GAME_RHYMES";

}  // namespace

void UIGameSelect::Awake() {
    if (_startGameButton != nullptr) {
        _startGameButton->OnClick.Subscribe(*this, [this] { HandleStart(); });
    }
    if (_infoGameButton != nullptr) {
        _infoGameButton->OnClick.Subscribe(*this, [this] { HandleInfo(); });
    }
}

void UIGameSelect::SetGameData(std::shared_ptr<const GameData> gameData, bool featured,
                               int priority) {
    _gameData = std::move(gameData);
    _priority = priority;
    // Set before the null check, so a tile without a game also shows the right background.
    if (_featuredGameBackground != nullptr) {
        _featuredGameBackground->SetActive(featured);
    }
    if (_gameData == nullptr) {
        return;
    }
    // Named after its game, so that a script or a person reading the scene finds it.
    GetGameObject().SetName(_gameData->Name());
    // A game without a preview picture leaves the icon's texture as it is.
    if (_gameIcon != nullptr && _pictures != nullptr && !_gameData->PreviewSprite().empty()) {
        _gameIcon->SetTexture(_pictures->Picture(_gameData->PreviewSprite()));
    }
    if (_gameName != nullptr) {
        _gameName->SetKey(_gameData->Name());
    }
    ShowMeasurement();
}

void UIGameSelect::ShowMeasurement() {
    if (_measurementText == nullptr) {
        return;
    }
    // Needs _gameData, which SetGameData has checked before calling. The text is switched both on
    // and off here, so a tile that goes from the unmeasured game to another one shows it again.
    _measurementText->GetGameObject().SetActive(_gameData->Name() != kUnmeasuredGame);
    const SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    const StageData& stage = _gameData->MainStageData();
    const auto& skill = stage.Skill();
    // Without a child or a skill there is no score to look up, so the tile says "not measured" and
    // stops.
    if (player == nullptr || skill == nullptr) {
        _measurementText->SetKey("MENU_NOT_MEASURED");
        return;
    }
    const int score = player->GetScore(skill->SkillType());
    const float measured = MeasuredAge(stage, score, [&player](const LevelData& level) {
        return player->IsLevelCompleted(level);
    });
    // The result of the comparison is itself a term key, so it goes straight to the text. The tile
    // gives no number of years, unlike a row of the skill report.
    _measurementText->SetKey(std::string(CompareWithAge(measured, player->Age(), score)));
}

void UIGameSelect::HandleStart() const {
    // A tile that has not been given a game ignores the tap.
    if (_gameData != nullptr) {
        LoadingManager::LoadWithLoadingScene(_gameData->Scene(),
                                             std::string(GameConstants::MAIN_SCENE));
    }
}

void UIGameSelect::HandleInfo() const {
    if (MenuManager* menus = MenuManager::Instance(); menus != nullptr && _gameData != nullptr) {
        menus->ShowMenu(MenuType::GameInfo, _gameData);
    }
}

}  // namespace tovik
