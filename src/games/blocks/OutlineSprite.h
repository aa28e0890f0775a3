#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Math.h"
#include "engine/ui/WorldGraphic.h"

namespace tovik {

// A shape in the world drawn from its outline: filled in its colour, with a darker edge, both
// scaled and turned with its object. Blocks and the board's slots are drawn this way, so a
// block and its slot show exactly the same shape.
class OutlineSprite : public engine::ui::WorldGraphic, public engine::anim::AnimatedVisual {
public:
    const std::vector<engine::Vec2>& Outline() const { return outline_; }
    // In the object's own units.
    void SetOutline(std::vector<engine::Vec2> outline) { outline_ = std::move(outline); }
    engine::Colour GetColour() const { return colour_; }
    void SetColour(engine::Colour colour) { colour_ = colour; }
    // World units across; none draws no edge.
    void SetEdge(float width, engine::Colour colour);
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }

    void Draw(engine::render::Renderer& renderer,
              const engine::ui::OrthographicCamera& camera) override;

    void SetAnimatedColour(engine::Colour colour) override { colour_ = colour; }
    void SetAnimatedOpacity(float opacity) override { opacity_ = opacity; }
    void SetAnimatedSprite(const std::string& /*sprite*/) override {}

private:
    std::vector<engine::Vec2> outline_;
    engine::Colour colour_;
    float edgeWidth_ = 0;
    engine::Colour edgeColour_;
    float opacity_ = 1;
};

}  // namespace tovik
