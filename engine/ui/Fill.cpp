/*
 * Paints a fill into a placement already worked out in screen pixels. A texture goes straight to
 * the image drawing with its rotation and mirroring; without one, the shape becomes an outline, is
 * turned about its centre and is drawn as a convex mesh.
 */
#include "engine/ui/Fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"

namespace engine::ui {
namespace {

std::vector<Vec2> ShapeOutline(ImageShape shape, render::Rect rect, float radius) {
    switch (shape) {
        case ImageShape::RoundedRectangle: {
            const float corner = render::CornerRadius(rect, radius);
            return render::RoundedRectOutline(rect, corner, render::CornerSegments(corner));
        }
        case ImageShape::Circle: {
            // The shorter side sets the radius, so a 100 by 60 rectangle holds a circle of radius
            // 30.
            const float r = std::min(rect.width, rect.height) / 2;
            return render::EllipseOutline(rect.Centre(), {r, r}, render::EllipseSegments({r, r}));
        }
        case ImageShape::Rectangle:
            break;
    }
    return render::RoundedRectOutline(rect, 0, 0);
}

// Turning only when asked keeps unrotated outlines exactly where the rectangle says.
void Rotate(std::vector<Vec2>& points, Vec2 centre, float degrees) {
    if (degrees == 0) {
        return;
    }
    const float c = std::cos(degrees * kDegreesToRadians);
    const float s = std::sin(degrees * kDegreesToRadians);
    // The offset is copied before the point is overwritten, since both new coordinates need both
    // old ones. At 90 degrees an offset of (1, 0) becomes (0, 1).
    for (Vec2& point : points) {
        const Vec2 d = point - centre;
        point = centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
}

}  // namespace

void Fill::SetAnimatedSprite(const std::string& sprite) {
    if (spriteLookup_) {
        texture_ = spriteLookup_(sprite);
    }
}

void Fill::Paint(render::Renderer& renderer, const Placement& placement) const {
    // The tint is a local copy, so the groups' opacity never builds up in the stored colour from
    // frame to frame.
    Colour colour = colour_;
    colour.a *= opacity_ * placement.opacity;
    if (placement.screen.IsEmpty() || colour.a <= 0) {
        return;
    }
    if (texture_ != render::kNoTexture) {
        render::DrawImage(renderer, texture_, placement.screen, placement.rotationDegrees,
                          placement.uv, colour);
        return;
    }
    // The radius is in the fill's own units while the rectangle is in pixels, so it is scaled
    // first: 8 units at a scale of 1.5 round by 12 pixels.
    std::vector<Vec2> outline =
        ShapeOutline(shape_, placement.screen, cornerRadius_ * placement.scale);
    Rotate(outline, placement.screen.Centre(), placement.rotationDegrees);
    render::Mesh mesh;
    mesh.AddConvex(outline, colour);
    mesh.Draw(renderer);
}

}  // namespace engine::ui
