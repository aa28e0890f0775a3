#pragma once

// The animation controllers of content/anim that the scenes use, by name.
namespace tovik {

inline constexpr const char* kMenuController = "menu";
inline constexpr const char* kLoadingOverlayController = "loading_overlay";
inline constexpr const char* kSideBarController = "side_bar";
inline constexpr const char* kBalloonController = "balloon";
inline constexpr const char* kMonkeyController = "monkey";
inline constexpr const char* kNextLetterController = "next_letter";
// One gentle swell of a level slot, as often as the level select asks for it.
inline constexpr const char* kLevelSlotController = "level_slot";

}  // namespace tovik
