#pragma once

#include "src/ui/Widgets.h"

// The app's colours: a soft sky behind everything, white cards, and bright buttons.
namespace tovik::palette {

inline constexpr engine::Colour kSky = ui::Hex(0xDDF2FF);
inline constexpr engine::Colour kCard = ui::Hex(0xFFFFFF);
inline constexpr engine::Colour kInk = ui::Hex(0x33415C);
inline constexpr engine::Colour kAccent = ui::Hex(0xFF8A3D);
inline constexpr engine::Colour kButton = ui::Hex(0x2EBD59);
inline constexpr engine::Colour kBackButton = ui::Hex(0x1E88E5);
inline constexpr engine::Colour kOnButton = ui::Hex(0xFFFFFF);

}  // namespace tovik::palette
