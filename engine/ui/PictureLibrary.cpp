/*
 * Answers from a cache of names and, on a miss, loads a PNG or renders an emoji, uploads it and
 * stores the id. The library owns the textures, so ids it has handed out must not be used after it
 * is destroyed.
 */
#include "engine/ui/PictureLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/text/EmojiPicture.h"
#include "engine/text/Utf8.h"
#include "engine/ui/BitmapTexture.h"

namespace engine::ui {
namespace {

bool NamesAFile(std::string_view name) {
    constexpr std::string_view kExtension = ".png";
    // A bare ".png" does not count, and case matters: "a.PNG" is treated as an emoji sequence.
    return name.size() > kExtension.size() && name.ends_with(kExtension);
}

// Bitmap emoji fonts draw at their own size whatever size is asked for.
constexpr int kEmojiPixelSize = 109;

}  // namespace

PictureLibrary::PictureLibrary(render::Renderer& renderer, const std::string& emojiFontFile)
    : renderer_(renderer), emojiFont_(text::TtfFont::Open(emojiFontFile, kEmojiPixelSize)) {}

PictureLibrary::~PictureLibrary() {
    for (const auto& [name, texture] : pictures_) {
        if (texture != render::kNoTexture) {
            renderer_.DestroyTexture(texture);
        }
    }
}

render::TextureId PictureLibrary::Picture(std::string_view name) {
    // The map's transparent comparator lets a string_view be looked up without building a string
    // on a hit.
    if (const auto found = pictures_.find(name); found != pictures_.end()) {
        return found->second;
    }
    const std::string key(name);
    const render::TextureId texture = Load(key);
    if (texture == render::kNoTexture) {
        Log("no picture \"" + key + "\"");
    }
    // Failures are stored too, so a missing picture is not tried or logged again, even if its file
    // appears later.
    pictures_.emplace(key, texture);
    return texture;
}

render::TextureId PictureLibrary::Load(const std::string& name) const {
    if (NamesAFile(name)) {
        const render::ImageLoadResult loaded = render::LoadPng(name);
        if (!loaded.image) {
            Log(loaded.error);
            return render::kNoTexture;
        }
        return renderer_.CreateTexture(*loaded.image);
    }
    // Without an emoji font, PNG names still work.
    if (!emojiFont_) {
        return render::kNoTexture;
    }
    const std::optional<text::RgbaBitmap> emoji =
        text::RenderEmoji(*emojiFont_, text::DecodeUtf8(name));
    return emoji ? UploadBitmap(renderer_, *emoji) : render::kNoTexture;
}

}  // namespace engine::ui
