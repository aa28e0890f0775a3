#pragma once

#include "engine/core/GameObject.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class MenuManager;

// The parents' skill report and its two pages: the list of skills with where the child stands
// on each age bar, the page that explains a skill, and the reset confirmation.
void AddReportPages(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit);

}  // namespace tovik
