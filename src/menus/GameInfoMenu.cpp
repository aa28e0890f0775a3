/*
 * Fills the menu from a GameData and plays its spoken description on request. SetData remembers
 * the sound, the toggle starts or stops it through HandleToggle, and Hide stops it, so SetData has
 * to run before the toggle is of use.
 */
#include "src/menus/GameInfoMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

// Compared with the game's name, which also serves as the key of the title text. Renaming that key
// without changing this one would bring the toggle back for this game.
constexpr std::string_view kGameWithoutDescriptionAudio = "GAME_RHYMES";

}  // namespace

void GameInfoMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    const auto game = std::dynamic_pointer_cast<const GameData>(data);
    // Data of another kind changes nothing, so the menu keeps the previous game's texts and sound.
    if (game == nullptr) {
        return;
    }
    // A game without a preview picture leaves the icon as it was.
    if (_gameIcon != nullptr && _pictures != nullptr && !game->PreviewSprite().empty()) {
        _gameIcon->SetTexture(_pictures->Picture(game->PreviewSprite()));
    }
    if (_gameTitle != nullptr) {
        _gameTitle->SetKey(game->Name());
    }
    if (_gameDescription != nullptr) {
        _gameDescription->SetKey(game->Description());
    }
    _descriptionAudio = game->DescriptionAudio();
    if (_playAudioToggle != nullptr) {
        // Set in both directions for each game, since the same toggle has to come back after a
        // game that hid it.
        _playAudioToggle->GetGameObject().SetActive(game->Name() != kGameWithoutDescriptionAudio);
    }
}

void GameInfoMenu::Hide(std::function<void()> onComplete) {
    BaseMenu::Hide(std::move(onComplete));
    if (_playAudioToggle != nullptr) {
        // Back to off, so that the next opening does not show a toggle that is on with nothing
        // playing. The sound itself is stopped by the separate call below.
        _playAudioToggle->SetIsOn(false, false);
    }
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(_descriptionAudio);
    }
}

void GameInfoMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_playAudioToggle != nullptr) {
        _playAudioToggle->OnValueChanged.Subscribe(*this,
                                                   [this](bool isOn) { HandleToggle(isOn); });
    }
}

void GameInfoMenu::HandleToggle(bool isOn) const {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayOrStop(_descriptionAudio, isOn);
    }
}

}  // namespace tovik
