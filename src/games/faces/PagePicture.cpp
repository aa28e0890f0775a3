/*
 * Turns a page's picture text into coloured areas and placed images. The text is a backdrop name
 * followed by figures, each after a '|', as in "park|cat 25 60 40 m". ParsePageLayout reads it all
 * or not at all, and SetPicture applies the result to a fixed set of images that are reused from
 * page to page.
 */
#include "src/games/faces/PagePicture.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/Widgets.h"

namespace tovik {
namespace {

struct Backdrop {
    std::string_view name;
    engine::Colour sky;
    engine::Colour ground;
    // The share of the picture's height the ground takes.
    float groundHeight;
};

constexpr std::array<Backdrop, 11> kBackdrops = {{
    {"snow", ui::Hex(0xBFE6FF), ui::Hex(0xFAFDFF), 0.35f},
    {"snownight", ui::Hex(0x3A4A7D), ui::Hex(0xE3ECFA), 0.35f},
    {"forest", ui::Hex(0xCFEFD8), ui::Hex(0x7CC37A), 0.3f},
    {"dawn", ui::Hex(0xFFE0C2), ui::Hex(0x94CC8C), 0.3f},
    {"dark", ui::Hex(0x34406B), ui::Hex(0x4E7A55), 0.3f},
    {"sunrise", ui::Hex(0xFFC6A8), ui::Hex(0x8CC47F), 0.3f},
    {"day", ui::Hex(0xC8ECFF), ui::Hex(0x8ED081), 0.3f},
    {"park", ui::Hex(0xBDE5FF), ui::Hex(0x8ED081), 0.3f},
    {"lake", ui::Hex(0xBDE5FF), ui::Hex(0x62B8EA), 0.35f},
    {"sunset", ui::Hex(0xFFB38A), ui::Hex(0x7DB36F), 0.3f},
    {"night", ui::Hex(0x2B335C), ui::Hex(0x3F5E4A), 0.3f},
}};
// A picture that cannot be read shows a bare sheet of paper.
constexpr Backdrop kPaper{"", ui::Hex(0xFFFBF2), ui::Hex(0xFFFBF2), 0};

// Names must match exactly. The result refers to a constant, so callers may keep the reference.
const Backdrop& BackdropNamed(std::string_view name) {
    for (const Backdrop& backdrop : kBackdrops) {
        if (backdrop.name == name) {
            return backdrop;
        }
    }
    return kPaper;
}

}  // namespace

// ParsePageLayout does not check the backdrop name; an unknown one still parses, and SetPicture
// draws its figures on plain paper.
bool IsBackdrop(std::string_view name) {
    return std::any_of(kBackdrops.begin(), kBackdrops.end(),
                       [name](const Backdrop& backdrop) { return backdrop.name == name; });
}

namespace {

// Gives at least one part, even for empty text, so callers may use front(). Empty parts are kept:
// "a||b" gives three. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// The whole word must be a number: "40" is read, "40x" is refused.
bool ReadNumber(std::string_view text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<PageFigure> ParseFigure(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word : Split(text, ' ')) {
        // Repeated spaces produce empty parts, which are dropped here.
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    // Picture name, centre x, centre y and size, then an optional "m" for mirrored; any other
    // fifth word is refused.
    if (words.size() != 4 && !(words.size() == 5 && words[4] == "m")) {
        return std::nullopt;
    }
    PageFigure figure{std::string(words[0]), {}, 0, words.size() == 5};
    if (!ReadNumber(words[1], figure.centre.x) || !ReadNumber(words[2], figure.centre.y) ||
        !ReadNumber(words[3], figure.size) || figure.size <= 0) {
        return std::nullopt;
    }
    return figure;
}

}  // namespace

std::optional<PageLayout> ParsePageLayout(std::string_view picture) {
    const std::vector<std::string_view> parts = Split(picture, '|');
    if (parts.front().empty()) {
        return std::nullopt;
    }
    PageLayout layout{std::string(parts.front()), {}};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // One bad figure rejects the whole layout, and so does a trailing '|', since it leaves an
        // empty figure at the end.
        std::optional<PageFigure> figure = ParseFigure(parts[i]);
        if (!figure) {
            return std::nullopt;
        }
        layout.figures.push_back(std::move(*figure));
    }
    return layout;
}

void PagePicture::Wire(Parts parts) {
    _sky = parts.sky;
    _ground = parts.ground;
    _figures = std::move(parts.figures);
    _pictures = parts.pictures;
    CheckWired("PagePicture");
}

std::vector<std::string_view> PagePicture::MissingReferences() const {
    // _figures is a list, not a pointer, so `this` serves as a non-null value when it holds at
    // least one image.
    return Unset({{"_sky", _sky},
                  {"_ground", _ground},
                  {"_figures", _figures.empty() ? nullptr : this},
                  {"_pictures", _pictures}});
}

void PagePicture::SetPicture(const std::string& picture) {
    picture_ = picture;
    const std::optional<PageLayout> layout = ParsePageLayout(picture);
    // A layout that failed to parse looks up an empty name, which matches no entry and so gives
    // the paper.
    const Backdrop& backdrop = BackdropNamed(layout ? layout->backdrop : std::string_view());
    if (_sky != nullptr) {
        _sky->SetColour(backdrop.sky);
    }
    if (_ground != nullptr) {
        auto* rect = _ground->GetGameObject().GetComponent<engine::ui::RectTransform>();
        // The ground spans the full width from the bottom edge up to its share of the height; for
        // paper that share is 0.
        rect->SetAnchors({0, 0}, {1, backdrop.groundHeight});
        _ground->SetColour(backdrop.ground);
    }
    const auto* card = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const float height = card != nullptr ? card->Rect().height : 0;
    for (std::size_t i = 0; i < _figures.size(); ++i) {
        engine::ui::Image& image = *_figures[i];
        // Images beyond the page's figures are hidden, so none linger from the page before.
        // Figures beyond the available images are not drawn.
        const bool shown = layout && i < layout->figures.size();
        image.GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const PageFigure& figure = layout->figures[i];
        auto* rect = image.GetGameObject().GetComponent<engine::ui::RectTransform>();
        // Centres are percentages of the card: 25 and 60 become the anchor (0.25, 0.6), so the
        // figure keeps its relative place if the card is resized.
        const engine::Vec2 centre{figure.centre.x / 100, figure.centre.y / 100};
        rect->SetAnchors(centre, centre);
        // Size is a percentage of the card's height for both sides, which keeps figures square: 40
        // on a card 500 high gives 200. It is worked out only here, so a later resize shows at the
        // next SetPicture.
        const float side = figure.size / 100 * height;
        rect->SetSizeDelta({side, side});
        rect->SetAnchoredPosition({0, 0});
        // The scale is set for unmirrored figures too, because the image may have been mirrored on
        // an earlier page.
        image.GetTransform().SetLocalScale({figure.mirrored ? -1.0f : 1.0f, 1, 1});
        if (_pictures != nullptr) {
            image.SetTexture(_pictures->Picture(figure.emoji));
        }
    }
}

}  // namespace tovik
