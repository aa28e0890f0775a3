/*
 * Draws a tree of objects depth first, parents before children, and converts between screen pixels
 * and canvas units. Opacity multiplies on the way down, and both conversions use the scale worked
 * out from the last output size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ChildClip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace engine::ui {
namespace {

void DrawObject(const GameObject& object, render::Renderer& renderer, const Canvas& canvas,
                float opacity) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const auto* group = object.GetComponent<OpacityGroup>(); group && group->Enabled()) {
        opacity *= group->Opacity();
    }
    if (opacity <= 0) {
        // Nothing under a fully transparent group could show: hidden menus cost nothing.
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) {
            graphic->Draw(renderer, {canvas, opacity});
        }
    }
    // The clip is pushed after the object's own graphics, so it limits only the children.
    const auto* clip = object.GetComponent<ChildClip>();
    const bool clipping = clip != nullptr && clip->Enabled();
    if (clipping) {
        renderer.PushClip(canvas.CanvasToScreen(clip->ClipRect()));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DrawObject(object.Child(i), renderer, canvas, opacity);
    }
    if (clipping) {
        renderer.PopClip();
    }
}

}  // namespace

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::Scale() const {
    // Without usable sizes the scale is 1, which keeps the logarithms and divisions defined.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || outputSize_.x <= 0 ||
        outputSize_.y <= 0) {
        return 1;
    }
    // Blending logarithms treats doubling and halving alike: twice the width and half the height
    // at a match of 0.5 give a scale of 1, not 1.25.
    const float byWidth = std::log2(outputSize_.x / referenceResolution_.x);
    const float byHeight = std::log2(outputSize_.y / referenceResolution_.y);
    return std::exp2(Lerp(byWidth, byHeight, match_));
}

render::Rect Canvas::Bounds() const {
    const float scale = Scale();
    return {0, 0, outputSize_.x / scale, outputSize_.y / scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return screen * (1 / Scale());
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    return canvas * Scale();
}

render::Rect Canvas::CanvasToScreen(render::Rect canvas) const {
    const float scale = Scale();
    return {canvas.x * scale, canvas.y * scale, canvas.width * scale, canvas.height * scale};
}

void Canvas::Draw(render::Renderer& renderer) {
    // Must come first, since the scale used while drawing depends on it.
    outputSize_ = renderer.OutputSize();
    DrawObject(GetGameObject(), renderer, *this, 1);
}

}  // namespace engine::ui
