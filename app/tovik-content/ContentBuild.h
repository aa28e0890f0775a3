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
// stays empty when every clip comes from the cache. With more than one process, the clips
// missing from the cache are first made in that many forked copies of this process, which
// lifts the voices' one-caller limit; the bytes are the same.
BuildOutcome BuildContent(const ContentPlan& plan, const std::filesystem::path& out,
                          Synthesizers& synthesizers, std::ostream& log, unsigned processes = 1);

}  // namespace tovik::content
