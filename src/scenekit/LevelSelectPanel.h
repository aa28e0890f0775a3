#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "src/enums/SoundName.h"
#include "src/scenekit/SceneKit.h"
#include "src/ui/Widgets.h"

namespace tovik {

class LevelSelectMenu;
class MenuManager;

inline constexpr engine::Colour kGoldStars = ui::Hex(0xFFC21A);

// The level-select menu of a game scene on its 1920 x 1080 landscape canvas: a back button, a
// row of year headings, and below them one row per category of big slots, one per year, each
// with its picture or lock and a star per level in the game's colour. The grid itself is
// filled in when a game shows the menu.
LevelSelectMenu& AddLevelSelectMenu(engine::GameObject& menusRoot, MenuManager& menus,
                                    const SceneKit& kit, engine::Colour starColor = kGoldStars,
                                    SoundName colorSound = SoundName::VO_GENERIC_GOLD);

}  // namespace tovik
