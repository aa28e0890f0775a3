#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/core/ContentFields.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class Image;
class PictureLibrary;
}  // namespace engine::ui

namespace tovik {

// A rhyme's picture: a little scene of emoji on a card of the rhyme's colour. The picture
// names its emoji with spaces between them; the first one is the big one in the middle.
class RhymePicture : public engine::Component, public Wired {
public:
    struct Parts {
        engine::ui::Image* card;
        std::vector<engine::ui::Image*> emoji;  // the big one first
        engine::ui::PictureLibrary* pictures;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    void SetPicture(const Picture& picture, engine::Colour tint);

    static std::vector<std::string> EmojiOf(std::string_view picture);

    // How big each emoji is, as a share of the card's shorter side.
    std::vector<float> _emojiShares;

protected:
    void Update() override;

private:
    engine::ui::Image* _card = nullptr;
    std::vector<engine::ui::Image*> _emoji;
    engine::ui::PictureLibrary* _pictures = nullptr;
};

}  // namespace tovik
