/*
 * Collects glyph quads into one mesh per texture, then draws the meshes in turn.
 */
#include "engine/ui/GlyphBatches.h"

#include <algorithm>

namespace engine::ui {

void GlyphBatches::Add(const GlyphPicture& glyph, const render::Quad& corners,
                       const render::CornerTints& tints) {
    // A linear search is enough for the few textures a text uses, and appending new ones keeps the
    // order of first use.
    auto batch = std::ranges::find(batches_, glyph.texture,
                                   &std::pair<render::TextureId, render::Mesh>::first);
    if (batch == batches_.end()) {
        batch = batches_.insert(batches_.end(), {glyph.texture, render::Mesh{}});
    }
    render::AddImage(batch->second, corners, glyph.uv, tints);
}

void GlyphBatches::Draw(render::Renderer& renderer) const {
    for (const auto& [texture, mesh] : batches_) {
        mesh.Draw(renderer, texture);
    }
}

}  // namespace engine::ui
