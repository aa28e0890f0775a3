#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/tovik-content/ContentPlan.h"
#include "app/tovik-content/Synthesizers.h"

namespace tovik::content {

struct BuildTotals {
    int synthesized = 0;
    int fromCache = 0;
    int recorded = 0;
    // Of all those, the clips that were not in the cache and had to be made.
    int made = 0;
};

struct BuildOutcome {
    BuildTotals totals;
    std::vector<std::string> errors;  // one line each, naming the asset; empty on success
};

// Makes every clip of the plan (taking it from the cache in out/cache when nothing that makes
// it changed), removes the clips the plan no longer has, and writes the catalogue asset of
// every sound. Refuses to start while the plan has problems. Progress goes to `log`, which
// stays empty when every clip comes from the cache. With `processes` above 0, the clips missing
// from the cache are first made in forked copies of this process, that many at a time, each
// clip in a copy of its own: that lifts the voices' one-caller limit, and makes the same bytes
// whatever the number (with 0, all in this process, as tests with stand-in voices want).
BuildOutcome BuildContent(const ContentPlan& plan, const std::filesystem::path& out,
                          Synthesizers& synthesizers, std::ostream& log, unsigned processes = 0);

}  // namespace tovik::content
