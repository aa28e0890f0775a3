/*
 * Gives tests a temporary content folder and a temporary output folder, and runs the real load,
 * plan and build steps between them with fake synthesizers. A test writes its sources first and
 * then builds; each build loads and plans again, so edits made between two builds take effect. The
 * folders and the fakes live as long as the fixture, so output, cached clips, spoken texts and
 * render counts carry over from one build to the next within a test. Whole output trees can be
 * read into memory and compared byte by byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tovik-content/ContentBuild.h"
#include "app/tovik-content/ContentPlan.h"
#include "app/tovik-content/ContentSources.h"
#include "app/tovik-content/FileBytes.h"
#include "app/tovik-content/SoundAsset.h"
#include "app/tovik-content/tests/FakeSynthesizers.h"
#include "engine/core/tests/TempFolder.h"

namespace tovik::content::testing {

using FileTree = std::map<std::string, std::vector<std::uint8_t>>;

// Every file of a build, by its path inside the output folder.
inline FileTree EveryFile(const std::filesystem::path& root) {
    FileTree files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // A file that cannot be read is entered with no bytes instead of being left out, so it
            // still counts towards the size of the tree.
            files[std::filesystem::relative(entry.path(), root).string()] =
                ReadFileBytes(entry.path()).value_or(std::vector<std::uint8_t>{});
        }
    }
    return files;
}

inline void ExpectSameFiles(const FileTree& made, const FileTree& expected) {
    // The loop below looks up only the expected paths, so it is the size that reveals a surplus
    // file.
    EXPECT_EQ(made.size(), expected.size());
    for (const auto& [path, bytes] : expected) {
        const auto found = made.find(path);
        EXPECT_TRUE(found != made.end() && found->second == bytes)
            << path << " differs or is missing";
    }
}

// A content folder and an output folder of their own, built with fake synthesizers.
class ContentBuildFixture : public ::testing::Test {
protected:
    void Write(const std::string& path, const nlohmann::json& json) {
        content_.Write(path, json.dump());
    }

    std::optional<ContentPlan> Plan() {
        std::vector<std::string> errors;
        const auto sources = LoadContentSources(content_.Root(), errors);
        EXPECT_TRUE(sources) << ::testing::PrintToString(errors);
        return sources ? std::optional(PlanContent(*sources)) : std::nullopt;
    }

    BuildOutcome Build() {
        const auto plan = Plan();
        if (!plan) {
            // Plan has already recorded the failed load, so the test fails whatever the caller
            // makes of this empty outcome.
            return {};
        }
        // The renderer holds a pointer to recipes_, which therefore has to outlive the build.
        Synthesizers synthesizers{english_, spanish_, recipes_.Renderer()};
        log_.str("");
        return BuildContent(*plan, Out(), synthesizers, log_, processes_);
    }

    // Builds and expects success.
    BuildTotals BuildCleanly() {
        const BuildOutcome outcome = Build();
        // Comparing with an empty list, not asking for emptiness, makes a failure print the errors
        // themselves.
        EXPECT_EQ(outcome.errors, std::vector<std::string>{});
        return outcome.totals;
    }

    nlohmann::json Asset(std::string_view name) {
        const auto& names = CatalogueNames();
        const auto found = std::ranges::find(names, name, &CatalogueName::name);
        std::ifstream file(Out() / SoundAssetPath(*found));
        // With exceptions off, a missing or malformed file yields a discarded value here and the
        // parser does not throw.
        return nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    }

    const std::filesystem::path& Out() const { return out_.Root(); }

    engine::testing::TempFolder content_;
    engine::testing::TempFolder out_;
    FakeVoice english_{"en"};
    FakeVoice spanish_{"es"};
    FakeRecipes recipes_;
    // What the last build said.
    std::ostringstream log_;
    // Copies of the test that make the missing clips first; 1 makes them all in the test.
    unsigned processes_ = 0;
};

}  // namespace tovik::content::testing
