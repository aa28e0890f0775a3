/*
 * Turns a picture name into the corner points of a shape, from fixed corners or from points set at
 * even angles round a circle. Those angles start at a quarter turn and grow, which keeps the order
 * counter-clockwise. The name list in IsBlockOutline and the branches of BlockOutline are
 * separate, so a new shape has to be added to both.
 */
#include "src/games/blocks/BlockOutlines.h"

#include <cmath>
#include <numbers>

namespace tovik {
namespace {

using engine::Vec2;

// Corners on a circle of radius 0.5, the first straight up, or turned by `turn` of a step.
std::vector<Vec2> Regular(int corners, float turn = 0) {
    std::vector<Vec2> points;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(corners);
    for (int corner = 0; corner < corners; ++corner) {
        const float angle =
            std::numbers::pi_v<float> / 2 + (static_cast<float>(corner) + turn) * step;
        points.push_back({0.5f * std::cos(angle), 0.5f * std::sin(angle)});
    }
    return points;
}

std::vector<Vec2> Star() {
    std::vector<Vec2> points;
    constexpr int kTips = 5;
    const float step = std::numbers::pi_v<float> / kTips;
    for (int corner = 0; corner < 2 * kTips; ++corner) {
        // Even corners are tips and odd ones notches: corner 0 is at 90 degrees with radius 0.5,
        // corner 1 at 126 degrees with radius 0.22.
        const float radius = corner % 2 == 0 ? 0.5f : 0.22f;
        const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * step;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

std::vector<Vec2> Box(float halfWidth, float halfHeight) {
    return {{-halfWidth, -halfHeight},
            {halfWidth, -halfHeight},
            {halfWidth, halfHeight},
            {-halfWidth, halfHeight}};
}

}  // namespace

bool IsBlockOutline(std::string_view picture) {
    for (const std::string_view known :
         {"Square", "Rectangle", "Triangle", "Circle", "Star", "Diamond", "Hexagon"}) {
        if (picture == known) {
            return true;
        }
    }
    return false;
}

std::vector<Vec2> BlockOutline(std::string_view picture) {
    if (picture == "Rectangle") {
        return Box(0.5f, 0.3f);
    }
    if (picture == "Triangle") {
        return {{-0.5f, -0.43f}, {0.5f, -0.43f}, {0, 0.43f}};
    }
    if (picture == "Circle") {
        return Regular(28);
    }
    if (picture == "Star") {
        return Star();
    }
    if (picture == "Diamond") {
        return {{0, -0.5f}, {0.38f, 0}, {0, 0.5f}, {-0.38f, 0}};
    }
    if (picture == "Hexagon") {
        // Half a step moves the first corner from 90 to 120 degrees, so the hexagon lies flat at
        // top and bottom.
        return Regular(6, 0.5f);
    }
    // "Square" has no branch of its own and arrives here along with the unknown names.
    return Box(0.45f, 0.45f);
}

}  // namespace tovik
