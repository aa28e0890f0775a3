#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/automation/Target.h"

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

namespace tovik {

// What a person sees of the objects of the loaded scenes, on a canvas or in the world.

// The centre of the object on the screen, in pixels: of its rectangle on a canvas, else of its
// position in the world as the main camera shows it.
std::optional<engine::Vec2> ScreenCentre(const engine::GameObject& object,
                                         const engine::SceneManager& scenes);
// The whole text the object shows itself (a canvas text, a text in the world, or what was typed
// into a text field).
std::optional<std::string> ShownText(const engine::GameObject& object);
// The object, or an active one under it, shows exactly `text`.
bool ShowsText(const engine::GameObject& object, std::string_view text);
// Whether it is active, not faded out and not being destroyed.
bool IsShown(const engine::GameObject& object);
// Every shown object that draws something or takes the pointer, in tree order.
std::vector<automation::VisibleObject> VisibleObjects(const engine::SceneManager& scenes);

}  // namespace tovik
