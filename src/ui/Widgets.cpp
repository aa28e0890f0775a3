/*
 * Builds the basic pieces of a screen: canvases, boxes, solid shapes and texts. Box and Stretch
 * create a child object, while ScreenCanvas, Fill and AddText add a component to the object they
 * are given. Label combines the two kinds, putting a text on a new box.
 */
#include "src/ui/Widgets.h"

namespace tovik::ui {

engine::ui::RectTransform& Box(engine::GameObject& parent, std::string name,
                               engine::render::Rect rect) {
    auto& box = parent.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
    // Anchors and pivot share the bottom-left corner, so the rectangle's x and y serve directly as
    // the position.
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetAnchoredPosition({rect.x, rect.y});
    box.SetSizeDelta({rect.width, rect.height});
    return box;
}

engine::ui::Canvas& ScreenCanvas(engine::GameObject& object, engine::Vec2 reference,
                                 int sortOrder) {
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution(reference);
    canvas.SetMatchWidthOrHeight(0.5f);
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

engine::ui::RectTransform& Stretch(engine::GameObject& parent, std::string name) {
    auto& box = parent.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
    // Anchors on opposite corners with no extra size make the child follow its parent's size.
    box.SetAnchors({0, 0}, {1, 1});
    box.SetSizeDelta({0, 0});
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

engine::ui::Text& AddText(engine::GameObject& object, const TextStyle& style,
                          engine::Colour colour) {
    auto& text = object.AddComponent<engine::ui::Text>();
    // These are the addresses of the font and glyphs the style refers to, not of the style, so a
    // temporary TextStyle will do.
    text.SetFont(&style.font);
    text.SetGlyphs(&style.glyphs);
    text.SetColour(colour);
    return text;
}

engine::ui::Text& Label(engine::GameObject& parent, engine::render::Rect rect,
                        std::string_view markup, const TextStyle& style, engine::Colour colour,
                        engine::text::HorizontalAlignment alignment) {
    // The box is made exactly one line high around the middle of the rectangle. With y 10, height
    // 100, ascender 30 and descender -10, the line is 40 high, the centre 60 and the box starts at
    // 40.
    const float lineHeight = style.font.Ascender() - style.font.Descender();
    const float centre = rect.y + rect.height / 2;
    auto& text =
        AddText(Box(parent, "Label", {rect.x, centre - lineHeight / 2, rect.width, lineHeight})
                    .GetGameObject(),
                style, colour);
    text.SetAlignment(alignment);
    // Read as mark-up, so text that may hold a "<" needs SetPlainText afterwards.
    text.SetMarkup(markup);
    return text;
}

}  // namespace tovik::ui
