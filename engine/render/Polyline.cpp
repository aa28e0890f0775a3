#include "engine/render/Polyline.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"
#include "engine/render/VectorMath.h"

namespace engine::render {
namespace {

// Up to this bend the two segments share a mitred pair of corners, which keeps translucent
// lines even at the joint; beyond it the mitre would poke out past 1.4 half-widths.
constexpr float kSharpestMitre = std::numbers::pi_v<float> / 2;
// Points closer than this give no usable direction between them.
constexpr float kShortestSegment = 1e-3f;

// The line's two edges at one point along it.
struct Edges {
    std::uint32_t left, right;
};

class PolylineMesh {
public:
    explicit PolylineMesh(float halfWidth) : half_(halfWidth) {}

    Edges AddEdges(Vec2 point, Vec2 offset, Colour colour) {
        return {mesh_.Add(point + offset, colour), mesh_.Add(point - offset, colour)};
    }

    void AddSegment(Edges from, Edges to) {
        mesh_.AddTriangle(from.left, from.right, to.right);
        mesh_.AddTriangle(from.left, to.right, to.left);
    }

    // Ends the segment arriving at the point and gives the edges the next one leaves from.
    Edges AddBend(Edges arriving, Vec2 point, Vec2 in, Vec2 out, Colour colour) {
        const float turn = std::atan2(Cross(in, out), Dot(in, out));
        if (std::abs(turn) <= kSharpestMitre) {
            const Vec2 bisector = Normalised(LeftNormal(in) + LeftNormal(out));
            const Edges mitre = AddEdges(point, bisector * (half_ / std::cos(turn / 2)), colour);
            AddSegment(arriving, mitre);
            return mitre;
        }
        const Edges ending = AddEdges(point, LeftNormal(in) * half_, colour);
        AddSegment(arriving, ending);
        const Edges leaving = AddEdges(point, LeftNormal(out) * half_, colour);
        // A left turn opens its right side; there a fan around the point closes the gap. The
        // inner side is already covered where the two segments overlap.
        const bool left = turn > 0;
        AddRoundOutside(point, LeftNormal(in) * (left ? -half_ : half_), turn,
                        left ? ending.right : ending.left, left ? leaving.right : leaving.left,
                        colour);
        return leaving;
    }

    void Draw(Renderer& renderer) const { mesh_.Draw(renderer); }

private:
    void AddRoundOutside(Vec2 point, Vec2 startOffset, float turn, std::uint32_t first,
                         std::uint32_t last, Colour colour) {
        const std::uint32_t centre = mesh_.Add(point, colour);
        const int segments = ArcSegments(half_, std::abs(turn));
        std::uint32_t previous = first;
        for (int i = 1; i < segments; ++i) {
            const float angle = turn * static_cast<float>(i) / static_cast<float>(segments);
            const std::uint32_t next = mesh_.Add(point + Rotated(startOffset, angle), colour);
            mesh_.AddTriangle(centre, previous, next);
            previous = next;
        }
        mesh_.AddTriangle(centre, previous, last);
    }

    float half_;
    Mesh mesh_;
};

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points) {
    std::vector<Vec2> distinct;
    for (const Vec2 point : points) {
        if (distinct.empty() || Length(point - distinct.back()) >= kShortestSegment) {
            distinct.push_back(point);
        }
    }
    return distinct;
}

}  // namespace

void DrawPolyline(Renderer& renderer, std::span<const Vec2> points, float width, Colour startColour,
                  Colour endColour) {
    const std::vector<Vec2> path = WithoutRepeats(points);
    if (path.size() < 2 || width <= 0) {
        return;
    }
    std::vector<float> distance(path.size(), 0.0f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        distance[i] = distance[i - 1] + Length(path[i] - path[i - 1]);
    }
    const auto colourAt = [&](std::size_t i) {
        return Lerp(startColour, endColour, distance[i] / distance.back());
    };

    const float half = width / 2;
    PolylineMesh line(half);
    Vec2 direction = Normalised(path[1] - path[0]);
    Edges tail = line.AddEdges(path[0], LeftNormal(direction) * half, colourAt(0));
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 next = Normalised(path[i + 1] - path[i]);
        tail = line.AddBend(tail, path[i], direction, next, colourAt(i));
        direction = next;
    }
    const std::size_t last = path.size() - 1;
    line.AddSegment(tail, line.AddEdges(path[last], LeftNormal(direction) * half, colourAt(last)));
    line.Draw(renderer);
}

}  // namespace engine::render
