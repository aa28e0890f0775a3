#pragma once

namespace engine::sdl {

// ALSA's library writes lines of its own to standard error for each step that fails, eight of
// them on a machine without a sound card, and SDL reports the one failure that matters anyway.
// Turns those lines off for the run; does nothing where there is no ALSA library.
void SilenceAlsaLibraryMessages();

}  // namespace engine::sdl
