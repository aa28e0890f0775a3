/*
 * Ties one toggle to one sound: a change of the toggle plays or stops the sound, and a shown menu
 * resets both. Start subscribes and keeps weak references to what it subscribed to. OnDestroy
 * unsubscribes through those, so a toggle or menu manager that went first is skipped.
 */
#include "src/subtitles/PlayAudioButton.h"

#include "src/audio/SoundManager.h"
#include "src/menustack/MenuManager.h"

namespace tovik {
namespace {

void StopExplanation(SoundName sound) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopSound(sound);
    }
}

}  // namespace

void PlayAudioButton::Start() {
    if (_toggle != nullptr) {
        _toggle->OnValueChanged.Subscribe(this, &PlayAudioButton::OnToggled);
        listenedToggle_ = _toggle;
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->OnMenuShown.Subscribe(this, &PlayAudioButton::OnMenuShown);
        listenedMenus_ = menus;
    }
}

void PlayAudioButton::OnDestroy() {
    if (engine::ui::Toggle* toggle = listenedToggle_.Get()) {
        toggle->OnValueChanged.Unsubscribe(this, &PlayAudioButton::OnToggled);
    }
    if (MenuManager* menus = listenedMenus_.Get()) {
        menus->OnMenuShown.Unsubscribe(this, &PlayAudioButton::OnMenuShown);
    }
}

void PlayAudioButton::OnToggled(bool isOn) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayOrStop(_sound, isOn);
    }
}

void PlayAudioButton::OnMenuShown() {
    if (_toggle != nullptr) {
        _toggle->SetIsOn(false, false);
    }
    // Stopped by name here, so the sound ends even when no toggle is set.
    StopExplanation(_sound);
}

}  // namespace tovik
