#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

class Canvas;
class RectTransform;

struct DrawContext {
    const Canvas& canvas;
    // The product of the opacity groups above the object.
    float opacity = 1;
};

// Something a canvas draws in its object's rectangle. A graphic that catches the pointer stops
// taps and drags from reaching what lies behind it even though it handles none itself (the
// backdrop of a dialog); by default only handlers are hit.
class Graphic : public Component {
public:
    virtual void Draw(render::Renderer& renderer, const DrawContext& context) = 0;

    bool CatchesPointer() const { return catchesPointer_; }
    void SetCatchesPointer(bool catches) { catchesPointer_ = catches; }

protected:
    // The object's RectTransform; a graphic without one draws nothing.
    RectTransform* Rect() const;

private:
    bool catchesPointer_ = false;
};

}  // namespace engine::ui
