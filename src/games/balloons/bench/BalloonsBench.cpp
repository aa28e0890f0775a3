// One frame of the Balloons game in play, with the full content: the game's logic and physics
// alone, and with the whole screen drawn by the software renderer, at 1920 x 1080. A 60 Hz
// frame lasts 16,667 us.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Budget.h"
#include "bench/GameInPlay.h"
#include "src/games/balloons/GameManagerBalloons.h"

namespace {

bool Playing() {
    const auto* game =
        dynamic_cast<const tovik::GameManagerBalloons*>(tovik::GameManagerBase::Instance());
    return game != nullptr && !game->IsWaiting();
}

// Long enough for the loading curtain to have lifted off a round in play.
constexpr int kFramesToSettle = 120;

// The app, moved into the Balloons scene and on until its first round is in play.
struct BalloonsInPlay : tovik::bench::GameInPlay {
    BalloonsInPlay() : GameInPlay("balloons") {
        if (Started() && RunUntil(Playing)) {
            Frames(kFramesToSettle);
        }
    }
    bool Ready() const { return Started() && Playing(); }
};

void BalloonsFrameLogicAndPhysics(benchmark::State& state) {
    BalloonsInPlay game;
    if (!game.Ready()) {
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
    if (!game.Ready()) {
        state.SkipWithError("the Balloons game did not come into play");
        return;
    }
    for (auto _ : state) {
        game.Frames(1);
        game.Draw();
    }
    state.counters["draw_calls"] = game.Renderer().DrawCalls();
}
BENCHMARK(BalloonsFrameWithRendering)->Unit(benchmark::kMicrosecond);
// A busy frame drawn whole by the software renderer at 1920 x 1080.
const tovik::bench::Budget kFrameBudget{"BalloonsFrameWithRendering", std::chrono::milliseconds{4}};

}  // namespace
