#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "src/enums/Enumerations.h"
#include "src/scenekit/SceneKit.h"

namespace engine::ui {
class Button;
}

namespace tovik {

class BaseMenu;
class MenuManager;

// The main scene's menus laid out on a portrait canvas of kMenuCanvas units.
inline constexpr engine::Vec2 kMenuCanvas{1080, 1920};

// A panel named after its menu type, covering the canvas, with its show and hide animation,
// registered with `menus`. The caller adds the menu component of its kind first, so that one
// function lays out plain pages and menus with their own behaviour alike.
engine::GameObject& MenuPanelObject(engine::GameObject& menusRoot, MenuType type);
void ConfigureMenu(BaseMenu& menu, MenuManager& menus, const SceneKit& kit, MenuType type);

template <class Menu>
Menu& AddMenuPanel(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit,
                   MenuType type) {
    Menu& menu = MenuPanelObject(menusRoot, type).AddComponent<Menu>();
    ConfigureMenu(menu, menus, kit, type);
    return menu;
}

// A big rounded button with a localized label, named `name` for scripts to reach.
engine::ui::Button& MenuButton(engine::GameObject& parent, std::string name,
                               engine::render::Rect rect, std::string labelKey,
                               engine::Colour colour, const SceneKit& kit);

// The space between a portrait page's edges and what it holds, and the width left inside.
inline constexpr float kPageMargin = 60;
inline constexpr float kPageWidth = kMenuCanvas.x - 2 * kPageMargin;

// Where every page of the portrait menu canvas has its back button and its title.
inline constexpr engine::render::Rect kPageBackButton{kPageMargin, kMenuCanvas.y - 200, 260, 120};
inline constexpr engine::render::Rect kPageTitle{kPageMargin, kMenuCanvas.y - 380, kPageWidth, 140};

// The back button (the page's own) and the title at the top of a page.
void PageHeader(BaseMenu& page, std::string titleKey, const SceneKit& kit);

// A static information page: a title, a text, and a back button.
BaseMenu& StaticPage(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit,
                     MenuType type, std::string titleKey, std::string textKey);

}  // namespace tovik
