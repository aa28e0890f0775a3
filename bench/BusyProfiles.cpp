/*
 * Builds large profiles from JSON text and saves them through a SaveGameManager. A
 * TemporaryDataFolder has to exist before saving, as it points the process-wide persistent data
 * folder at a new directory, which it deletes when destroyed.
 */
#include "bench/BusyProfiles.h"

#include <stdlib.h>

#include <cstdio>
#include <string>

#include "engine/assets/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik::bench {
namespace {

constexpr int kReports = 15;
constexpr int kLevels = 100;

}  // namespace

TemporaryDataFolder::TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovik-bench-XXXXXX");
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer.
    path_ = ::mkdtemp(pattern.data());
    engine::assets::SetPersistentDataFolder(path_);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    // Reset before the removal, so the setting does not go on naming a deleted folder.
    engine::assets::SetPersistentDataFolder({});
    std::filesystem::remove_all(path_);
}

std::shared_ptr<PlayerData> BusyProfile(int index) {
    char id[37];
    // 24 fixed characters, 12 hex digits and the terminating null fill the 37 bytes. Index 10 ends
    // in "00000000000a", so different indexes give different ids.
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012x", index);
    std::string text = std::string(R"({"_uniqueId":")") + id +
                       R"(","_name":"Child","_birthdayMonth":5,"_birthdayYear":2021,"_reports":[)";
    for (int skill = 0; skill < kReports; ++skill) {
        // JSON allows no trailing comma, so each entry but the first brings its own in front.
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
    auto player = std::make_shared<PlayerData>();
    ApplyJsonText(text, *player);
    return player;
}

void SaveBusyProfiles(int count) {
    engine::Engine engine;
    engine.Scenes().CreateScene("main");
    auto& manager = engine.CreateObject("SaveGameManager").AddComponent<SaveGameManager>();
    for (int index = 0; index < count; ++index) {
        manager.UsersData().AddPlayer(BusyProfile(index));
    }
    manager.SaveData();
}

}  // namespace tovik::bench
