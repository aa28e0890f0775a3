#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/WorldGraphic.h"

namespace engine::ui {

// A line through points in its object's local space, so it moves, turns and scales with the
// object; its width is in world units and does not scale, so a trail keeps its weight.
class Polyline : public WorldGraphic {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Colour StartColour() const { return startColour_; }
    Colour EndColour() const { return endColour_; }
    void SetColours(Colour start, Colour end);

    void Draw(render::Renderer& renderer, const OrthographicCamera& camera) override;

private:
    std::vector<Vec2> points_;
    float width_ = 0.1f;
    Colour startColour_;
    Colour endColour_;
};

}  // namespace engine::ui
