#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tovik {

struct CommandLine {
    bool headless = false;
    bool help = false;
    // Shows every widget; with a screenshot file, offscreen for `frames` frames.
    bool gallery = false;
    bool landscape = false;
    std::optional<std::filesystem::path> screenshot;
    int frames = 240;
    // With headless: the automation script to run instead of a number of frames.
    std::optional<std::filesystem::path> script;
    // With a screenshot of the app: the scene to open before taking it.
    std::optional<std::string> scene;
    std::filesystem::path contentDir;
    // Where profiles are kept, when given; otherwise TOVIK_DATA_DIR or the user's data folder.
    std::optional<std::filesystem::path> dataDir;
    // When given, the app's random draws repeat from this seed.
    std::optional<std::uint32_t> seed;
    // When given, the date the app takes for today.
    std::optional<std::chrono::year_month_day> today;
    // Listen with the scripted recognizer instead of the real one.
    bool scriptedSpeech = false;
};

struct ParsedCommandLine {
    std::optional<CommandLine> options;
    std::string error;  // set when options is not
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   std::filesystem::path defaultContentDir);

// The help, naming every scene the app has.
std::string Usage();

// "1 frame", "240 frames".
std::string FrameCount(int frames);

}  // namespace tovik
