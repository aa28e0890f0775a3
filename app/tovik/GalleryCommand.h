#pragma once

#include "app/tovik/CommandLine.h"

namespace tovik {

// Shows the gallery in a window until it is closed, or, with a screenshot file, draws the
// given number of frames without showing anything and saves the last; the exit status.
int RunGallery(const CommandLine& options);

}  // namespace tovik
