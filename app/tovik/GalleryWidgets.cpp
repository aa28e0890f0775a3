#include "app/tovik/GalleryWidgets.h"

namespace tovik::gallery {
namespace {

constexpr engine::Colour kCardFace = Hex(0xFFFFFF);
constexpr engine::Colour kCardShadow = Hex(0xB9D7EE);
constexpr float kCardRadius = 40;
constexpr float kShadowDrop = 8;

}  // namespace

engine::ui::RectTransform& Box(engine::GameObject& parent, std::string name,
                               engine::render::Rect rect) {
    auto& box = parent.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetAnchoredPosition({rect.x, rect.y});
    box.SetSizeDelta({rect.width, rect.height});
    return box;
}

engine::ui::Image& Fill(engine::GameObject& object, engine::Colour colour,
                        engine::ui::ImageShape shape, float cornerRadius) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColour(colour);
    image.SetShape(shape);
    image.SetCornerRadius(cornerRadius);
    return image;
}

engine::ui::Text& Label(engine::GameObject& parent, engine::render::Rect rect,
                        std::string_view markup, const TextStyle& style, engine::Colour colour,
                        engine::text::HorizontalAlignment alignment) {
    const float lineHeight = style.font.Ascender() - style.font.Descender();
    const float centre = rect.y + rect.height / 2;
    auto& text = Box(parent, "Label", {rect.x, centre - lineHeight / 2, rect.width, lineHeight})
                     .GetGameObject()
                     .AddComponent<engine::ui::Text>();
    text.SetFont(&style.font);
    text.SetGlyphs(&style.glyphs);
    text.SetColour(colour);
    text.SetAlignment(alignment);
    text.SetMarkup(markup);
    return text;
}

engine::GameObject& Card(engine::GameObject& parent, engine::render::Rect rect,
                         std::string_view title, const TextStyle& style, engine::Colour accent) {
    Fill(Box(parent, "Shadow", {rect.x, rect.y - kShadowDrop, rect.width, rect.height})
             .GetGameObject(),
         kCardShadow, engine::ui::ImageShape::RoundedRectangle, kCardRadius);
    engine::GameObject& face = Box(parent, std::string(title), rect).GetGameObject();
    Fill(face, kCardFace, engine::ui::ImageShape::RoundedRectangle, kCardRadius);
    Label(face,
          {kCardPadding + 8, rect.height - kHeadingHeight, rect.width - 2 * kCardPadding,
           kHeadingHeight},
          title, style, accent);
    return face;
}

}  // namespace tovik::gallery
