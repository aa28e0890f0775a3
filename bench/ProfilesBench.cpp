// Saving every profile after a play and loading them all at start-up, for a busy device: 50
// profiles, each with a report for every skill and 100 completed levels, in a real folder.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveGameManager.h"

namespace {

constexpr int kProfiles = 50;
constexpr int kReports = 15;
constexpr int kLevels = 100;

// A fresh folder under the system's temporary folder, used as the persistent data folder.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovik-bench-XXXXXX");
        path_ = ::mkdtemp(pattern.data());
        engine::assets::SetPersistentDataFolder(path_);
    }
    ~TemporaryDataFolder() {
        engine::assets::SetPersistentDataFolder({});
        std::filesystem::remove_all(path_);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

// Built from its stored text, the way a loaded profile is.
std::shared_ptr<tovik::PlayerData> BusyProfile(int index) {
    char id[37];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012x", index);
    std::string text = std::string(R"({"_uniqueId":")") + id +
                       R"(","_name":"Child","_birthdayMonth":5,"_birthdayYear":2021,"_reports":[)";
    for (int skill = 0; skill < kReports; ++skill) {
        text += (skill > 0 ? "," : "") +
                std::string(R"({"Score":12,"MaxScore":20,"Attempts":40,)") +
                R"("Correct":30,"StepSize":-2,"LastUpdated":1234.5,"Skill":)" +
                std::to_string(skill) + "}";
    }
    text += R"(],"_levelCompleted":[)";
    for (int level = 0; level < kLevels; ++level) {
        text += (level > 0 ? ",\"" : "\"") + std::string("BalloonsLevel") + std::to_string(level) +
                "\"";
    }
    text += "]}";
    auto player = std::make_shared<tovik::PlayerData>();
    tovik::ApplyJsonText(text, *player);
    return player;
}

// An engine with a save manager holding the busy profiles, as after start-up.
struct BusyDevice {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().CreateScene("main");
    tovik::SaveGameManager& manager =
        engine.CreateObject("SaveGameManager").AddComponent<tovik::SaveGameManager>();

    BusyDevice() {
        for (int index = 0; index < kProfiles; ++index) {
            manager.UsersData().AddPlayer(BusyProfile(index));
        }
    }
};

// `changed` profiles get a new result before each save; the others are saved unchanged.
void SaveEveryProfile(benchmark::State& state) {
    const auto changed = static_cast<std::size_t>(state.range(0));
    TemporaryDataFolder folder;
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

void LoadEveryProfile(benchmark::State& state) {
    TemporaryDataFolder folder;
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

}  // namespace
