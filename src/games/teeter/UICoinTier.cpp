/*
 * Turns a score into a progress fraction and that fraction into one of several equally wide colour
 * steps.
 */
#include "src/games/teeter/UICoinTier.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteRenderer.h"

namespace tovik {

void UICoinTier::Wire(Parts parts) {
    _image = parts.image;
    _coinSprites = std::move(parts.coinSprites);
    CheckWired("UICoinTier");
}

std::vector<std::string_view> UICoinTier::MissingReferences() const {
    return Unset({{"_image", _image}, {"_coinSprites", _coinSprites.empty() ? nullptr : this}});
}

float UICoinTier::Progress(int score, int scoreLimit) {
    // Casting before dividing keeps the fraction: 3 of 10 gives 0.3, not 0.
    return scoreLimit > 0 ? static_cast<float>(score) / static_cast<float>(scoreLimit) : 0;
}

void UICoinTier::SetCoinTier(float normal) {
    if (_coinSprites.empty()) {
        return;
    }
    const int looks = static_cast<int>(_coinSprites.size());
    // Not a number (no progress measured) reads as none.
    const float progress = std::isnan(normal) ? 0 : normal;
    // With three looks, 0.5 gives 1.5, floored to 1. Full progress gives about 3, which the clamp
    // brings back to the last look, 2. Clamping before the cast also keeps huge values within int
    // range.
    const float index = std::floor(progress / (1.0f / static_cast<float>(looks)));
    tier_ = static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(looks - 1)));
    if (_image != nullptr) {
        _image->SetColour(_coinSprites[static_cast<std::size_t>(tier_)]);
    }
}

}  // namespace tovik
