// The content build's speed without its cache: clips a second spoken and encoded, one at a
// time and by a whole build on every processor.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/tovik-content/ClipMaker.h"
#include "app/tovik-content/ContentBuild.h"
#include "app/tovik-content/voice/LanguageVoices.h"
#include "bench/Budget.h"

namespace {

using namespace tovik::content;

// Prompts as the games speak them: mostly single words, some sentences.
constexpr const char* kPrompts[] = {
    "apple",
    "ice cream",
    "fire truck",
    "Great job!",
    "Touch the balloon with the letter B.",
    "elephant",
    "seven",
    "Let's try again!",
};
constexpr int kBuildClipsPerLanguage = 96;
constexpr std::string_view kVocabulary = "VO_VOCABULARY_";

void SpeakAndEncode(benchmark::State& state, ClipLanguage language) {
    std::string error;
    auto voices = OpenLanguageVoices(error);
    if (!voices) {
        state.SkipWithError(error.c_str());
        return;
    }
    Synthesizers synthesizers{*voices->english, *voices->spanish, SynthRecipeRenderer()};
    ClipMaker maker(synthesizers);
    std::size_t next = 0;
    for (auto _ : state) {
        const SpokenClip prompt{kPrompts[next++ % std::size(kPrompts)]};
        benchmark::DoNotOptimize(maker.Make(prompt, language, error));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(SpeakAndEncode, English, ClipLanguage::English)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpeakAndEncode, Spanish, ClipLanguage::Spanish)->Unit(benchmark::kMillisecond);
// The whole content build, 2,161 clips, in 8 s on 15 cores: what each clip may take of a core.
constexpr auto kClipBudget = std::chrono::duration<double>(8.0 * 15 / 2161);
const tovik::bench::Budget kSpeakAndEncodeBudget{"SpeakAndEncode", kClipBudget};

// "ICE_CREAM" says "ice cream".
std::string PlainWords(std::string_view name) {
    std::string words(name);
    std::ranges::transform(words, words.begin(), [](char c) {
        return c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return words;
}

// A content folder with the first vocabulary words, as plain words, for both languages' texts.
ContentPlan VocabularyPlan(const std::filesystem::path& folder) {
    nlohmann::json texts = nlohmann::json::object();
    for (const CatalogueName& name : CatalogueNames()) {
        if (name.name.starts_with(kVocabulary) && texts.size() < kBuildClipsPerLanguage) {
            texts[std::string(name.name)] = PlainWords(name.name.substr(kVocabulary.size()));
        }
    }
    std::filesystem::create_directories(folder / "localization");
    std::ofstream(folder / "localization/en.json") << texts.dump();
    std::ofstream(folder / "localization/es.json") << texts.dump();
    std::vector<std::string> errors;
    return PlanContent(*LoadContentSources(folder, errors));
}

void BuildWithoutCache(benchmark::State& state) {
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("tovik-content-bench-" + std::to_string(::getpid()));
    const ContentPlan plan = VocabularyPlan(scratch / "content");
    std::string error;
    auto voices = OpenLanguageVoices(error);
    if (!voices) {
        state.SkipWithError(error.c_str());
        return;
    }
    Synthesizers synthesizers{*voices->english, *voices->spanish, SynthRecipeRenderer()};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(scratch / "out");
        state.ResumeTiming();
        std::ostringstream log;
        benchmark::DoNotOptimize(BuildContent(plan, scratch / "out", synthesizers, log));
    }
    state.SetItemsProcessed(state.iterations() * 2 * kBuildClipsPerLanguage);
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BuildWithoutCache)->Unit(benchmark::kMillisecond)->UseRealTime();
// Shared by the 15 cores the whole build is held to.
constexpr auto kBuildClipsBudget = kClipBudget * 2 * kBuildClipsPerLanguage / 15;
const tovik::bench::Budget kBuildWithoutCacheBudget{"BuildWithoutCache", kBuildClipsBudget};

}  // namespace
