// Kills a process that keeps adding, editing, choosing and deleting children at random moments
// (SIGKILL, as a phone does to an app), then checks every file the kill left: each profile
// file is whole, and a start on that folder finds every child with the content and the
// current child of either the last finished operation or the one under way, and no leftover.
// Aimed runs kill at the worst moment: a new child's file written, "users.txt" not yet.
//
//   tovik-crash-injection [--runs N] [--aimed N] [--folder DIR] [--seed S] [--max-delay-ms MS]

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/profiles/ProfileFolder.h"
#include "src/profiles/SaveFileIo.h"
#include "src/profiles/SaveGameManager.h"
#include "src/profiles/UsersJson.h"

namespace {

namespace fs = std::filesystem;
using tovik::PlayerData;
using tovik::SaveGameManager;
using tovik::UsersData;

constexpr std::size_t kMostChildren = 6;

// What a start should find: every child's name (which carries its edits) and the current one.
struct State {
    std::map<std::string, std::string> names;
    std::string current;

    bool operator==(const State&) const = default;

    std::string Line() const {
        std::string line = current;
        for (const auto& [id, name] : names) {
            line += " " + id + "=" + name;
        }
        return line;
    }

    static State FromLine(const std::string& line) {
        State state;
        std::istringstream in(line);
        in >> state.current;
        for (std::string pair; in >> pair;) {
            const auto equals = pair.find('=');
            state.names[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        return state;
    }

    static State Of(const UsersData& users) {
        State state;
        for (const auto& player : users.Players()) {
            state.names[player->UniqueId()] = player->Name();
        }
        state.current = users.Players().empty() ? "-" : users.GetCurrentPlayer()->UniqueId();
        return state;
    }
};

struct Options {
    int runs = 1000;
    int aimed = 60;
    fs::path folder = fs::temp_directory_path() / "tovik-crash-injection";
    unsigned seed = std::random_device{}();
    int maxDelayMs = 40;
};

std::string RandomId(std::mt19937& random) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string id;
    for (int index = 0; index < 36; ++index) {
        id += (index == 8 || index == 13 || index == 18 || index == 23)
                  ? '-'
                  : kDigits[std::uniform_int_distribution<int>(0, 15)(random)];
    }
    return id;
}

// One manager on its own engine, loaded from `folder`, as the app has at start-up.
struct Loaded {
    explicit Loaded(const fs::path& folder) {
        engine.Scenes().CreateScene("crash-injection");
        engine::assets::SetPersistentDataFolder(folder);
        saves = &engine.CreateObject("Saves").AddComponent<SaveGameManager>();
        saves->LoadData();
    }
    engine::Engine engine;
    SaveGameManager* saves = nullptr;
};

// The child process: operations without end, each announced in the journal with the state it
// leads to ("T") and marked done ("D") once it is on the disk.
[[noreturn]] void Operate(const fs::path& data, const fs::path& journalPath, unsigned seed,
                          bool aimed) {
    const int journal = ::open(journalPath.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    const auto note = [journal](const std::string& line) {
        const std::string text = line + "\n";
        (void)!::write(journal, text.data(), text.size());
    };
    std::mt19937 random(seed);
    Loaded loaded(data);
    SaveGameManager& saves = *loaded.saves;
    UsersData& users = saves.UsersData();
    note("L " + State::Of(users).Line());
    bool adding = false;
    if (aimed) {
        saves.OnProfilesWritten.Subscribe([&adding] {
            if (adding) {
                ::raise(SIGKILL);
            }
        });
    }
    for (int step = 0;; ++step) {
        const auto& players = users.Players();
        const int choice = std::uniform_int_distribution<int>(0, 9)(random);
        const auto pick = [&] {
            return players[std::uniform_int_distribution<std::size_t>(0,
                                                                      players.size() - 1)(random)];
        };
        if (players.empty() || (aimed && players.size() < kMostChildren) ||
            (choice < 2 && players.size() < kMostChildren)) {
            auto child = std::make_shared<PlayerData>();
            child->SetUniqueId(RandomId(random));
            // Piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "c" + a string.
            std::string name = "c";
            name += std::to_string(step);
            name += "v0";
            child->SetName(name);
            users.AddPlayer(child);
            users.SetCurrentPlayer(*child);
            note("T " + State::Of(users).Line());
            adding = true;
            saves.SaveData();
            adding = false;
        } else if (choice < 3 && players.size() > 1) {
            const auto going = pick();
            UsersData after = users;
            after.RemovePlayer(going);
            note("T " + State::Of(after).Line());
            saves.DeletePlayer(going);
        } else if (choice < 5) {
            users.SetCurrentPlayer(*pick());
            note("T " + State::Of(users).Line());
            saves.SaveData();
        } else {
            const auto child = users.GetCurrentPlayer();
            child->SetName(child->Name().substr(0, child->Name().find('v')) + "v" +
                           std::to_string(step));
            child->AddGameScoreAt(tovik::GameSkill::Rhyming, choice % 2 == 0, 10,
                                  static_cast<float>(step));
            note("T " + State::Of(users).Line());
            saves.SaveData();
        }
        note("D");
        if (aimed && users.Players().size() >= kMostChildren) {
            // Room for the next aimed kill.
            saves.DeletePlayer(users.Players().front());
            note("T " + State::Of(users).Line());
            note("D");
        }
    }
}

// A kill during an operation may leave it done in part: each child as before or as after, the
// children of before or of after, and as current the one of before or of after, or the first
// child when the current one of before was being deleted.
bool Acceptable(const State& found, const std::string& firstChild, const State& committed,
                const std::optional<State>& pending) {
    const State& after = pending ? *pending : committed;
    const auto keys = [](const State& state) {
        std::vector<std::string> ids;
        for (const auto& entry : state.names) {
            ids.push_back(entry.first);
        }
        return ids;
    };
    if (keys(found) != keys(committed) && keys(found) != keys(after)) {
        return false;
    }
    for (const auto& [id, name] : found.names) {
        const auto before = committed.names.find(id);
        const auto later = after.names.find(id);
        if ((before == committed.names.end() || before->second != name) &&
            (later == after.names.end() || later->second != name)) {
            return false;
        }
    }
    const bool currentGone = !found.names.contains(committed.current);
    return found.current == committed.current || found.current == after.current ||
           (currentGone && found.current == firstChild) ||
           (found.names.empty() && found.current == "-");
}

struct Figures {
    int runs = 0;
    int kills = 0;
    long saves = 0;
    long filesChecked = 0;
    int faults = 0;
};

void Fault(Figures& figures, int run, const std::string& what) {
    ++figures.faults;
    std::cout << "fault in run " << run << ": " << what << '\n';
}

std::vector<std::string> JournalLines(const fs::path& journal) {
    std::ifstream in(journal);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every file as a second name in `to`: a start there changes nothing in `from`, as saves never
// write into a file, only replace it. The folder order must stay, as the stored index counts in
// it: a name-hashing file system lists by name whatever the order of creation, and a memory file
// system lists the newest first, so the copy is made from the last listed to the first.
void LinkCopy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from), {});
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const fs::path target = to / fs::relative(entry->path(), from);
        fs::create_directories(entry->is_directory() ? target : target.parent_path());
        if (!entry->is_directory()) {
            fs::create_hard_link(entry->path(), target);
        }
    }
}

