// Saving every profile after a play and loading them all at start-up, for a busy device: 50
// profiles, each with a report for every skill and 100 completed levels, in a real folder.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/Budget.h"
#include "bench/BusyProfiles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/profiles/SaveGameManager.h"

namespace {

constexpr int kProfiles = 50;

// An engine with a save manager holding the busy profiles, as after start-up.
struct BusyDevice {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().CreateScene("main");
    tovik::SaveGameManager& manager =
        engine.CreateObject("SaveGameManager").AddComponent<tovik::SaveGameManager>();

    BusyDevice() {
        for (int index = 0; index < kProfiles; ++index) {
            manager.UsersData().AddPlayer(tovik::bench::BusyProfile(index));
        }
    }
};

// `changed` profiles get a new result before each save; the others are saved unchanged.
void SaveEveryProfile(benchmark::State& state) {
    const auto changed = static_cast<std::size_t>(state.range(0));
    tovik::bench::TemporaryDataFolder folder;
    BusyDevice device;
    device.manager.SaveData();
    const auto& players = device.manager.UsersData().Players();
    float clock = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clock += 60;
        for (std::size_t index = 0; index < changed; ++index) {
            players[index]->AddGameScoreAt(tovik::GameSkill::Rhyming, true, 100, clock);
        }
        state.ResumeTiming();
        device.manager.SaveData();
    }
    state.counters["profiles"] = kProfiles;
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(SaveEveryProfile)->Arg(1)->Arg(kProfiles)->Unit(benchmark::kMillisecond);
// A save after a play, fsynced; with every profile changed, that much for each.
constexpr std::chrono::milliseconds kSaveAfterAPlay{2};
constexpr auto kSaveAll = kSaveAfterAPlay * kProfiles;
const tovik::bench::Budget kSaveBudget{"SaveEveryProfile/1", kSaveAfterAPlay};
const tovik::bench::Budget kSaveAllBudget{"SaveEveryProfile/" + std::to_string(kProfiles),
                                          kSaveAll};

void LoadEveryProfile(benchmark::State& state) {
    tovik::bench::TemporaryDataFolder folder;
    BusyDevice().manager.SaveData();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Engine> engine;
        engine.emplace();
        engine->Scenes().CreateScene("main");
        auto& manager =
            engine->CreateObject("SaveGameManager").AddComponent<tovik::SaveGameManager>();
        state.ResumeTiming();
        manager.LoadData();
        benchmark::DoNotOptimize(manager.UsersData().Players().data());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["profiles"] = kProfiles;
}
BENCHMARK(LoadEveryProfile)->Unit(benchmark::kMillisecond);
// A third of the cold start's budget.
const tovik::bench::Budget kLoadBudget{"LoadEveryProfile", std::chrono::milliseconds{100}};

}  // namespace
