#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A fill stretched over the object's rectangle; its corner radius is in canvas units.
class Image : public Graphic, public Fill {
public:
    void Draw(render::Renderer& renderer, const DrawContext& context) override;
};

}  // namespace engine::ui
