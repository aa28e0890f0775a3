#include "engine/ui/BitmapTexture.h"

#include <cstring>

namespace engine::ui {

render::TextureId UploadBitmap(render::Renderer& renderer, const text::RgbaBitmap& bitmap) {
    if (bitmap.Empty()) {
        return render::kNoTexture;
    }
    render::Image image(bitmap.width, bitmap.height);
    // Both are tightly packed straight-alpha RGBA rows from the top.
    std::memcpy(image.Pixels().data(), bitmap.pixels.data(), image.Pixels().size_bytes());
    return renderer.CreateTexture(image);
}

}  // namespace engine::ui
