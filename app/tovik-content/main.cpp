/*
 * Runs the command line tool: it parses the arguments, loads the content sources, turns them into
 * a plan, and then either reports missing clips or builds the content. Errors go to standard error
 * and progress to standard output. The exit code is 2 for a bad command line, 1 when loading or
 * building fails, and 0 otherwise.
 */
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/tovik-content/CommandLine.h"
#include "app/tovik-content/ContentBuild.h"
#include "app/tovik-content/ContentCheck.h"
#include "app/tovik-content/ContentPlan.h"
#include "app/tovik-content/ContentSources.h"
#include "app/tovik-content/voice/LanguageVoices.h"

namespace {

using namespace tovik::content;

int Fail(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        std::cerr << "tovik-content: " << error << '\n';
    }
    return 1;
}

int Build(const ContentPlan& plan, const std::filesystem::path& out, unsigned processes) {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    auto voices = OpenLanguageVoices(error);
    if (!voices) {
        return Fail({error});
    }
    // Holds references to the two voices, so `voices` has to stay alive until BuildContent
    // returns.
    Synthesizers synthesizers{*voices->english, *voices->spanish, SynthRecipeRenderer()};
    const BuildOutcome outcome = BuildContent(plan, out, synthesizers, std::cout, processes);
    if (!outcome.errors.empty()) {
        return Fail(outcome.errors);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    const BuildTotals& totals = outcome.totals;
    const int clips = totals.synthesized + totals.fromCache + totals.recorded;
    // Nothing was made in this run, so the time and the breakdown are left out.
    if (totals.made == 0) {
        std::cout << "tovik-content: " << clips << " clips and " << plan.sounds.size()
                  << " sound assets in " << out.string() << " are up to date\n";
        return 0;
    }
    std::cout << "tovik-content: " << clips << " clips (" << totals.synthesized << " synthesized, "
              << totals.fromCache << " from cache, " << totals.recorded << " recorded) and "
              << plan.sounds.size() << " sound assets in " << std::fixed << std::setprecision(1)
              << took.count() << " s\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "tovik-content: " << parsed.error << '\n' << kUsage;
        return 2;
    }
    const CommandLine& options = *parsed.options;
    std::vector<std::string> errors;
    const auto sources = LoadContentSources(options.contentDir, errors);
    if (!sources) {
        return Fail(errors);
    }
    const ContentPlan plan = PlanContent(*sources);
    if (options.command == Command::Check) {
        // Missing clips are only reported; the check still exits with 0.
        ReportMissingClips(plan, options.outDir, std::cout);
        return 0;
    }
    // hardware_concurrency may return 0 when the count is unknown, so the default is raised to at
    // least 1.
    return Build(plan, options.outDir,
                 options.processes.value_or(std::max(1u, std::thread::hardware_concurrency())));
}
