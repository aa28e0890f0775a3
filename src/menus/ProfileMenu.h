#pragma once

#include <memory>
#include <optional>

#include "src/menus/ProfileForm.h"
#include "src/menustack/BaseMenu.h"
#include "src/profiles/CalendarMonth.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Image;
class InputField;
class PictureLibrary;
class Toggle;
}  // namespace engine::ui

namespace tovik {

class PlayerData;

namespace ui {
class LocalizedText;
}

// The parents' form that creates a child's profile or edits the one it is handed as menu data.
//
// The form works on a copy: what is typed, and a picture chosen in the avatar picker, stay in
// the form until submit validates them, so leaving for the information page, the picker or the
// deletion screen never changes the real profile or a file. Without a profile the form is a new
// one, and stays new across those trips, so its submit always leads through the avatar picker,
// which adds it to the users list. Neither back control leaves the form.
class ProfileMenu : public BaseMenu {
public:
    // Set by the scene builder.
    engine::ui::InputField* _nameInputField = nullptr;
    engine::ui::InputField* _monthInputField = nullptr;
    engine::ui::InputField* _yearInputField = nullptr;
    engine::ui::InputField* _zipInputField = nullptr;
    engine::ui::InputField* _emailInputField = nullptr;
    engine::ui::Toggle* _genderBoyToggle = nullptr;
    engine::ui::Toggle* _genderGirlToggle = nullptr;
    engine::ui::Toggle* _languageEnToggle = nullptr;
    engine::ui::Toggle* _languageEsToggle = nullptr;
    engine::ui::Toggle* _musicOnToggle = nullptr;
    engine::ui::Toggle* _musicOffToggle = nullptr;
    engine::ui::Toggle* _promptAudioToggle = nullptr;
    engine::ui::Toggle* _promptTextToggle = nullptr;
    engine::ui::Toggle* _promptBothToggle = nullptr;
    // Shown only while the device has no profile at all.
    engine::GameObject* _headerText = nullptr;
    ui::LocalizedText* _errorText = nullptr;
    engine::ui::Button* _submitButton = nullptr;
    engine::ui::Button* _removeButton = nullptr;
    engine::ui::Button* _avatarButton = nullptr;
    engine::ui::Button* _infoButton = nullptr;
    // Shows the profile's picture on the avatar button.
    engine::ui::Image* _avatarImage = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;
    // Today's month, for the birth date; replaceable so that a check does not depend on the day.
    CalendarMonth (*_today)() = LocalCalendarMonth;

    // Holds the profile `data` carries, or none for a new profile, and forgets what was typed.
    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void Show(std::function<void()> onComplete) override;
    void HandleBack() override {}
    // The buttons' actions, and the months and years' correction when their editing ends.
    void AddEventListeners() override;

    void HandleBirthdayValidation();
    void HandleConfirmation();
    void HandleProfileInfo();
    void HandleProfileDeletion();
    void HandleAvatarSelection();

    bool IsEditing() const { return _isEditing; }
    // The real profile being edited; none for a new one.
    const std::shared_ptr<PlayerData>& HeldProfile() const { return _playerData; }

private:
    void Initialize();
    void ShowValues(const ProfileFormValues& values);
    ProfileFormValues ReadControls() const;
    // Before leaving for another screen that returns to the form.
    void KeepTypedValues() { _typed = ReadControls(); }
    void StoreEdit(const ProfileFormValues& values);
    void HandOnNewProfile(const ProfileFormValues& values);

    bool _isEditing = false;
    std::shared_ptr<PlayerData> _playerData;
    // The copy the form works on: the new profile itself, or the edited one's, whose picture
    // the avatar picker changes.
    std::shared_ptr<PlayerData> _draft;
    std::optional<ProfileFormValues> _typed;
};

}  // namespace tovik
