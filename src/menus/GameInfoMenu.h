#pragma once

#include "src/enums/SoundName.h"
#include "src/menustack/BaseMenu.h"

namespace engine::ui {
class Image;
class PictureLibrary;
class Toggle;
}  // namespace engine::ui

namespace tovik {

namespace ui {
class LocalizedText;
}

// What a game is about, to read and to hear: its picture, name and description, and a toggle
// that plays the spoken description.
class GameInfoMenu : public BaseMenu {
public:
    engine::ui::Image* _gameIcon = nullptr;
    ui::LocalizedText* _gameTitle = nullptr;
    ui::LocalizedText* _gameDescription = nullptr;
    engine::ui::Toggle* _playAudioToggle = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void Hide(std::function<void()> onComplete) override;
    // Tied to the menu's life: nothing to undo when it goes, whichever goes first.
    void AddEventListeners() override;

    SoundName DescriptionAudio() const { return _descriptionAudio; }

private:
    void HandleToggle(bool isOn) const;

    SoundName _descriptionAudio = SoundName::NO_SOUND;
};

}  // namespace tovik
