#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Math.h"
#include "engine/render/DrawImage.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

enum class ImageShape {
    Rectangle,
    // Corners rounded by the corner radius; a long rectangle becomes a pill.
    RoundedRectangle,
    // The largest circle centred in the rectangle.
    Circle,
};

// What images on a canvas and sprites in the world paint: a picture tinted by the colour, or,
// without one, a solid shape in the colour. The opacity multiplies the alpha. A picture is
// always drawn as a rectangle: the shape applies to solid fills. Being the animated visual of
// both, one animation clip drives either.
class Fill : public anim::AnimatedVisual {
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
    // In the units of the space the fill is placed in: canvas units or world units.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    void SetSpriteLookup(SpriteLookup lookup) { spriteLookup_ = std::move(lookup); }

    void SetAnimatedColour(Colour colour) override { colour_ = colour; }
    void SetAnimatedOpacity(float opacity) override { opacity_ = opacity; }
    void SetAnimatedSprite(const std::string& sprite) override;

protected:
    struct Placement {
        // Before rotation, in screen pixels.
        render::Rect screen;
        // Counter-clockwise about the rectangle's centre.
        float rotationDegrees = 0;
        // Pixels per unit of the corner radius.
        float scale = 1;
        // Mirrors the picture; solid shapes are symmetric, so they ignore it.
        render::UvRect uv;
        // Of the groups the fill is drawn under.
        float opacity = 1;
    };

    void Paint(render::Renderer& renderer, const Placement& placement) const;

private:
    render::TextureId texture_ = render::kNoTexture;
    Colour colour_;
    float opacity_ = 1;
    ImageShape shape_ = ImageShape::Rectangle;
    float cornerRadius_ = 0;
    SpriteLookup spriteLookup_;
};

}  // namespace engine::ui
