/*
 * Fills one entry of the rhyme list from a rhyme's data, hands its taps to the caller and keeps
 * picture, note and title spaced apart. The scene's objects have to be wired first; SetRhymeData
 * then fills them and may run again for another rhyme. It also switches the note on or off, and
 * Update reads that state on each run to choose the gap between the two boxes.
 */
#include "src/games/rhymes/RhymeListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/RhymeData.h"
#include "src/games/rhymes/RhymePicture.h"

namespace tovik {

void RhymeListItem::Wire(Parts parts) {
    _rhymeTitleText = parts.rhymeTitleText;
    _rhymeImage = parts.rhymeImage;
    _button = parts.button;
    _musicNoteImage = parts.musicNoteImage;
    _titleBox = parts.titleBox;
    _imageBox = parts.imageBox;
    _noteBox = parts.noteBox;
    _titleFontSize = parts.titleFontSize;
    CheckWired("RhymeListItem");
}

std::vector<std::string_view> RhymeListItem::MissingReferences() const {
    return Unset({{"_rhymeTitleText", _rhymeTitleText},
                  {"_rhymeImage", _rhymeImage},
                  {"_button", _button},
                  {"_musicNoteImage", _musicNoteImage},
                  {"_titleBox", _titleBox},
                  {"_imageBox", _imageBox},
                  {"_noteBox", _noteBox}});
}

void RhymeListItem::SetRhymeData(std::shared_ptr<RhymeData> rhymeData, Selected onRhymeSelected) {
    _rhymeData = std::move(rhymeData);
    if (_rhymeData == nullptr) {
        return;
    }
    if (_rhymeTitleText != nullptr) {
        _rhymeTitleText->SetPlainText(_rhymeData->Title());
        _rhymeTitleText->SetColour(_rhymeData->Color());
    }
    if (_rhymeImage != nullptr) {
        _rhymeImage->SetPicture(_rhymeData->ImageSprite(), _rhymeData->Color());
    }
    if (_musicNoteImage != nullptr) {
        _musicNoteImage->GetGameObject().SetActive(_rhymeData->HasAudio());
        _musicNoteImage->SetColour(_rhymeData->Color());
    }
    if (_button != nullptr) {
        // The earlier handler goes first; otherwise an entry filled twice would report each tap
        // twice.
        _button->OnClick.Unsubscribe(clickSubscription_);
        clickSubscription_ =
            _button->OnClick.Subscribe(*this, [this, selected = std::move(onRhymeSelected)] {
                if (selected) {
                    selected(_rhymeData);
                }
            });
    }
}

void RhymeListItem::Update() {
    // Sorting the boxes by side here lets the spacing below serve both mirror images of an entry.
    engine::ui::RectTransform* left = _imageOnLeft ? _imageBox : _titleBox;
    engine::ui::RectTransform* right = _imageOnLeft ? _titleBox : _imageBox;
    if (left == nullptr || right == nullptr) {
        return;
    }
    const bool noteShown =
        _musicNoteImage != nullptr && _musicNoteImage->GetGameObject().ActiveSelf();
    float gap = 10;
    if (noteShown && _noteBox != nullptr) {
        // Note and gap scale with the title: a font size of 100 gives a side of 75, a shift of
        // -7.5 and a gap of 45 on either side of the split.
        const float side = 0.75f * _titleFontSize;
        _noteBox->SetSizeDelta({side, side});
        _noteBox->SetAnchoredPosition({0, -0.1f * side});
        gap = 0.6f * side;
    }
    // The edges facing the split move in x alone; their y insets stay as the scene set them.
    left->SetOffsetMax({-gap, left->OffsetMax().y});
    right->SetOffsetMin({gap, right->OffsetMin().y});
}

}  // namespace tovik
