// The still home screen with a child's profile, drawn whole by the software renderer at
// 1920 x 1080 every frame: what a window pays each time something on it changes.
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/OffscreenApp.h"

namespace {

// Enough for the profiles to load and the home screen's menu to settle.
constexpr int kFramesToSettle = 120;

void HomeScreenFrameWithRendering(benchmark::State& state) {
    tovik::bench::OffscreenApp app(1);
    if (!app.Ready()) {
        state.SkipWithError("the app did not start");
        return;
    }
    app.Frames(kFramesToSettle);
    for (auto _ : state) {
        app.Frames(1);
        app.Draw();
    }
    state.counters["draw_calls"] = app.Renderer().DrawCalls();
}
BENCHMARK(HomeScreenFrameWithRendering)->Unit(benchmark::kMicrosecond);
// A busy frame drawn whole by the software renderer at 1920 x 1080.
const tovik::bench::Budget kFrameBudget{"HomeScreenFrameWithRendering",
                                        std::chrono::milliseconds{4}};

}  // namespace
