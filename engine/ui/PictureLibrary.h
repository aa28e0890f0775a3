#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TtfFont.h"

namespace engine::ui {

// Textures for pictures by name, each made the first time it is asked for: a name ending in
// ".png" is a file, anything else an emoji sequence ("🐵", "👩‍🚀") drawn with the colour
// emoji font. The renderer must outlive the library, which gives its textures back when it goes.
class PictureLibrary {
public:
    explicit PictureLibrary(render::Renderer& renderer, const std::string& emojiFontFile =
                                                            std::string(text::kNotoColorEmojiFile));
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // kNoTexture, logged once, for a file that cannot be read or an emoji the font lacks.
    render::TextureId Picture(std::string_view name);

private:
    render::TextureId Load(const std::string& name) const;

    render::Renderer& renderer_;
    std::optional<text::TtfFont> emojiFont_;
    std::map<std::string, render::TextureId, std::less<>> pictures_;
};

}  // namespace engine::ui
