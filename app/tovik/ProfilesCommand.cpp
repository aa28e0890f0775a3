/*
 * Reads the words and options, finds the data folder, loads every profile in its players folder
 * and then either lists them all or prints one as JSON. Results go to `out` and complaints to
 * `err`, so the output can be piped on. Each stage that fails returns its own exit status before
 * the next one starts.
 */
#include "app/tovik/ProfilesCommand.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/tovik/DataFolderChoice.h"
#include "src/enums/EnumText.h"
#include "src/profiles/JsonValues.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/ProfileFolder.h"

namespace tovik {

const char* const kProfilesUsage =
    "usage: tovik profiles list [--data-dir DIR]\n"
    "       tovik profiles show ID [--data-dir DIR]\n"
    "  list            every profile file: id, name, age and score per skill, or why it\n"
    "                  cannot be read\n"
    "  show ID         the stored fields of the profile with that unique id, as JSON\n"
    "  --data-dir DIR  the data folder (default: $TOVIK_DATA_DIR, else the app's own)\n"
    "  --help          this text\n";

namespace {

// The status for having no data folder is 2 as well, so only the message tells that case from a
// usage error.
constexpr int kUsageError = 2;
constexpr int kNotFound = 1;

enum class Action { List, Show, Help };

struct Request {
    std::optional<std::filesystem::path> dataDir;
    Action action = Action::List;
    std::string id;
};

struct ParsedRequest {
    std::optional<Request> request;
    std::string error;  // set when request is not
};

// The options may come before or after the words.
ParsedRequest Parse(const std::vector<std::string>& arguments) {
    Request request;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help wins over whatever follows it and over words already read, but an unknown option
        // before it is reported first.
        if (argument == "--help" || argument == "-h") {
            request.action = Action::Help;
            return {request, {}};
        }
        // The next argument is taken as the folder even if it starts with a dash. When
        // `--data-dir` comes last, it falls to the branch below and is reported as incomplete.
        if (argument == "--data-dir" && i + 1 < arguments.size()) {
            request.dataDir = arguments[++i];
        } else if (argument.starts_with("-")) {
            return {std::nullopt, "unknown or incomplete option \"" + argument + "\""};
        } else {
            words.push_back(argument);
        }
    }
    if (words.size() == 1 && words[0] == "list") {
        return {request, {}};
    }
    if (words.size() == 2 && words[0] == "show") {
        request.action = Action::Show;
        request.id = words[1];
        return {request, {}};
    }
    // Valid requests have returned by now, and what remains only picks the message: "show a b"
    // ends at "too many words after show".
    if (words.empty()) {
        return {std::nullopt, "say what to do: list, or show ID"};
    }
    if (words[0] == "show" && words.size() == 1) {
        return {std::nullopt, "show needs the id of a profile"};
    }
    if (words[0] == "list" || words[0] == "show") {
        return {std::nullopt, "too many words after " + words[0]};
    }
    return {std::nullopt, "\"" + words[0] + "\" is neither list nor show"};
}

// False, having said so, when the data folder is not there to look at.
bool FolderExists(const std::filesystem::path& folder, std::ostream& err) {
    // With an error code to fill, status reports a failure through its result instead of throwing.
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(folder, failure);
    if (!std::filesystem::exists(status)) {
        err << folder.string() << " does not exist\n";
        return false;
    }
    if (!std::filesystem::is_directory(status)) {
        err << folder.string() << " is not a folder\n";
        return false;
    }
    return true;
}

void ListProfile(const PlayerData& player, std::ostream& out) {
    // Ages have two decimals, so 7.5 is printed as 7.50.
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
            // A file that can't be read gets its own line and doesn't change the exit status.
            out << "unreadable " << file.path.string() << ": " << file.failure << '\n';
        }
    }
    return 0;
}

int Show(const std::vector<ProfileFile>& files, const std::string& id,
         const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    // The player is tested first because an unreadable file has none to ask for an id. If two
    // files share an id, the first in the list is shown.
    const auto found = std::ranges::find_if(files, [&id](const ProfileFile& file) {
        return file.player && file.player->UniqueId() == id;
    });
    if (found == files.end()) {
        err << "no readable profile with id " << json_values::StringText(id) << " in "
            << folder.string() << '\n';
        return kNotFound;
    }
    // The text is parsed again only to indent it by two spaces. The ordered type keeps the fields
    // in their stored order, and the false turns off exceptions on a parse error.
    out << nlohmann::ordered_json::parse(ToJsonText(*found->player), nullptr, false).dump(2)
        << '\n';
    return 0;
}

}  // namespace

int RunProfilesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err) {
    const ParsedRequest parsed = Parse(arguments);
    if (!parsed.request) {
        err << parsed.error << "; see tovik profiles --help\n";
        return kUsageError;
    }
    const Request& request = *parsed.request;
    // Help is answered before a folder is chosen, so it works without one.
    if (request.action == Action::Help) {
        out << kProfilesUsage;
        return 0;
    }
    const std::optional<std::filesystem::path> dataFolder = ChooseDataFolder(request.dataDir, err);
    if (!dataFolder) {
        return kNoDataFolderStatus;
    }
    // Checked separately so that a mistyped folder isn't mistaken for one without profiles.
    if (!FolderExists(*dataFolder, err)) {
        return kNotFound;
    }
    const std::filesystem::path folder = PlayersFolder(*dataFolder);
    const std::vector<ProfileFile> files = ReadProfileFolder(folder);
    if (request.action == Action::List) {
        // The note goes to `err`, so an empty listing leaves `out` empty and still succeeds.
        if (files.empty()) {
            err << "no profiles in " << dataFolder->string() << '\n';
        }
        return List(files, out);
    }
    return Show(files, request.id, folder, out, err);
}

}  // namespace tovik
