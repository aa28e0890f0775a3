/*
 * Gives some textured quads separate vertices, so that SDL's software renderer does not draw them
 * as a plain stretched copy. SeparateTurnedQuads goes through neighbouring triangles, ShareAnEdge
 * finds pairs with a common edge, and Rectangle judges whether a pair is upright and whether a
 * copy would show its texture correctly. Where it would not, the second triangle gets duplicates
 * of its vertices, with the same positions, colours and texture coordinates.
 */
#include "engine/render/SdlSoftwareQuads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {
namespace {

using Corners = std::array<int, 4>;

// The four corners of two triangles that share exactly one edge.
bool ShareAnEdge(const int* first, const int* second, Corners& corners) {
    int shared = 0;
    int other = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::find(first, first + 3, second[k]) != first + 3) {
            ++shared;
        } else {
            other = second[k];
        }
    }
    // Triangles 0 1 2 and 2 3 0 share 2 and 0, giving corners 0 1 2 3. For two identical triangles
    // other is still -1, so corners may be used only when the result is true.
    corners = {first[0], first[1], first[2], other};
    return shared == 2;
}

// Keeps references to both arguments, so it must not outlive them.
class Rectangle {
public:
    Rectangle(const std::vector<SDL_Vertex>& vertices, const Corners& corners)
        : vertices_(vertices), corners_(corners) {
        const SDL_FPoint start = vertices[corners[0]].position;
        low_ = high_ = start;
        for (const int corner : corners) {
            const SDL_FPoint p = vertices[corner].position;
            low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
            high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
        }
    }

    // Every corner on a different corner of the bounds, which is what SDL tests for, exactly.
    bool IsUpright() const {
        int seen = 0;
        for (const int corner : corners_) {
            const SDL_FPoint p = vertices_[corner].position;
            const bool left = p.x == low_.x, right = p.x == high_.x;
            const bool top = p.y == low_.y, bottom = p.y == high_.y;
            if (!(left || right) || !(top || bottom)) {
                return false;
            }
            // One bit per corner. A quad without width has left and right both true, sets only the
            // right-hand bits and fails the test.
            seen |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
        }
        return seen == 0b1111;
    }

    // The copy stretches the texture coordinates of the top-left and bottom-right corners
    // over the bounds: right only when the other two corners agree with that.
    bool CopyShowsTheTexture() const {
        // Relies on IsUpright having passed, so that both lookups find a corner.
        const SDL_FPoint topLeft = TexCoordAt(low_.x, low_.y);
        const SDL_FPoint bottomRight = TexCoordAt(high_.x, high_.y);
        constexpr float kSame = 1e-6f;
        for (const int corner : corners_) {
            const SDL_Vertex& v = vertices_[corner];
            // For a quarter turn with (0, 1) top left and (1, 0) bottom right, the copy would give
            // the top-right corner (1, 1) where the vertex has (0, 0). A mirrored quad passes.
            const float u = v.position.x == low_.x ? topLeft.x : bottomRight.x;
            const float w = v.position.y == low_.y ? topLeft.y : bottomRight.y;
            if (std::abs(v.tex_coord.x - u) > kSame || std::abs(v.tex_coord.y - w) > kSame) {
                return false;
            }
        }
        return true;
    }

private:
    SDL_FPoint TexCoordAt(float x, float y) const {
        for (const int corner : corners_) {
            const SDL_Vertex& v = vertices_[corner];
            if (v.position.x == x && v.position.y == y) {
                return v.tex_coord;
            }
        }
        return {};
    }

    const std::vector<SDL_Vertex>& vertices_;
    const Corners& corners_;
    SDL_FPoint low_, high_;
};

}  // namespace

void SeparateTurnedQuads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    for (std::size_t second = 3; second + 3 <= indices.size(); second += 3) {
        Corners corners;
        if (!ShareAnEdge(&indices[second - 3], &indices[second], corners)) {
            continue;
        }
        const Rectangle quad(vertices, corners);
        if (!quad.IsUpright() || quad.CopyShowsTheTexture()) {
            continue;
        }
        // With four vertices, indices 0 1 2 2 3 0 become 0 1 2 4 5 6, and the pair no longer
        // shares an edge by index.
        for (std::size_t k = second; k < second + 3; ++k) {
            const SDL_Vertex copy = vertices[static_cast<std::size_t>(indices[k])];
            vertices.push_back(copy);
            indices[k] = static_cast<int>(vertices.size() - 1);
        }
    }
}

}  // namespace engine::render
