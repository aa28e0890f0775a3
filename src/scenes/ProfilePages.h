#pragma once

#include "engine/core/GameObject.h"
#include "src/scenekit/SceneKit.h"

namespace tovik {

class MenuManager;

// The parents' profile screens on the portrait menu canvas: the profile form, the avatar
// picker, the list of profiles to choose from and the confirmation that deletes one. The
// avatars are read from the content and given to the scene's DataManager when it has none, so
// that every picture on the picker has its record.
void AddProfilePages(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit);

}  // namespace tovik
