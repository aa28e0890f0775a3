/*
 * Cuts an outline into convex pieces by clipping it into triangles and then gluing neighbours back
 * together while the result stays convex and small. SplitIntoConvexPieces drops flat corners,
 * turns the ring counter-clockwise, and returns it whole if it already fits; otherwise EarClip
 * supplies triangles and MergeOnePair runs until no pair can be joined. The ear, convexity and
 * shared-edge tests read their signs and directions for counter-clockwise rings, so the winding
 * must be settled first.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::physics {
namespace {
// Corners closer to a straight line than this add nothing a solver can use.
constexpr float kFlatness = 1e-6f;

// Twice the signed area of the triangle: positive when `b` lies to the left of the line from
// `origin` to `a`. For (0,0), (1,0), (0,1) it gives 1.
float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    const Vec2 u = a - origin;
    const Vec2 v = b - origin;
    return u.x * v.y - u.y * v.x;
}

// Needs a counter-clockwise triangle. Points on the border count as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsEar(const Outline& ring, std::size_t previous, std::size_t corner, std::size_t next) {
    const Vec2 a = ring[previous];
    const Vec2 b = ring[corner];
    const Vec2 c = ring[next];
    // A reflex or nearly flat corner cannot be cut off as a triangle.
    if (Cross(a, b, c) <= kFlatness) {
        return false;
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (i == previous || i == corner || i == next) {
            continue;
        }
        const Vec2 p = ring[i];
        // Border points count as inside, so another corner at the same place as one of these three
        // would otherwise block the ear.
        if (p == a || p == b || p == c) {
            continue;
        }
        if (InsideTriangle(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

// Every pass removes one corner, by clipping or by dropping, so the loop ends, with at most n - 2
// triangles from n corners.
std::vector<Outline> EarClip(Outline ring) {
    std::vector<Outline> triangles;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t corner = 0; corner < n && !clipped; ++corner) {
            // Adding n first keeps the unsigned index from wrapping below zero at corner 0.
            const std::size_t previous = (corner + n - 1) % n;
            const std::size_t next = (corner + 1) % n;
            if (IsEar(ring, previous, corner, next)) {
                triangles.push_back({ring[previous], ring[corner], ring[next]});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(corner));
                clipped = true;
            }
        }
        if (!clipped) {
            // Only flat corners remain: dropping one loses no area.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > kFlatness) {
        triangles.push_back(ring);
    }
    return triangles;
}

Outline WithoutFlatCorners(const Outline& outline) {
    Outline kept;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 previous = outline[(i + n - 1) % n];
        const Vec2 next = outline[(i + 1) % n];
        if (std::fabs(Cross(previous, outline[i], next)) > kFlatness) {
            kept.push_back(outline[i]);
        }
    }
    return kept;
}

// `a` and `b` joined along an edge they share in opposite directions, if they share one.
std::optional<Outline> JoinAlongSharedEdge(const Outline& a, const Outline& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 from = a[i];
        const Vec2 to = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Two counter-clockwise neighbours run along their common edge in opposite directions.
            // Exact comparison works because the corners are copied, not computed.
            if (!(b[j] == to && b[(j + 1) % b.size()] == from)) {
                continue;
            }
            Outline joined;
            // Takes all of `a` starting at `to`, then the corners of `b` that are not on the edge.
            // With a = 0,1,2 and b = 0,2,3 the edge is 2 to 0, and the result is 0,1,2,3.
            for (std::size_t k = 0; k < a.size(); ++k) {
                joined.push_back(a[(i + 1 + k) % a.size()]);
            }
            for (std::size_t k = 2; k < b.size(); ++k) {
                joined.push_back(b[(j + k) % b.size()]);
            }
            // Corners that became flat through the join go now, so they do not count towards the
            // vertex limit.
            return WithoutFlatCorners(joined);
        }
    }
    return std::nullopt;
}

// Joins the first pair of pieces whose union is still a small enough convex piece.
bool MergeOnePair(std::vector<Outline>& pieces, std::size_t maxVertices) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            auto joined = JoinAlongSharedEdge(pieces[i], pieces[j]);
            if (joined && joined->size() <= maxVertices && IsConvex(*joined)) {
                pieces[i] = std::move(*joined);
                // Since j is greater than i, erasing it leaves the merged piece in its place.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}
}  // namespace

// The shoelace sum; a counter-clockwise unit square gives 2.
float SignedDoubleArea(const Outline& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

float Area(const Outline& outline) {
    return std::fabs(SignedDoubleArea(outline)) / 2;
}

// Expects counter-clockwise winding: a clockwise outline turns right at its corners and fails.
bool IsConvex(const Outline& outline) {
    const std::size_t n = outline.size();
    if (n < 3) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) < -kFlatness) {
            return false;
        }
    }
    return true;
}

std::vector<Outline> SplitIntoConvexPieces(const Outline& outline, std::size_t maxVertices) {
    Outline ring = WithoutFlatCorners(outline);
    if (ring.size() < 3) {
        return {};
    }
    if (SignedDoubleArea(ring) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    if (ring.size() <= maxVertices && IsConvex(ring)) {
        return {ring};
    }
    std::vector<Outline> pieces = EarClip(std::move(ring));
    // Each merge leaves one piece fewer, so this ends.
    while (MergeOnePair(pieces, maxVertices)) {
    }
    return pieces;
}

}  // namespace engine::physics
