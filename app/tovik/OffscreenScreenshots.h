#pragma once

namespace tovik {

// Sets SDL up for a screenshot taken without showing a window: offscreen when there is no
// display, and always the software renderer.
void PrepareOffscreenScreenshots();

}  // namespace tovik
