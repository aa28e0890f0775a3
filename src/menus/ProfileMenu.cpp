/*
 * Runs the profile form on three pieces of state: the held profile, a draft copied from it or
 * newly made, and the typed values kept while another screen is open. Show fills the controls from
 * the typed values if there are any, otherwise from the draft. The handlers that open another
 * screen store the typed values first. Submit reads the controls, validates them, and then either
 * writes them into the held profile or passes the draft on to the avatar screen.
 */
#include "src/menus/ProfileMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/Toggle.h"
#include "src/menus/ProfileMenuData.h"
#include "src/menus/ProfileUsers.h"
#include "src/menus/RandomUuid.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/PlayerData.h"
#include "src/profiles/SaveGameManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

// A control the scene lacks reads as empty text, so a form without a name field is refused at
// submit.
std::string TextOf(const engine::ui::InputField* field) {
    return field != nullptr ? field->GetText() : std::string();
}

void SetTextOf(engine::ui::InputField* field, const std::string& text) {
    if (field != nullptr) {
        field->SetText(text, false);
    }
}

bool IsOn(const engine::ui::Toggle* toggle) {
    return toggle != nullptr && toggle->IsOn();
}

void SetOn(engine::ui::Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        toggle->SetIsOn(on, false);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void ProfileMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    _playerData = ProfileOf(data);
    // Both belong to the profile held before; if they stayed, the next Show would present that
    // child's values under the new one.
    _draft.reset();
    _typed.reset();
}

void ProfileMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    Initialize();
}

void ProfileMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    // The subscription captures the member pointer by value, so it doesn't rely on this local
    // helper after the method returns.
    const auto onClick = [this](engine::ui::Button* button, void (ProfileMenu::*action)()) {
        if (button != nullptr) {
            button->OnClick.Subscribe(*this, [this, action] { (this->*action)(); });
        }
    };
    onClick(_submitButton, &ProfileMenu::HandleConfirmation);
    onClick(_infoButton, &ProfileMenu::HandleProfileInfo);
    onClick(_removeButton, &ProfileMenu::HandleProfileDeletion);
    onClick(_avatarButton, &ProfileMenu::HandleAvatarSelection);
    // Both fields share one handler because the latest allowed month depends on the year, so
    // editing either can change what the other may hold.
    for (engine::ui::InputField* field : {_monthInputField, _yearInputField}) {
        if (field != nullptr) {
            field->OnEndEdit.Subscribe(*this,
                                       [this](const std::string&) { HandleBirthdayValidation(); });
        }
    }
}

void ProfileMenu::Initialize() {
    // A profile deleted while the form waited under another screen must not be stored again.
    if (_playerData != nullptr && !IsListedProfile(*_playerData)) {
        // Also drops the draft and the typed values, so the form goes on below as an empty one for
        // a new profile.
        SetData(nullptr);
    }
    // A draft that is still there comes from before a trip to another screen and may carry a newly
    // picked picture; copying the profile again would lose it.
    if (_draft == nullptr) {
        _draft = _playerData != nullptr ? std::make_shared<PlayerData>(*_playerData)
                                        : std::make_shared<PlayerData>();
    }
    _isEditing = _playerData != nullptr;
    // Typed text is kept in `_typed` and not written into the draft, so it takes precedence over
    // the draft's older values.
    ShowValues(_typed.value_or(FormValuesOf(*_draft)));
    if (_avatarImage != nullptr) {
        // Never the picture of the profile shown before.
        const bool hasPicture = _pictures != nullptr && !_draft->AvatarPath().empty();
        _avatarImage->SetTexture(hasPicture ? _pictures->Picture(_draft->AvatarPath())
                                            : engine::render::kNoTexture);
    }
    SetShown(_headerText, !HasAnyProfile());
    // A new profile gets its picture on the avatar screen after submit and has nothing to delete
    // yet, so both buttons are for editing only.
    SetShown(_avatarButton, _isEditing);
    SetShown(_removeButton, _isEditing);
    // A complaint from an earlier submit is not carried into a new showing.
    SetShown(_errorText, false);
}

void ProfileMenu::ShowValues(const ProfileFormValues& values) {
    SetTextOf(_nameInputField, values.name);
    SetTextOf(_monthInputField, values.month);
    SetTextOf(_yearInputField, values.year);
    SetTextOf(_zipInputField, values.zipCode);
    SetTextOf(_emailInputField, values.email);
    SetOn(_genderBoyToggle, values.boy);
    SetOn(_genderGirlToggle, values.girl);
    SetOn(_languageEnToggle, values.english);
    SetOn(_languageEsToggle, values.spanish);
    SetOn(_musicOnToggle, values.musicOn);
    SetOn(_musicOffToggle, values.musicOff);
    SetOn(_promptAudioToggle, values.promptAudio);
    SetOn(_promptTextToggle, values.promptText);
    SetOn(_promptBothToggle, values.promptBoth);
}

