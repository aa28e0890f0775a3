/*
 * Turns the program's arguments into a CommandLine, or into one message saying what is wrong with
 * them. A single pass reads the options in any order and stops at the first bad one; rules about
 * which options go together are checked after it, when all are known. The help text and the
 * wording of frame counts live here too.
 */
#include "app/tovik/CommandLine.h"

#include <charconv>

#include "src/automation/Arguments.h"
#include "src/scenes/AppScenes.h"

namespace tovik {

namespace {

// Usage() puts the scene names in place of @SCENES@, so the marker has to stay in this text, and
// only its first occurrence is replaced.
constexpr std::string_view kUsageText =
    "usage: tovik [--script FILE] [--content DIR] [--data-dir DIR] [--seed N] [--today DATE]\n"
    "       tovik --headless [--frames N | --script FILE] [--content DIR] [--data-dir DIR]\n"
    "             [--seed N] [--today DATE] [--speech scripted]\n"
    "       tovik --screenshot FILE [--frames N] [--scene NAME] [--data-dir DIR]\n"
    "       tovik --gallery [--landscape] [--screenshot FILE [--frames N]]\n"
    "       tovik profiles list | show ID [--data-dir DIR]   (see tovik profiles --help)\n"
    "  (no option)     run the app in a window; without a display to show it on, say so and\n"
    "                  exit with status 3\n"
    "  --headless      run the app without a window or sound, at a fixed 60 frames a second,\n"
    "                  and say where it ended up\n"
    "  --script FILE   drive the app by the script (see docs/automation.md) and say by the\n"
    "                  exit code whether every expectation held; without --headless it runs\n"
    "                  in a hidden window, so its \"screenshot\" lines can save frames\n"
    "  --screenshot FILE  draw the app (or the gallery) without a window and save the last\n"
    "                  frame as PNG\n"
    "  --scene NAME    with --screenshot or --script: open that scene once the home screen\n"
    "                  is up; the scenes are @SCENES@\n"
    "  --gallery       show every widget in a window until it is closed\n"
    "  --landscape     lay the gallery out for a wide screen\n"
    "  --frames N      with --headless or --screenshot: how many frames to run (default 240)\n"
    "  --content DIR   the content folder (default: the one this build was made from)\n"
    "  --data-dir DIR  where the children's profiles are kept (default: $TOVIK_DATA_DIR,\n"
    "                  else the user's data folder; a screenshot of the app without either\n"
    "                  starts from an empty folder of its own, so it changes nothing)\n"
    "  --seed N        make the app's random draws repeat from seed N (0 to 4294967295)\n"
    "  --today DATE    take DATE (YYYY-MM-DD) for today, for ages and birth dates\n"
    "  --speech scripted  listen with the stand-in recognizer, which reports what a script's\n"
    "                  \"recognizer\" lines tell it, instead of the real one\n"
    "  profiles        look at the saved profiles without changing them\n";

}  // namespace

std::string Usage() {
    constexpr std::string_view kScenes = "@SCENES@";
    std::string usage(kUsageText);
    // Without the marker, find would return npos and replace would throw std::out_of_range.
    usage.replace(usage.find(kScenes), kScenes.size(), AppSceneList());
    return usage;
}

std::string FrameCount(int frames) {
    return std::to_string(frames) + (frames == 1 ? " frame" : " frames");
}

namespace {
// Accepts a whole number from 1 to the largest int and nothing around it.
std::optional<int> PositiveNumber(const std::string& text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 but leaves
    // `end` short of the text's end. Empty text and numbers too big for an int set `failure`; "0"
    // and "-5" parse and fall to the last test.
    if (failure != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   std::filesystem::path defaultContentDir) {
    CommandLine options;
    options.contentDir = std::move(defaultContentDir);
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // final else, which is why that message says "unknown or incomplete".
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--gallery") {
            options.gallery = true;
        } else if (argument == "--landscape") {
            options.landscape = true;
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            // Only noted here: parsing goes on, so a bad option elsewhere on the line is still an
            // error.
            options.help = true;
        } else if (argument == "--frames" && hasValue) {
            // The ++i consumes the value, so the loop does not read it as an option; arguments[i]
            // in the message below is then the value itself.
            const auto frames = PositiveNumber(arguments[++i]);
            if (!frames) {
                return {std::nullopt,
                        "--frames needs a whole number above 0, not \"" + arguments[i] + "\""};
            }
            options.frames = *frames;
            // The default is 240 as well, so options.frames alone could not tell whether --frames
            // was given.
            framesGiven = true;
        } else if (argument == "--scene" && hasValue) {
            options.scene = arguments[++i];
        } else if (argument == "--script" && hasValue) {
            options.script = arguments[++i];
        } else if (argument == "--content" && hasValue) {
            options.contentDir = arguments[++i];
        } else if (argument == "--data-dir" && hasValue) {
            options.dataDir = arguments[++i];
        } else if (argument == "--seed" && hasValue) {
            std::string why;
            options.seed = automation::arguments::Seed(arguments[++i], why);
            if (!options.seed) {
                // `why` holds the reason the Seed parser gave; the option's name is put before it.
                return {std::nullopt, "--seed: " + why};
            }
        } else if (argument == "--speech" && hasValue && arguments[i + 1] == "scripted") {
            options.scriptedSpeech = true;
            // The condition only looked ahead at "scripted", so the value is skipped here. Any
            // other value fails the condition and is reported as an error on --speech.
            ++i;
        } else if (argument == "--today" && hasValue) {
            std::string why;
            options.today = automation::arguments::Date(arguments[++i], why);
            if (!options.today) {
                return {std::nullopt, "--today: " + why};
            }
        } else {
            return {std::nullopt, "unknown or incomplete option \"" + argument + "\""};
        }
    }
    // Checked after the loop so that "--scene X --script F" and "--script F --scene X" are treated
    // alike.
    if (options.scene && !options.screenshot && !options.script) {
        return {std::nullopt, "--scene runs only with --screenshot or --script"};
    }
    // Comes before the next check because "--frames 10 --script F" without --headless breaks both
    // rules, and this message names the real conflict. With --headless, this is the only check
    // that catches it.
    if (framesGiven && options.script) {
        return {std::nullopt, "--frames does not go with --script: a script runs to its last line"};
    }
    if (framesGiven && !options.headless && !options.screenshot) {
        return {std::nullopt, "--frames runs only with --headless or --screenshot"};
    }
    return {options, {}};
}

}  // namespace tovik
