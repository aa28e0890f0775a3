#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace tovik::gallery {

// A five-pointed star filling its object's rectangle, point up: a concave outline, which the
// canvas's own shapes cannot draw.
class StarShape : public engine::ui::Graphic {
public:
    explicit StarShape(engine::Colour colour) : colour_(colour) {}

    void Draw(engine::render::Renderer& renderer, const engine::ui::DrawContext& context) override;

private:
    engine::Colour colour_;
};

}  // namespace tovik::gallery
