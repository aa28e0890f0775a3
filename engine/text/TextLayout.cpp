/*
 * Answers questions about a finished layout. Each word or link keeps a start and a count into a
 * rectangle array shared by its kind, and finding the link under a point walks those slices.
 */
#include "engine/text/TextLayout.h"

namespace engine::text {

bool Rect::Contains(Vec2 point) const {
    return point.x >= bottomLeft.x && point.x < topRight.x && point.y >= bottomLeft.y &&
           point.y < topRight.y;
}

std::span<const Rect> TextLayout::WordRectangles(std::size_t word) const {
    // `at` throws std::out_of_range for a bad index; `subspan` does no check and relies on the
    // stored range being right.
    const Word& w = words_.at(word);
    return std::span(wordRectangles_).subspan(w.firstRectangle, w.rectangleCount);
}

std::span<const Rect> TextLayout::LinkRectangles(std::size_t link) const {
    const Link& l = links_.at(link);
    return std::span(linkRectangles_).subspan(l.firstRectangle, l.rectangleCount);
}

std::optional<std::size_t> TextLayout::LinkIndexAt(Vec2 point) const {
    // Where rectangles of two links overlap, the lower index wins.
    for (std::size_t link = 0; link < links_.size(); ++link) {
        for (const Rect& rect : LinkRectangles(link)) {
            if (rect.Contains(point)) {
                return link;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> TextLayout::LinkAt(Vec2 point) const {
    const std::optional<std::size_t> link = LinkIndexAt(point);
    if (!link) {
        return std::nullopt;
    }
    // The view points into this layout's own string, so it must not outlive the layout.
    return links_[*link].id;
}

void TextLayout::SetVertexColours(std::size_t character, const CornerColours& colours) {
    characters_.at(character).vertexColours = colours;
}

}  // namespace engine::text
