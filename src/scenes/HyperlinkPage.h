#pragma once

#include "engine/core/GameObject.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class MenuManager;

// The adult check in front of the links of the information pages: a title, what it is for,
// three number fields for the birth date ("Month", "Day", "Year"), an error line ("Error")
// shown after a failed check, and "SubmitButton" and "BackButton".
void AddHyperlinkPage(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit);

}  // namespace tovik
