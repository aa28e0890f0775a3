#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageShape {
    Rectangle,
    // Corners rounded by the corner radius; a long rectangle becomes a pill.
    RoundedRectangle,
    // The largest circle centred in the rectangle.
    Circle,
};

// A picture stretched over the object's rectangle, or, without one, a solid shape. The colour
// tints the picture or fills the shape; the opacity multiplies its alpha. A picture is always
// drawn as a rectangle: the shape applies to solid fills.
class Image : public Graphic, public anim::AnimatedVisual {
public:
    // Finds the picture an animation names by sprite; unset, sprite tracks change nothing.
    using SpriteLookup = std::function<render::TextureId(const std::string& sprite)>;

    render::TextureId Texture() const { return texture_; }
    void SetTexture(render::TextureId texture) { texture_ = texture; }
    Colour GetColour() const { return colour_; }
    void SetColour(Colour colour) { colour_ = colour; }
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }
    ImageShape Shape() const { return shape_; }
    void SetShape(ImageShape shape) { shape_ = shape; }
    // In canvas units.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    void SetSpriteLookup(SpriteLookup lookup) { spriteLookup_ = std::move(lookup); }

    void Draw(render::Renderer& renderer, const DrawContext& context) override;

    void SetAnimatedColour(Colour colour) override { colour_ = colour; }
    void SetAnimatedOpacity(float opacity) override { opacity_ = opacity; }
    void SetAnimatedSprite(const std::string& sprite) override;

private:
    render::TextureId texture_ = render::kNoTexture;
    Colour colour_;
    float opacity_ = 1;
    ImageShape shape_ = ImageShape::Rectangle;
    float cornerRadius_ = 0;
    SpriteLookup spriteLookup_;
};

}  // namespace engine::ui
