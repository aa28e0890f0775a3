/*
 * Turns the process arguments into one command and returns its exit status. `profiles` is taken
 * out first, as it reads its own arguments; the rest goes through ParseCommandLine and then to the
 * first mode that matches.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/tovik/AppCommand.h"
#include "app/tovik/CommandLine.h"
#include "app/tovik/GalleryCommand.h"
#include "app/tovik/LinePrefix.h"
#include "app/tovik/ProfilesCommand.h"

int main(int argc, char** argv) {
    // Stays alive for the whole of main, so that what the commands write to std::cerr is prefixed
    // too.
    const tovik::LinePrefix namedMessages(std::cerr, "tovik: ");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "profiles") {
        return tovik::RunProfilesCommand({arguments.begin() + 1, arguments.end()}, std::cout,
                                         std::cerr);
    }
    const tovik::ParsedCommandLine parsed = tovik::ParseCommandLine(arguments, TOVIK_CONTENT_DIR);
    if (!parsed.options) {
        std::cerr << parsed.error << "; see tovik --help\n";
        return 2;
    }
    const tovik::CommandLine& options = *parsed.options;
    if (options.help) {
        std::cout << tovik::Usage();
        return 0;
    }
    // Asked before the screenshot, since --gallery with --screenshot sets both and the gallery
    // must then take the picture itself.
    if (options.gallery) {
        return tovik::RunGallery(options);
    }
    if (options.screenshot) {
        return tovik::RunAppScreenshot(options);
    }
    return options.headless ? tovik::RunAppHeadless(options) : tovik::RunAppInWindow(options);
}
