#pragma once

#include <filesystem>
#include <ostream>

#include "app/tovik-content/ContentPlan.h"

namespace tovik::content {

// Per block and language: how many entries still lack a clip, and how many of the clips the
// content can make are not in the output folder yet (a build would make them). Then the
// problems that would stop a build.
void ReportMissingClips(const ContentPlan& plan, const std::filesystem::path& out,
                        std::ostream& report);

}  // namespace tovik::content
