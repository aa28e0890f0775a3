#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Image;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

// A book's picture as its content writes it: a backdrop, then the emoji standing on it, each
// with its centre and size in hundredths of the picture's width and height, and "m" to face
// the other way: "snow|🐻‍❄️ 50 30 32|❄️ 20 75 8 m".
struct PageFigure {
    std::string emoji;
    engine::Vec2 centre;
    float size = 0;
    bool mirrored = false;
};

struct PageLayout {
    std::string backdrop;
    std::vector<PageFigure> figures;
};

// Empty for text that is not such a picture.
std::optional<PageLayout> ParsePageLayout(std::string_view picture);
// Whether a picture may stand on that backdrop.
bool IsBackdrop(std::string_view name);

// Draws a picture of a book (a page, a cover) on a card: the backdrop's sky and ground, and
// up to as many figures as it has images for; a picture that cannot be read shows the bare
// card.
class PagePicture : public engine::Component, public Wired {
public:
    // More than any page or cover of the books stands on it.
    static constexpr int kMostFigures = 12;

    struct Parts {
        engine::ui::Image* sky;
        engine::ui::Image* ground;
        std::vector<engine::ui::Image*> figures;
        engine::ui::PictureLibrary* pictures;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::Image* _sky = nullptr;
    engine::ui::Image* _ground = nullptr;
    std::vector<engine::ui::Image*> _figures;
    engine::ui::PictureLibrary* _pictures = nullptr;

    void SetPicture(const std::string& picture);
    const std::string& Picture() const { return picture_; }

private:
    std::string picture_;
};

}  // namespace tovik
