#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/RgbaBitmap.h"

namespace engine::ui {

// Text draws bitmaps in the font's byte layout; renderers take images. kNoTexture for an empty
// bitmap.
render::TextureId UploadBitmap(render::Renderer& renderer, const text::RgbaBitmap& bitmap);

}  // namespace engine::ui
