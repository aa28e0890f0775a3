#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/core/Wiring.h"

namespace engine::ui {
class SpriteRenderer;
}

namespace tovik {

// A coin look that shows how far the child has come in the game: bronze, silver, gold.
class UICoinTier : public engine::Component, public Wired {
public:
    struct Parts {
        engine::ui::SpriteRenderer* image;
        // Lowest progress first.
        std::vector<engine::Colour> coinSprites;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::ui::SpriteRenderer* _image = nullptr;
    std::vector<engine::Colour> _coinSprites;

    // A score's progress towards the game's score limit; without a limit there is no progress
    // to show, which is the lowest look.
    static float Progress(int score, int scoreLimit);
    // `normal` is the progress from 0 to 1; outside it, the nearest end's look.
    void SetCoinTier(float normal);
    // The look shown last; -1 before any.
    int Tier() const { return tier_; }

private:
    int tier_ = -1;
};

}  // namespace tovik
