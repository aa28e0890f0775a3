#pragma once

#include "engine/core/GameObject.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class MenuManager;
class UISideBar;

// The main menu: the top bar with the child's avatar and name, and a scrolling grid of game
// tiles large enough for small fingers.
void AddHomeScreen(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit,
                   UISideBar& sideBar);

// The page about one game, with its spoken description.
void AddGameInfoPage(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit);

}  // namespace tovik
