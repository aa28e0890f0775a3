#include "app/tovik/ProfilesCommand.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/DataFolder.h"
#include "src/enums/EnumText.h"
#include "src/profiles/JsonValues.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/ProfileFolder.h"

namespace tovik {

const char* const kProfilesUsage =
    "usage: tovik profiles [--data-dir DIR] list\n"
    "       tovik profiles [--data-dir DIR] show ID\n"
    "  list            every profile file: id, name, age and score per skill, or why it\n"
    "                  cannot be read\n"
    "  show ID         the stored fields of the profile with that unique id, as JSON\n"
    "  --data-dir DIR  the data folder (default: $TOVIK_DATA_DIR, else the app's own)\n";

namespace {

constexpr int kUsageError = 2;
constexpr int kNotFound = 1;

enum class Action { List, Show };

struct Request {
    std::optional<std::filesystem::path> dataDir;
    Action action = Action::List;
    std::string id;
};

std::optional<Request> Parse(const std::vector<std::string>& arguments) {
    Request request;
    std::size_t next = 0;
    if (arguments.size() >= 2 && arguments[0] == "--data-dir") {
        request.dataDir = arguments[1];
        next = 2;
    }
    const std::size_t rest = arguments.size() - next;
    if (rest == 1 && arguments[next] == "list") {
        return request;
    }
    if (rest == 2 && arguments[next] == "show") {
        request.action = Action::Show;
        request.id = arguments[next + 1];
        return request;
    }
    return std::nullopt;
}

void ListProfile(const PlayerData& player, std::ostream& out) {
    out << player.UniqueId() << "  " << json_values::StringText(player.Name()) << "  age "
        << std::fixed << std::setprecision(2) << player.Age();
    for (const Report& report : player.Reports()) {
        out << "  " << EnumName(report.Skill) << "=" << report.Score;
    }
    out << '\n';
}

int List(const std::vector<ProfileFile>& files, std::ostream& out) {
    for (const ProfileFile& file : files) {
        if (file.player) {
            ListProfile(*file.player, out);
        } else {
            out << "unreadable " << file.path.string() << ": " << file.failure << '\n';
        }
    }
    return 0;
}

int Show(const std::vector<ProfileFile>& files, const std::string& id,
         const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    const auto found = std::ranges::find_if(files, [&id](const ProfileFile& file) {
        return file.player && file.player->UniqueId() == id;
    });
    if (found == files.end()) {
        err << "profiles: no readable profile with id " << json_values::StringText(id) << " in "
            << folder.string() << '\n';
        return kNotFound;
    }
    out << nlohmann::ordered_json::parse(ToJsonText(*found->player), nullptr, false).dump(2)
        << '\n';
    return 0;
}

}  // namespace

int RunProfilesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err) {
    const std::optional<Request> request = Parse(arguments);
    if (!request) {
        err << kProfilesUsage;
        return kUsageError;
    }
    const std::filesystem::path folder = PlayersFolder(
        engine::assets::ResolveDataFolder({"tovik", "TOVIK_DATA_DIR", request->dataDir}));
    const std::vector<ProfileFile> files = ReadProfileFolder(folder);
    if (request->action == Action::List) {
        return List(files, out);
    }
    return Show(files, request->id, folder, out, err);
}

}  // namespace tovik
