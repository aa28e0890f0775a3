#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}

namespace tovik {

// The scale. Its animation tilts by the score: answer side up while it is lighter, level when
// both sides are equal, down while it is heavier.
class UIBalanceBoard : public engine::Component, public Wired {
public:
    struct Parts {
        engine::anim::Animator* animator;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::anim::Animator* _animator = nullptr;

    // A round's opening score after a lighter one tilts without the bump of a piece placed.
    void SetScore(int score, bool firstScore);
    int PreviousScore() const { return _previousScore; }

private:
    int _previousScore = -1;
};

}  // namespace tovik
