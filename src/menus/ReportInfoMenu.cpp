/*
 * Fills the texts from the skill of the given stage and keeps that skill's sound in _reportAudio.
 * The toggle starts and stops this sound, and Hide stops it as well, so SetData has to run before
 * the toggle has anything to play.
 */
#include "src/menus/ReportInfoMenu.h"

#include "engine/ui/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/content/StageData.h"
#include "src/ui/LocalizedText.h"

namespace tovik {

void ReportInfoMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    _stageData = std::dynamic_pointer_cast<const StageData>(data);
    const auto skill = _stageData != nullptr ? _stageData->Skill() : nullptr;
    // Set before the early return, so data without a skill also drops the sound of the skill
    // described before.
    _reportAudio = skill != nullptr ? skill->DescriptionAudio() : SoundName::NO_SOUND;
    if (skill == nullptr) {
        return;
    }
    if (_gameTitle != nullptr) {
        _gameTitle->SetKey(skill->Name());
    }
    if (_reportDescription != nullptr) {
        _reportDescription->SetKey(skill->Description());
    }
}

void ReportInfoMenu::Hide(std::function<void()> onComplete) {
    BaseMenu::Hide(std::move(onComplete));
    if (_playAudioToggle != nullptr) {
        _playAudioToggle->SetIsOn(false, false);
    }
    // Stopped directly, so the silence does not depend on the toggle being present or reporting
    // its change.
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(_reportAudio);
    }
}

void ReportInfoMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_playAudioToggle != nullptr) {
        _playAudioToggle->OnValueChanged.Subscribe(*this,
                                                   [this](bool isOn) { HandleToggle(isOn); });
    }
}

void ReportInfoMenu::HandleToggle(bool isOn) const {
    // Without a skill the sound is NO_SOUND, and the toggle then plays nothing.
    if (SoundManager* sounds = SoundManager::Instance();
        sounds != nullptr && _reportAudio != SoundName::NO_SOUND) {
        sounds->PlayOrStop(_reportAudio, isOn);
    }
}

}  // namespace tovik
