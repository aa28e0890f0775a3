#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

// The root of a UI tree. Content is authored for a reference resolution and scaled uniformly
// to the output: the scale is a geometric blend of the width ratio and the height ratio, so a
// match of 0 fits the width, 1 fits the height, and 0.5 splits the difference evenly whichever
// way the screen is off (a linear blend would favour the larger ratio). The canvas itself then
// spans the output divided by that scale, so stretching anchors reach the screen edges.
//
// Drawing follows the hierarchy depth first: an object is drawn before its children and
// later siblings are drawn over earlier ones. A subtree whose opacity comes to 0 is skipped.
class Canvas : public Component {
public:
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    // Held to [0, 1].
    void SetMatchWidthOrHeight(float match);

    // The output in pixels; Draw keeps it in step with the renderer, and the event router
    // reads it, so it is set by hand only before the first frame is drawn.
    Vec2 OutputSize() const { return outputSize_; }
    void SetOutputSize(Vec2 size) { outputSize_ = size; }

    // Pixels per canvas unit.
    float Scale() const;
    // The whole canvas in canvas units, from (0, 0).
    render::Rect Bounds() const;

    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    render::Rect CanvasToScreen(render::Rect canvas) const;

    // Between canvases, a higher order is drawn later and hit first.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    void Draw(render::Renderer& renderer);

private:
    Vec2 referenceResolution_{1080, 1920};
    float match_ = 0;
    Vec2 outputSize_{1080, 1920};
    int sortOrder_ = 0;
};

}  // namespace engine::ui
