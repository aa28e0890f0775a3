#pragma once

// The animation controllers of content/anim that the shared panels and the app's own scenes
// use, by name; a game names its own in its folder.
namespace tovik {

inline constexpr const char* kMenuController = "menu";
inline constexpr const char* kLoadingOverlayController = "loading_overlay";
inline constexpr const char* kSideBarController = "side_bar";
// One gentle swell of a level slot, as often as the level select asks for it.
inline constexpr const char* kLevelSlotController = "level_slot";

}  // namespace tovik
