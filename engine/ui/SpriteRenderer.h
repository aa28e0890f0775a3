#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Fill.h"
#include "engine/ui/WorldGraphic.h"

namespace engine::ui {

// A fill centred on its object's world position, world size across before the object's world
// scale, turned with the object's world rotation. A negative scale mirrors the picture as a
// flip does; the corner radius is in world units.
class SpriteRenderer : public WorldGraphic, public Fill {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    void Draw(render::Renderer& renderer, const OrthographicCamera& camera) override;

private:
    Vec2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine::ui
