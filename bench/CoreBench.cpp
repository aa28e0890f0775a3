// The per-frame cost of the engine core at the sizes a busy scene reaches.
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kCount = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

// Turns by 90 / 60 = 1.5 degrees per step, so every object writes to its transform in each frame.
class Spinner : public engine::Component {
protected:
    void Update() override {
        engine::Transform& transform = GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() + 90.0f * kFrame);
    }
};

// An hour's wait is 216,000 steps of 1/60 s, so the benchmark measures what suspended routines
// cost rather than resuming them.
class Waiter : public engine::Component {
public:
    engine::Routine WaitLong() {
        while (true) {
            co_await engine::WaitSeconds(3600);
        }
    }
};

void FrameWithUpdatingObjects(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().CreateScene("bench");
    for (int i = 0; i < kCount; ++i) {
        scene.CreateObject("spinner").AddComponent<Spinner>();
    }
    // One step before the timed loop keeps first-frame work out of the figure.
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
    }
    state.counters["objects"] = kCount;
}
BENCHMARK(FrameWithUpdatingObjects)->Unit(benchmark::kMicrosecond);
// The logic of a busy scene's frame: a small fraction of the frame.
const tovik::bench::Budget kUpdatingBudget{"FrameWithUpdatingObjects",
                                           tovik::bench::kFrame / tovik::bench::kSmallFraction};

void FrameWithWaitingRoutines(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().CreateScene("bench");
    auto& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
    for (int i = 0; i < kCount; ++i) {
        // All the routines belong to one component, so the number of objects adds next to nothing
        // to the cost.
        waiter.StartRoutine(waiter.WaitLong());
    }
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
    }
    state.counters["routines"] = kCount;
}
BENCHMARK(FrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond);
// Whole microseconds divide as integers: 16,667 / 10 gives 1,666, so about 1.67 ms a frame.
const tovik::bench::Budget kRoutinesBudget{"FrameWithWaitingRoutines",
                                           tovik::bench::kFrame / tovik::bench::kSmallFraction};

}  // namespace

// Defines main, which runs the benchmarks registered during static initialisation; a second one
// linked into the same program would clash.
BENCHMARK_MAIN();
