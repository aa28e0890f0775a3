#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SceneManager;
}

namespace engine::ui {

class Canvas;

// Looks at the world straight down the z axis from its object's world position, showing
// twice the orthographic size in world height and as much width as the output's shape gives.
// Screen space is pixels from the output's bottom-left corner, y up, as pointers report.
// The object's rotation and scale are ignored: the world never tilts under a child's view.
class OrthographicCamera : public Component {
public:
    // The first enabled camera on an active object of the loaded scenes, in load and
    // hierarchy order; null when there is none.
    static OrthographicCamera* Main(const SceneManager& scenes);
    static OrthographicCamera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // In pixels; the world renderer keeps it in step with the renderer, so it is set by hand
    // only before the first frame is drawn.
    Vec2 OutputSize() const { return outputSize_; }
    void SetOutputSize(Vec2 size) { outputSize_ = size; }

    // The world is drawn as if it were a canvas of this sort order: canvases with a lower
    // order are drawn behind it, those with an equal or higher order in front. At the
    // default of zero, canvases of the default order cover the world.
    int WorldOrder() const { return worldOrder_; }
    void SetWorldOrder(int order) { worldOrder_ = order; }

    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToCanvas(Vec2 world, const Canvas& canvas) const;
    Vec2 CanvasToWorld(Vec2 canvas, const Canvas& on) const;

private:
    Vec2 Centre() const;

    float orthographicSize_ = 5;
    Vec2 outputSize_{1080, 1920};
    int worldOrder_ = 0;
};

}  // namespace engine::ui
