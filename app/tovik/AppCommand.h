#pragma once

#include "app/tovik/CommandLine.h"

namespace tovik {

// The app itself: in a window, or headless for a number of frames or by an automation script.
int RunAppInWindow(const CommandLine& options);
int RunAppHeadless(const CommandLine& options);
// The app drawn without showing a window, saved as a PNG after some frames.
int RunAppScreenshot(const CommandLine& options);

}  // namespace tovik
