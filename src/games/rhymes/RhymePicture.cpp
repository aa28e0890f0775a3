/*
 * Shows a rhyme's picture by splitting its text into emoji names and giving each wired image one
 * texture. SetPicture also tints the card and hides the images left over. Sizes are handled apart
 * from that: Update derives them from the box on each run, so they follow a card that changes
 * shape.
 */
#include "src/games/rhymes/RhymePicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RectTransform.h"

namespace tovik {

void RhymePicture::Wire(Parts parts) {
    _card = parts.card;
    _emoji = std::move(parts.emoji);
    _pictures = parts.pictures;
    CheckWired("RhymePicture");
}

std::vector<std::string_view> RhymePicture::MissingReferences() const {
    // An empty list counts as missing: it passes null, while `this` merely serves as a pointer
    // that is not null.
    return Unset(
        {{"_card", _card}, {"_emoji", _emoji.empty() ? nullptr : this}, {"_pictures", _pictures}});
}

std::vector<std::string> RhymePicture::EmojiOf(std::string_view picture) {
    std::vector<std::string> emoji;
    std::size_t start = 0;
    while (start < picture.size()) {
        // Without a further space, find gives npos, which min turns into the end of the text. For
        // "a  b" the steps are "a", an empty stretch that is skipped, then "b".
        const std::size_t end = std::min(picture.find(' ', start), picture.size());
        if (end > start) {
            emoji.emplace_back(picture.substr(start, end - start));
        }
        start = end + 1;
    }
    return emoji;
}

void RhymePicture::SetPicture(const Picture& picture, engine::Colour tint) {
    if (_card != nullptr) {
        // A pale wash of the rhyme's colour, so the emoji stand out on it.
        constexpr float kWash = 0.25f;
        // Each channel keeps a quarter of its distance from white: 0 becomes 0.75 and 1 stays 1.
        _card->SetColour(
            {1 - (1 - tint.r) * kWash, 1 - (1 - tint.g) * kWash, 1 - (1 - tint.b) * kWash, 1});
    }
    const std::vector<std::string> emoji = EmojiOf(picture);
    for (std::size_t i = 0; i < _emoji.size(); ++i) {
        engine::ui::Image* image = _emoji[i];
        // Images beyond the number of names are hidden; names beyond the number of images are
        // ignored.
        const bool shown = i < emoji.size() && _pictures != nullptr;
        image->GetGameObject().SetActive(shown);
        if (shown) {
            image->SetTexture(_pictures->Picture(emoji[i]));
        }
    }
}

}  // namespace tovik

namespace tovik {

void RhymePicture::Update() {
    const auto* box = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (box == nullptr) {
        return;
    }
    const engine::render::Rect area = box->Rect();
    const float side = std::min(area.width, area.height);
    // Stops at the shorter list, as the shares are set apart from the images. On a card of 400 by
    // 300, a share of 0.62 gives 186.
    for (std::size_t i = 0; i < _emoji.size() && i < _emojiShares.size(); ++i) {
        if (auto* place = _emoji[i]->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
            place->SetSizeDelta({side * _emojiShares[i], side * _emojiShares[i]});
        }
    }
}

}  // namespace tovik
