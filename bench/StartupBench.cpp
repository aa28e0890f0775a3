// Cold start of the whole app as a process, headless, with the full content and 20 profiles on
// the device: from exec to the main menu being shown.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "bench/Budget.h"
#include "bench/BusyProfiles.h"

extern char** environ;

namespace {

constexpr int kProfiles = 20;

// The exit status of the app driven by `script`.
int RunApp(const std::string& script, const std::string& dataFolder) {
    std::string executable = TOVIK_EXECUTABLE;
    std::string headless = "--headless";
    std::string scriptOption = "--script";
    std::string scriptFile = script;
    std::string dataOption = "--data-dir";
    std::string data = dataFolder;
    char* arguments[] = {executable.data(),
                         headless.data(),
                         scriptOption.data(),
                         scriptFile.data(),
                         dataOption.data(),
                         data.data(),
                         nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ColdStartToTheMainMenu(benchmark::State& state) {
    const tovik::bench::TemporaryDataFolder folder;
    tovik::bench::SaveBusyProfiles(kProfiles);
    const std::string script = (folder.Path() / "to-main-menu.tovik").string();
    std::ofstream(script) << "wait-until menu Main within 10\n";
    for (auto _ : state) {
        if (RunApp(script, folder.Path().string()) != 0) {
            state.SkipWithError("the app did not reach the main menu");
            break;
        }
    }
    state.counters["profiles"] = kProfiles;
}
BENCHMARK(ColdStartToTheMainMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
// From start to a stable home screen: a fifth of the slower peer's 1.5 s.
const tovik::bench::Budget kStartBudget{"ColdStartToTheMainMenu", std::chrono::milliseconds{300}};

}  // namespace
