#include "engine/render/Triangulation.h"

#include <algorithm>
#include <numeric>

#include "engine/render/VectorMath.h"

namespace engine::render {
namespace {

// Positive when o, a, b turn counter-clockwise.
float Turn(Vec2 o, Vec2 a, Vec2 b) {
    return Cross(a - o, b - o);
}

float TwiceSignedArea(std::span<const Vec2> outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return sum;
}

class EarClipper {
public:
    explicit EarClipper(std::span<const Vec2> outline) : outline_(outline), open_(outline.size()) {
        std::iota(open_.begin(), open_.end(), 0u);
        if (TwiceSignedArea(outline) < 0) {
            std::reverse(open_.begin(), open_.end());
        }
    }

    std::vector<std::uint32_t> Run() {
        std::size_t at = 0;
        std::size_t misses = 0;
        while (open_.size() > 3) {
            at %= open_.size();
            const Corners corners = CornersAround(at);
            const float turn =
                Turn(outline_[corners.previous], outline_[corners.here], outline_[corners.next]);
            if (turn == 0) {
                // A point in a straight run, or a doubled one: there is no area to fill.
                Remove(at);
                misses = 0;
            } else if ((turn > 0 && IsEar(corners)) || misses > open_.size()) {
                // A full round without an ear means the outline crosses itself; clipping
                // regardless still ends the walk.
                triangles_.insert(triangles_.end(), {corners.previous, corners.here, corners.next});
                Remove(at);
                misses = 0;
            } else {
                ++at;
                ++misses;
            }
        }
        triangles_.insert(triangles_.end(), open_.begin(), open_.end());
        return std::move(triangles_);
    }

private:
    struct Corners {
        std::uint32_t previous, here, next;
    };

    Corners CornersAround(std::size_t at) const {
        const std::size_t count = open_.size();
        return {open_[(at + count - 1) % count], open_[at], open_[(at + 1) % count]};
    }

    void Remove(std::size_t at) { open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(at)); }

    // No other corner may lie inside the triangle or on its edges, or cutting it off would
    // take area that is not the polygon's.
    bool IsEar(Corners corners) const {
        const Vec2 a = outline_[corners.previous];
        const Vec2 b = outline_[corners.here];
        const Vec2 c = outline_[corners.next];
        for (const std::uint32_t other : open_) {
            const Vec2 p = outline_[other];
            if (p == a || p == b || p == c) {
                continue;
            }
            if (Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0) {
                return false;
            }
        }
        return true;
    }

    std::span<const Vec2> outline_;
    std::vector<std::uint32_t> open_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace

std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> outline) {
    if (outline.size() < 3 || TwiceSignedArea(outline) == 0) {
        return {};
    }
    return EarClipper(outline).Run();
}

}  // namespace engine::render
