#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/Wiring.h"

namespace engine::anim {
class Animator;
}

namespace tovik {

// The fish that jumps for the gumball. Its own animation says when it splashes, catches the
// gum and is done jumping.
class UITeeterFish : public engine::Component, public Wired {
public:
    struct Parts {
        engine::anim::Animator* animator;
    };
    void Wire(Parts parts);
    std::vector<std::string_view> MissingReferences() const override;

    engine::anim::Animator* _animator = nullptr;

    void Jump(int score);
    void OnJumpComplete();
    void Splash();
    void CatchGum();

protected:
    void Awake() override;

private:
    void HandleAnimationEvent(std::string_view name);
};

}  // namespace tovik