// Checks what the kill left; the state a start finds, which the next run begins from.
State Check(const fs::path& data, const fs::path& scratch, const State& committed,
            const std::optional<State>& pending, int run, Figures& figures) {
    const fs::path players = tovik::PlayersFolder(data);
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(players, missing)) {
        const std::string name = entry.path().filename().string();
        if (const auto id = tovik::ProfileIdOfFileName(name)) {
            ++figures.filesChecked;
            const tovik::ProfileFile file = tovik::ReadProfileFile(players, *id);
            if (file.player == nullptr) {
                Fault(figures, run, "profile file not whole: " + file.failure + " " + name);
            }
        }
    }
    if (fs::exists(data / "users.txt")) {
        ++figures.filesChecked;
        UsersData stored;
        if (const std::string failure = tovik::ReadSaveFile(data / "users.txt", stored);
            !failure.empty()) {
            Fault(figures, run, "users.txt not whole: " + failure);
        }
    }
    LinkCopy(data, scratch);
    engine::LogCapture quiet;
    State found;
    std::string firstChild;
    {
        Loaded loaded(scratch);
        found = State::Of(loaded.saves->UsersData());
        const auto& players = loaded.saves->UsersData().Players();
        firstChild = players.empty() ? "-" : players.front()->UniqueId();
    }
    if (!Acceptable(found, firstChild, committed, pending)) {
        Fault(figures, run,
              "a start finds " + found.Line() + "\n  after: " + committed.Line() +
                  (pending ? "\n  or:    " + pending->Line() : std::string()));
    }
    for (const auto& entry : fs::directory_iterator(tovik::PlayersFolder(scratch), missing)) {
        if (!tovik::ProfileIdOfFileName(entry.path().filename().string())) {
            Fault(figures, run, "left after a start: " + entry.path().filename().string());
        }
    }
    return found;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string flag = argv[index];
        const std::string value = argv[index + 1];
        if (flag == "--runs") {
            options.runs = std::stoi(value);
        } else if (flag == "--aimed") {
            options.aimed = std::stoi(value);
        } else if (flag == "--folder") {
            options.folder = value;
        } else if (flag == "--seed") {
            options.seed = static_cast<unsigned>(std::stoul(value));
        } else if (flag == "--max-delay-ms") {
            options.maxDelayMs = std::stoi(value);
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0) {
        return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::cerr << "usage: tovik-crash-injection [--runs N] [--aimed N] [--folder DIR] "
                     "[--seed S] [--max-delay-ms MS]\n";
        return 2;
    }
    const fs::path data = options->folder / "data";
    const fs::path scratch = options->folder / "check";
    const fs::path journal = options->folder / "journal";
    fs::remove_all(options->folder);
    fs::create_directories(data);
    std::mt19937 random(options->seed);
    Figures figures;
    State committed;
    committed.current = "-";
    const int total = options->runs + options->aimed;
    for (int run = 0; run < total; ++run) {
        const bool aimed = run >= options->runs;
        fs::remove(journal);
        const unsigned childSeed = static_cast<unsigned>(random());
        const int delayUs =
            std::uniform_int_distribution<int>(0, options->maxDelayMs * 1000)(random);
        std::cout.flush();
        const pid_t child = ::fork();
        if (child == 0) {
            const int log = ::open((options->folder / "child.log").c_str(),
                                   O_WRONLY | O_APPEND | O_CREAT, 0600);
            ::dup2(log, STDERR_FILENO);
            Operate(data, journal, childSeed, aimed);
        }
        if (!aimed) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ++figures.runs;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++figures.kills;
        } else {
            Fault(figures, run, "the operating process ended on its own");
        }
        std::optional<State> pending;
        for (const std::string& line : JournalLines(journal)) {
            if (line.starts_with("L ")) {
                if (State::FromLine(line.substr(2)) != committed) {
                    Fault(figures, run,
                          "a start found " + line.substr(2) + "\n  not " + committed.Line());
                }
            } else if (line.starts_with("T ")) {
                pending = State::FromLine(line.substr(2));
            } else if (line == "D" && pending) {
                committed = *pending;
                pending.reset();
                ++figures.saves;
            }
        }
        committed = Check(data, scratch, committed, pending, run, figures);
    }
    std::cout << "runs " << figures.runs << ", kills " << figures.kills << " (" << options->aimed
              << " aimed between a new child's file and users.txt), saves finished "
              << figures.saves << ", files checked " << figures.filesChecked << ", faults "
              << figures.faults << " (seed " << options->seed << ")\n";
    fs::remove_all(options->folder);
    return figures.faults == 0 ? 0 : 1;
}
