/*
 * Builds a card out of two rounded boxes and a heading, all placed in the parent's units with y
 * upwards.
 */
#include "app/tovik/GalleryWidgets.h"

namespace tovik::gallery {
namespace {

constexpr engine::Colour kCardFace = Hex(0xFFFFFF);
constexpr engine::Colour kCardShadow = Hex(0xB9D7EE);
constexpr float kCardRadius = 40;
constexpr float kShadowDrop = 8;

}  // namespace

engine::GameObject& Card(engine::GameObject& parent, engine::render::Rect rect,
                         std::string_view title, const TextStyle& style, engine::Colour accent) {
    // The shadow is made first so that it lies behind the face, and lowered by 8 so that a strip
    // shows below it.
    Fill(Box(parent, "Shadow", {rect.x, rect.y - kShadowDrop, rect.width, rect.height})
             .GetGameObject(),
         kCardShadow, engine::ui::ImageShape::RoundedRectangle, kCardRadius);
    engine::GameObject& face = Box(parent, std::string(title), rect).GetGameObject();
    Fill(face, kCardFace, engine::ui::ImageShape::RoundedRectangle, kCardRadius);
    // The heading's band ends at the card's top: 110 to 190 on a card 190 high.
    Label(face,
          {kCardPadding + 8, rect.height - kHeadingHeight, rect.width - 2 * kCardPadding,
           kHeadingHeight},
          title, style, accent);
    return face;
}

}  // namespace tovik::gallery
