/*
 * Shows a book's cover on a carousel item and raises OnBookSelected with that book when its button
 * is tapped. SetBookData may come before or after Start, as _bookData is read only at the tap.
 */
#include "src/games/faces/UIBookSelect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/content/BookRecords.h"
#include "src/games/faces/PagePicture.h"

namespace tovik {

void UIBookSelect::Wire(const Parts& parts) {
    _root = parts.root;
    _bookImage = parts.bookImage;
    _selectButton = parts.selectButton;
    CheckWired("UIBookSelect");
}

std::vector<std::string_view> UIBookSelect::MissingReferences() const {
    return Unset({{"_root", _root}, {"_bookImage", _bookImage}, {"_selectButton", _selectButton}});
}

void UIBookSelect::Start() {
    if (_selectButton != nullptr) {
        _selectButton->OnClick.Subscribe(*this, [this] { OnBookSelected.Raise(_bookData); });
    }
}

void UIBookSelect::SetBookData(std::shared_ptr<const BookData> bookData) {
    _bookData = std::move(bookData);
    // A null book is stored too, but the cover drawn before it stays.
    if (_bookImage != nullptr && _bookData != nullptr) {
        _bookImage->SetPicture(_bookData->BookCover());
    }
}

void UIBookSelect::SetActive(bool active) {
    if (_root != nullptr) {
        _root->SetActive(active);
    }
}

}  // namespace tovik
