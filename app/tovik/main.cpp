#include <iostream>
#include <string>
#include <vector>

#include "app/tovik/CommandLine.h"
#include "app/tovik/DemoScene.h"
#include "app/tovik/GalleryCommand.h"
#include "app/tovik/ProfilesCommand.h"
#include "engine/assets/DataFolder.h"
#include "engine/backend/headless/HeadlessLoop.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "profiles") {
        return tovik::RunProfilesCommand({arguments.begin() + 1, arguments.end()}, std::cout,
                                         std::cerr);
    }
    const tovik::ParsedCommandLine parsed = tovik::ParseCommandLine(arguments, TOVIK_CONTENT_DIR);
    if (!parsed.options) {
        std::cerr << "tovik: " << parsed.error << '\n' << tovik::kUsage;
        return 2;
    }
    const tovik::CommandLine& options = *parsed.options;
    if (options.help) {
        std::cout << tovik::kUsage;
        return 0;
    }
    if (options.gallery || options.screenshot) {
        return tovik::RunGallery(options);
    }
    if (!options.headless) {
        std::cerr << "tovik: the app's own window is not built yet; run with --headless or "
                     "--gallery\n"
                  << tovik::kUsage;
        return 2;
    }

    engine::assets::SetPersistentDataFolder(
        engine::assets::ResolveDataFolder({"tovik", "TOVIK_DATA_DIR", options.dataDir}));
    engine::Engine engine;
    if (!tovik::demo::RegisterDemoScene(engine.Scenes(), options.contentDir, std::cout)) {
        return 1;
    }
    engine.Scenes().LoadAsync(tovik::demo::kSceneName, engine::LoadMode::Single);
    engine::headless::HeadlessLoop loop(engine);
    loop.StepFrames(options.frames);
    std::cout << "ran " << options.frames << " frames, " << engine.Clock().Time()
              << " s of game time\n";
    return 0;
}
