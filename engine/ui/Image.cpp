#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawImage.h"
#include "engine/render/EllipseShapes.h"
#include "engine/render/RectShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::Draw(render::Renderer& renderer, const DrawContext& context) {
    const RectTransform* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    const render::Rect screen = context.canvas.CanvasToScreen(rect->DisplayRect());
    Colour colour = colour_;
    colour.a *= opacity_ * context.opacity;
    if (screen.IsEmpty() || colour.a <= 0) {
        return;
    }
    if (texture_ != render::kNoTexture) {
        render::DrawImage(renderer, texture_, screen, 0, {}, colour);
        return;
    }
    switch (shape_) {
        case ImageShape::Rectangle:
            render::FillRect(renderer, screen, colour);
            break;
        case ImageShape::RoundedRectangle:
            render::FillRoundedRect(renderer, screen, cornerRadius_ * context.canvas.Scale(),
                                    colour);
            break;
        case ImageShape::Circle:
            render::FillCircle(renderer, screen.Centre(), std::min(screen.width, screen.height) / 2,
                               colour);
            break;
    }
}

void Image::SetAnimatedSprite(const std::string& sprite) {
    if (spriteLookup_) {
        texture_ = spriteLookup_(sprite);
    }
}

}  // namespace engine::ui
