#pragma once

#include <filesystem>
#include <iosfwd>

#include "engine/core/SceneManager.h"

namespace tovik::demo {

constexpr const char* kSceneName = "demo";

// Registers the demo scene: a lamp whose switch routine turns it on and off every second while
// its animator plays the lamp controller found in `contentDir`. What happens is told to `out`.
bool RegisterDemoScene(engine::SceneManager& scenes, const std::filesystem::path& contentDir,
                       std::ostream& out);

}  // namespace tovik::demo
