#pragma once

#include <benchmark/benchmark.h>

namespace tovik::bench {

// Times one frame of a game in play per iteration, `frame` being how the game moves one on;
// drawn whole too when `drawn`. `Game` reaches its busiest moment as it is made, and says
// through Ready() whether it did; when not, the benchmark is skipped with `notReady`.
template <class Game>
void TimeGameFrames(benchmark::State& state, bool drawn, void (Game::*frame)(),
                    const char* notReady) {
    Game game;
    if (!game.Ready()) {
        state.SkipWithError(notReady);
        return;
    }
    for (auto _ : state) {
        (game.*frame)();
        if (drawn) {
            game.Draw();
        }
    }
}

}  // namespace tovik::bench