ProfileFormValues ProfileMenu::ReadControls() const {
    return {
        .name = TextOf(_nameInputField),
        .month = TextOf(_monthInputField),
        .year = TextOf(_yearInputField),
        .zipCode = TextOf(_zipInputField),
        .email = TextOf(_emailInputField),
        .boy = IsOn(_genderBoyToggle),
        .girl = IsOn(_genderGirlToggle),
        .english = IsOn(_languageEnToggle),
        .spanish = IsOn(_languageEsToggle),
        .musicOn = IsOn(_musicOnToggle),
        .musicOff = IsOn(_musicOffToggle),
        .promptAudio = IsOn(_promptAudioToggle),
        .promptText = IsOn(_promptTextToggle),
        .promptBoth = IsOn(_promptBothToggle),
    };
}

void ProfileMenu::HandleBirthdayValidation() {
    // Reads and rewrites the pair together. A month of 13 beside an empty year becomes 12, and the
    // year stays empty.
    const BirthDateText corrected =
        CorrectBirthDate({TextOf(_monthInputField), TextOf(_yearInputField)}, _today());
    SetTextOf(_monthInputField, corrected.month);
    SetTextOf(_yearInputField, corrected.year);
    // Hides whichever error is showing, not just one about the birth date.
    SetShown(_errorText, false);
}

void ProfileMenu::HandleConfirmation() {
    // A field still being typed in ends its edit first, so that its end-of-edit correction runs
    // now and cannot hide the complaint this submit is about to show.
    for (engine::ui::InputField* field :
         {_nameInputField, _monthInputField, _yearInputField, _zipInputField, _emailInputField}) {
        if (field != nullptr) {
            field->EndEdit();
        }
    }
    // Read only after the edits have ended, so the values checked and stored are the corrected
    // ones.
    const ProfileFormValues values = ReadControls();
    // Decided on the key, so that a missing translation cannot let a profile through.
    const std::string_view error = ProfileFormError(values, _today());
    if (!error.empty()) {
        if (_errorText != nullptr) {
            _errorText->SetKey(std::string(error));
        }
        SetShown(_errorText, true);
        // Nothing has been written by this point, so the draft and the held profile are as they
        // were and the user can correct the fields and submit again.
        return;
    }
    if (_isEditing) {
        StoreEdit(values);
    } else {
        HandOnNewProfile(values);
    }
}

void ProfileMenu::StoreEdit(const ProfileFormValues& values) {
    // Changes the shared record in place, so the users list sees the new values without being
    // told. It must come before SaveData, which would otherwise run on the old ones.
    ApplyFormValues(values, *_playerData);
    // ApplyFormValues leaves the picture alone, so the one picked on the draft is carried over
    // separately.
    _playerData->SetAvatarPath(_draft->AvatarPath());
    // With the draft and the typed values gone, the next Show starts from the profile as just
    // stored.
    _draft.reset();
    _typed.reset();
    if (SaveGameManager* saves = SaveGameManager::Instance()) {
        saves->SaveData();
    }
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::Main);
    }
}

void ProfileMenu::HandOnNewProfile(const ProfileFormValues& values) {
    // Moving the draft out leaves the form without one, so the next Show makes a fresh draft and
    // cannot alter the profile handed on.
    std::shared_ptr<PlayerData> profile = std::move(_draft);
    ApplyFormValues(values, *profile);
    profile->SetUniqueId(MakeRandomUuid());
    _typed.reset();
    MenuManager* menus = MenuManager::Instance();
    if (menus == nullptr) {
        return;
    }
    // The callback owns the profile through its captured pointer, which keeps it alive until the
    // avatar screen receives it. The draft flag stays false here, since this is the new profile
    // itself and not a working copy.
    menus->HideMenu([menus, profile = std::move(profile)] {
        menus->StackMenu(MenuType::Main);
        menus->ShowMenu(MenuType::Avatar, std::make_shared<ProfileMenuData>(profile));
    });
}

void ProfileMenu::HandleProfileInfo() {
    // Must come before the other screen opens: Show refills every control on return, and text not
    // kept would be replaced by the draft's values.
    KeepTypedValues();
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ShowMenu(MenuType::ProfileInfo);
    }
}

void ProfileMenu::HandleProfileDeletion() {
    KeepTypedValues();
    MenuManager* menus = MenuManager::Instance();
    if (menus != nullptr && _playerData != nullptr) {
        // Passes the held profile and not the draft, because the deletion has to reach the record
        // in the users list.
        menus->ShowMenu(MenuType::ProfileDeletion, std::make_shared<ProfileMenuData>(_playerData));
    }
}

void ProfileMenu::HandleAvatarSelection() {
    KeepTypedValues();
    if (MenuManager* menus = MenuManager::Instance()) {
        // The picker gets the draft itself, marked as one, so a chosen picture lands on the copy.
        // Initialize shows it on return, and the held profile gets it only when StoreEdit runs.
        menus->ShowMenu(MenuType::Avatar, std::make_shared<ProfileMenuData>(_draft, true));
    }
}

}  // namespace tovik
