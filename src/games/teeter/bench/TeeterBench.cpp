// The busiest frame of the Teeter game, with the full content: the reward playing (the machine
// shaking, the gumball rolling, the fish jumping, the slot glowing) while a choice is dragged
// over the answer side, so the trigger areas work too. The game's logic, animation and physics
// alone, and with the whole screen drawn by the software renderer, at 1920 x 1080. A 60 Hz
// frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Budget.h"
#include "bench/GameFrames.h"
#include "bench/GameInPlay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "src/games/teeter/GameManagerTeeter.h"
#include "src/games/teeter/UIBalanceNumber.h"
#include "src/games/teeter/UITeeterFish.h"
#include "src/games/teeter/UITeeterGumball.h"

namespace {

// The app in the Teeter scene, its first question asked, the reward started over whenever it
// has played out and the first choice swinging over the answer side.
class TeeterRewarding : public tovik::bench::GameInPlay {
public:
    TeeterRewarding() : GameInPlay("teeter") {
        if (Started()) {
            RunUntil([this] { return Ready(); });
        }
    }

    tovik::GameManagerTeeter* Game() const {
        return dynamic_cast<tovik::GameManagerTeeter*>(tovik::GameManagerBase::Instance());
    }
    bool Ready() const { return Game() != nullptr && Game()->IsInitialized(); }

    void Frame() {
        tovik::GameManagerTeeter& game = *Game();
        if (game._fish->_animator->CurrentStateName() == "BaseLayer.Swim") {
            game._gumball->Roll(0);
            game._fish->Jump(0);
            game._coinMachine->SetTrigger("Insert");
            game._slot->SetBool("Highlight", true);
        }
        tovik::UIBalanceNumber& choice = *game._choiceBalances[0];
        swing_ = (swing_ + 1) % 120;
        const engine::Vec3 home = choice.InitialPosition();
        const float along = static_cast<float>(swing_) / 120.0f;
        choice.GetTransform().SetPosition({home.x + 6 * along, home.y + 4.6f * along, 0});
        Frames(1);
    }

private:
    int swing_ = 0;
};

void RunRewardFrames(benchmark::State& state, bool drawn) {
    tovik::bench::TimeGameFrames(state, drawn, &TeeterRewarding::Frame,
                                 "the Teeter game did not come into play");
}

void TeeterRewardFrameLogicAnimationAndPhysics(benchmark::State& state) {
    RunRewardFrames(state, false);
}
BENCHMARK(TeeterRewardFrameLogicAnimationAndPhysics)->Unit(benchmark::kMicrosecond);
// A game scene's logic, animation and physics: a small fraction of the frame.
const tovik::bench::Budget kLogicBudget{"TeeterRewardFrameLogicAnimationAndPhysics",
                                        tovik::bench::kFrame / tovik::bench::kSmallFraction};

void TeeterRewardFrameWithRendering(benchmark::State& state) {
    RunRewardFrames(state, true);
}
BENCHMARK(TeeterRewardFrameWithRendering)->Unit(benchmark::kMicrosecond);
// A busy frame drawn whole by the software renderer at 1920 x 1080.
const tovik::bench::Budget kFrameBudget{"TeeterRewardFrameWithRendering",
                                        std::chrono::milliseconds{4}};

}  // namespace
