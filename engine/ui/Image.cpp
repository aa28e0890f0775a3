/*
 * Places an image's fill on the screen: the canvas turns its display rectangle into pixels.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::Draw(render::Renderer& renderer, const DrawContext& context) {
    const RectTransform* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    Placement placement;
    placement.screen = context.canvas.CanvasToScreen(rect->DisplayRect());
    // Lets the corner radius, set in canvas units, grow with the canvas.
    placement.scale = context.canvas.Scale();
    placement.opacity = context.opacity;
    Paint(renderer, placement);
}

}  // namespace engine::ui
