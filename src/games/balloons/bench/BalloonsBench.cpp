// One frame of the Balloons game in play, with the full content: the game's logic and physics
// alone, and with the whole screen drawn by the software renderer, at 1920 x 1080. A 60 Hz
// frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

#include "bench/Budget.h"
#include "bench/BusyProfiles.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/WorldRenderer.h"
#include "src/games/balloons/GameManagerBalloons.h"
#include "src/root/LoadingManager.h"
#include "src/shell/App.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The app, moved into the Balloons scene and on until its first round is in play.
struct BalloonsInPlay {
    tovik::bench::TemporaryDataFolder data;
    std::unique_ptr<engine::render::SdlRenderer> renderer =
        engine::render::SdlRenderer::Offscreen(1920, 1080);
    std::unique_ptr<tovik::App> app;

    BalloonsInPlay() {
        tovik::App::Settings settings;
        settings.paths.content = TOVIK_CONTENT_DIR;
        settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
        settings.paths.data = data.Path();
        app = tovik::App::Create(std::move(settings), *renderer, std::cerr);
        if (!app) {
            return;
        }
        app->Launch();
        Frames(30);
        tovik::LoadingManager::LoadWithLoadingScene("balloons", "main");
        for (int frame = 0; frame < 600 && !Playing(); ++frame) {
            Frames(1);
        }
    }
    ~BalloonsInPlay() { app.reset(); }

    bool Playing() const {
        const auto* game =
            dynamic_cast<const tovik::GameManagerBalloons*>(tovik::GameManagerBase::Instance());
        return game != nullptr && !game->IsWaiting();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->Engine().Step(kFrame);
        }
    }
    void Draw() {
        renderer->BeginFrame({0, 0, 0, 1});
        engine::ui::DrawScenes(*renderer, app->Engine().Scenes());
        renderer->EndFrame();
    }
};

void BalloonsFrameLogicAndPhysics(benchmark::State& state) {
    BalloonsInPlay game;
    if (!game.app || !game.Playing()) {
        state.SkipWithError("the Balloons game did not come into play");
        return;
    }
    for (auto _ : state) {
        game.Frames(1);
    }
}
BENCHMARK(BalloonsFrameLogicAndPhysics)->Unit(benchmark::kMicrosecond);
// The busiest game scene's logic and physics: a small fraction of the frame.
const tovik::bench::Budget kLogicBudget{"BalloonsFrameLogicAndPhysics",
                                        tovik::bench::kFrame / tovik::bench::kSmallFraction};

void BalloonsFrameWithRendering(benchmark::State& state) {
    BalloonsInPlay game;
    if (!game.app || !game.Playing()) {
        state.SkipWithError("the Balloons game did not come into play");
        return;
    }
    for (auto _ : state) {
        game.Frames(1);
        game.Draw();
    }
}
BENCHMARK(BalloonsFrameWithRendering)->Unit(benchmark::kMicrosecond);
// A busy frame drawn whole by the software renderer at 1920 x 1080.
const tovik::bench::Budget kFrameBudget{"BalloonsFrameWithRendering", std::chrono::milliseconds{4}};

}  // namespace
