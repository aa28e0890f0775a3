/*
 * Erases one skill's report or all of them for the current child. SetData fixes the scope
 * beforehand, and the delete button's handler looks up the child only when tapped.
 */
#include "src/menus/ReportDeletionMenu.h"

#include "src/content/SkillData.h"
#include "src/profiles/SaveGameManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {

void ReportDeletionMenu::SetData(std::shared_ptr<const engine::assets::Asset> data) {
    // Tested on the incoming pointer, not on the cast below: data of another type also casts to
    // null and must not count as a request to erase everything.
    _resetAll = data == nullptr;
    _skillData = std::dynamic_pointer_cast<const SkillData>(data);
    if (_resetInfoText != nullptr) {
        _resetInfoText->SetKey(_resetAll ? "MENU_RESET_ALL_INFO" : "MENU_RESET_THIS_INFO");
    }
}

void ReportDeletionMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_deleteButton != nullptr) {
        _deleteButton->OnClick.Subscribe(*this, [this] { HandleDeletion(); });
    }
}

void ReportDeletionMenu::HandleDeletion() {
    SaveGameManager* saves = SaveGameManager::Instance();
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    if (player != nullptr && (_resetAll || _skillData != nullptr)) {
        if (_resetAll) {
            player->ClearReports();
        } else {
            player->ClearReport(_skillData->SkillType());
        }
        // Saved now: a parent who resets and closes the app expects the reset to hold.
        saves->SaveData();
    }
    // Reached even when nothing was erased, so the button still leaves the menu.
    HandleBack();
}

}  // namespace tovik
