/*
 * Runs the carousel in which a child picks a book. Showing the menu builds a cover for each book
 * and then tells ScrollRectFocus how many there are. From then on, swipes and arrows both go
 * through ScrollRectFocus, whose index event decides which covers and arrows are shown. Tapping a
 * cover leaves its book with MainManager and closes the menu, while going back without one also
 * loads the main scene.
 */
#include "src/games/faces/BookSelectMenu.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/audio/SoundManager.h"
#include "src/content/BookRecords.h"
#include "src/games/common/GameManagerBase.h"
#include "src/games/faces/ScrollRectFocus.h"
#include "src/games/faces/UIBookSelect.h"
#include "src/root/GameConstants.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"

namespace tovik {

// Takes only part of the references: the back button, the template, the item size and the books
// are set directly on the menu. Set those before this call, since it ends with the check for
// missing references.
void BookSelectMenu::Wire(const Parts& parts) {
    _rightArrow = parts.rightArrow;
    _leftArrow = parts.leftArrow;
    _bookRoot = parts.bookRoot;
    _itemView = parts.itemView;
    _scrollRectFocus = parts.scrollRectFocus;
    CheckWired("BookSelectMenu");
}

// The template and the book list are not pointers, so `this` merely stands for "present". An empty
// book list counts as missing.
std::vector<std::string_view> BookSelectMenu::MissingReferences() const {
    return Unset({{"_animator", _animator},
                  {"_backButton", _backButton},
                  {"_bookSelectTemplate", _bookSelectTemplate ? this : nullptr},
                  {"_bookRoot", _bookRoot},
                  {"_scrollRectFocus", _scrollRectFocus},
                  {"_itemView", _itemView},
                  {"_books", _books.empty() ? nullptr : this},
                  {"_rightArrow", _rightArrow},
                  {"_leftArrow", _leftArrow}});
}

void BookSelectMenu::AddEventListeners() {
    BaseMenu::AddEventListeners();
    if (_scrollRectFocus != nullptr) {
        _scrollRectFocus->OnItemIndexChanged.Subscribe(this,
                                                       &BookSelectMenu::HandleItemIndexChange);
    }
    if (_rightArrow != nullptr) {
        _rightArrow->OnClick.Subscribe(this, &BookSelectMenu::HandleRightArrow);
    }
    if (_leftArrow != nullptr) {
        _leftArrow->OnClick.Subscribe(this, &BookSelectMenu::HandleLeftArrow);
    }
}

// Mirrors AddEventListeners entry by entry; a subscription added there needs its removal here.
void BookSelectMenu::RemoveEventListeners() {
    BaseMenu::RemoveEventListeners();
    if (_scrollRectFocus != nullptr) {
        _scrollRectFocus->OnItemIndexChanged.Unsubscribe(this,
                                                         &BookSelectMenu::HandleItemIndexChange);
    }
    if (_rightArrow != nullptr) {
        _rightArrow->OnClick.Unsubscribe(this, &BookSelectMenu::HandleRightArrow);
    }
    if (_leftArrow != nullptr) {
        _leftArrow->OnClick.Unsubscribe(this, &BookSelectMenu::HandleLeftArrow);
    }
}

void BookSelectMenu::Show(std::function<void()> onComplete) {
    BaseMenu::Show(std::move(onComplete));
    if (_itemView != nullptr) {
        _itemView->SetActive(true);
    }
    PopulateBooks();
    if (_scrollRectFocus != nullptr) {
        // Comes after PopulateBooks because it needs the number of covers just built.
        _scrollRectFocus->Setup(_itemSize, static_cast<int>(_bookObjects.size()));
    }
}

// The carousel disappears without waiting for onComplete.
void BookSelectMenu::Hide(std::function<void()> onComplete) {
    BaseMenu::Hide(std::move(onComplete));
    if (_itemView != nullptr) {
        _itemView->SetActive(false);
    }
}

// An arrow takes the same way as a drag, so the sign is that of the finger's movement: the right
// arrow passes -1, like a drag to the left.
void BookSelectMenu::AutoScroll(int direction) {
    if (_scrollRectFocus != nullptr) {
        _scrollRectFocus->HandleThresholdReached(static_cast<float>(direction));
    }
}

void BookSelectMenu::PopulateBooks() {
    // A menu can be shown more than once, and without this the covers of the last showing would
    // stay beside the new ones.
    Clear();
    if (_bookSelectTemplate && _bookRoot != nullptr) {
        for (const auto& book : _books) {
            auto* cover = _bookSelectTemplate->Instantiate(*_bookRoot).GetComponent<UIBookSelect>();
            cover->SetBookData(book);
            cover->OnBookSelected.Subscribe(this, &BookSelectMenu::HandleBookSelected);
            _bookObjects.push_back(cover);
        }
    }
    // The row starts at its first cover, so there is nothing to the left until the index changes.
    if (_leftArrow != nullptr) {
        _leftArrow->GetGameObject().SetActive(false);
    }
    if (_rightArrow != nullptr) {
        _rightArrow->GetGameObject().SetActive(true);
    }
}

void BookSelectMenu::Clear() {
    for (UIBookSelect* cover : _bookObjects) {
        cover->OnBookSelected.Unsubscribe(this, &BookSelectMenu::HandleBookSelected);
        // Out of the row at once; the object itself goes at the end of the frame.
        cover->GetGameObject().SetActive(false);
        engine::Destroy(cover->GetGameObject());
    }
    // The objects are about to be destroyed, so no pointer to them may stay behind.
    _bookObjects.clear();
}

void BookSelectMenu::HandleItemIndexChange(int index) {
    const int count = static_cast<int>(_bookObjects.size());
    for (int i = 0; i < count; ++i) {
        // At index 0 covers 0 to 2 are shown and cover 3 is not. With three books all of them stay
        // within reach at every index.
        _bookObjects[static_cast<std::size_t>(i)]->SetActive(std::abs(index - i) <= kActiveReach);
    }
    if (_leftArrow != nullptr) {
        _leftArrow->GetGameObject().SetActive(index != 0);
    }
    if (_rightArrow != nullptr) {
        _rightArrow->GetGameObject().SetActive(index != count - 1);
    }
}

void BookSelectMenu::HandleBookSelected(const std::shared_ptr<const BookData>& book) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopVoiceOver();
    }
    if (MainManager* main = MainManager::Instance()) {
        // Handed over before the menu closes, so that the book is in place for whatever follows
        // the closing.
        main->SetBookData(book);
    }
    // The base version is named on purpose: this class's own HandleBack would leave for the main
    // scene instead of opening the book.
    BaseMenu::HandleBack();
}

void BookSelectMenu::HandleBack() {
    BaseMenu::HandleBack();
    LoadingManager::LoadWithLoadingScene(std::string(GameConstants::MAIN_SCENE),
                                         GameManagerBase::SceneName());
}

}  // namespace tovik
