// The busiest frame of the Teeter game, with the full content: the reward playing (the machine
// shaking, the gumball rolling, the fish jumping, the slot glowing) while a choice is dragged
// over the answer side, so the trigger areas work too. The game's logic, animation and physics
// alone, and with the whole screen drawn by the software renderer, at 1920 x 1080. A 60 Hz
// frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

#include "bench/BusyProfiles.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/WorldRenderer.h"
#include "src/games/teeter/GameManagerTeeter.h"
#include "src/games/teeter/UIBalanceNumber.h"
#include "src/games/teeter/UITeeterFish.h"
#include "src/games/teeter/UITeeterGumball.h"
#include "src/root/LoadingManager.h"
#include "src/shell/App.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The app in the Teeter scene, its first question asked, the reward started over whenever it
// has played out and the first choice swinging over the answer side.
class TeeterRewarding {
public:
    TeeterRewarding() {
        tovik::App::Settings settings;
        settings.paths.content = TOVIK_CONTENT_DIR;
        settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
        settings.paths.data = data_.Path();
        app_ = tovik::App::Create(std::move(settings), *renderer_, std::cerr);
        if (!app_) {
            return;
        }
        app_->Launch();
        Step();
        tovik::LoadingManager::LoadWithLoadingScene("teeter", "main");
        for (int frame = 0; frame < 600 && Game() == nullptr; ++frame) {
            Step();
        }
        for (int frame = 0; frame < 600 && Game() != nullptr && !Game()->IsInitialized(); ++frame) {
            Step();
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
        Step();
    }

    void Draw() {
        renderer_->BeginFrame({0, 0, 0, 1});
        engine::ui::DrawScenes(*renderer_, app_->Engine().Scenes());
        renderer_->EndFrame();
    }

private:
    void Step() { app_->Engine().Step(kFrame); }

    tovik::bench::TemporaryDataFolder data_;
    std::unique_ptr<engine::render::SdlRenderer> renderer_ =
        engine::render::SdlRenderer::Offscreen(1920, 1080);
    std::unique_ptr<tovik::App> app_;
    int swing_ = 0;
};

void RunRewardFrames(benchmark::State& state, bool drawn) {
    TeeterRewarding game;
    if (!game.Ready()) {
        state.SkipWithError("the Teeter game did not come into play");
        return;
    }
    for (auto _ : state) {
        game.Frame();
        if (drawn) {
            game.Draw();
        }
    }
}

void TeeterRewardFrameLogicAnimationAndPhysics(benchmark::State& state) {
    RunRewardFrames(state, false);
}
BENCHMARK(TeeterRewardFrameLogicAnimationAndPhysics)->Unit(benchmark::kMicrosecond);

void TeeterRewardFrameWithRendering(benchmark::State& state) {
    RunRewardFrames(state, true);
}
BENCHMARK(TeeterRewardFrameWithRendering)->Unit(benchmark::kMicrosecond);

}  // namespace
