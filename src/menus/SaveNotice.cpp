/*
 * Shows a card for a save problem, whether it was raised before this component started or comes
 * later. Start hooks the button and the save manager's event, then looks at the problems already
 * recorded. Both ways lead to Show, so a problem raised while the card is up replaces its message.
 */
#include "src/menus/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/profiles/SaveGameManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {

std::string SaveNotice::MessageKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::FolderUnwritable:
            return "NOTICE_FOLDER_UNWRITABLE";
        case SaveProblem::ProfileUnreadable:
            return "NOTICE_PROFILE_UNREADABLE";
        case SaveProblem::SaveFailed:
            // Leaves the switch for the shared return below, which also answers for a value
            // outside the enum.
            break;
    }
    return "NOTICE_SAVE_FAILED";
}

void SaveNotice::Start() {
    if (_okButton != nullptr) {
        _okButton->OnClick.Subscribe(*this, [this] { Hide(); });
    }
    SaveGameManager* saves = SaveGameManager::Instance();
    if (saves == nullptr) {
        return;
    }
    saves->OnProblem.Subscribe(*this, [this](SaveProblem problem) { Show(problem); });
    // Problems found at start-up may come before this card is ready: the first one says most.
    if (!saves->Problems().empty()) {
        Show(saves->Problems().front());
    }
}

void SaveNotice::Show(SaveProblem problem) {
    if (_message != nullptr) {
        _message->SetKey(MessageKey(problem));
    }
    if (_folder != nullptr) {
        if (const SaveGameManager* saves = SaveGameManager::Instance()) {
            // A path is not a term key, so it is set as plain text.
            _folder->SetPlainText(saves->DataFolder().string());
        }
    }
    if (_card != nullptr) {
        // Turned on last, when the message and folder are already in place.
        _card->SetActive(true);
    }
}

void SaveNotice::Hide() {
    if (_card != nullptr) {
        _card->SetActive(false);
    }
}

}  // namespace tovik
