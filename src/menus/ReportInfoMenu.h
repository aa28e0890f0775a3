#pragma once

#include <memory>

#include "src/enums/SoundName.h"
#include "src/menustack/BaseMenu.h"

namespace engine::ui {
class Toggle;
}

namespace tovik {

class StageData;
namespace ui {
class LocalizedText;
}

// What a reported skill means, to read and to hear: its name, its description, and a toggle
// that plays the spoken description.
class ReportInfoMenu : public BaseMenu {
public:
    ui::LocalizedText* _gameTitle = nullptr;
    ui::LocalizedText* _reportDescription = nullptr;
    engine::ui::Toggle* _playAudioToggle = nullptr;

    // Takes a StageData; any other data leaves the menu describing nothing.
    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void Hide(std::function<void()> onComplete) override;
    // Tied to the menu's life: nothing to undo when it goes, whichever goes first.
    void AddEventListeners() override;

    const std::shared_ptr<const StageData>& GetStageData() const { return _stageData; }
    SoundName ReportAudio() const { return _reportAudio; }

private:
    void HandleToggle(bool isOn) const;

    std::shared_ptr<const StageData> _stageData;
    SoundName _reportAudio = SoundName::NO_SOUND;
};

}  // namespace tovik
