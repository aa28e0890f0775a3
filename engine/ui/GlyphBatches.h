#pragma once

#include <utility>
#include <vector>

#include "engine/render/DrawImage.h"
#include "engine/render/Mesh.h"
#include "engine/ui/GlyphSource.h"

namespace engine::ui {

// The glyphs of one text gathered by texture and drawn as one call per texture, textures in
// the order they were first used; a whole line drawn from a shared atlas page is one call.
class GlyphBatches {
public:
    void Add(const GlyphPicture& glyph, const render::Quad& corners,
             const render::CornerTints& tints);
    void Draw(render::Renderer& renderer) const;

private:
    std::vector<std::pair<render::TextureId, render::Mesh>> batches_;
};

}  // namespace engine::ui
