/*
 * Builds menu pages from widgets: a full-canvas panel with a backdrop, a menu component with its
 * animator, and, for plain pages, a header and a card of text. AddMenuPanel calls MenuPanelObject,
 * adds the component to the panel and passes it to ConfigureMenu; StaticPage starts from that,
 * then calls PageHeader and lays out the card. Rectangles run upwards from the bottom left corner,
 * so what stands at the top of a page has a large y.
 */
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/LayoutNames.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/enums/EnumText.h"
#include "src/menus/OpenHyperlinkMenu.h"
#include "src/menustack/BaseMenu.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/ControllerNames.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// Height left free under the card of a static page, on top of the page margin.
constexpr float kButtonHeight = 140;

}  // namespace

engine::GameObject& MenuPanelObject(engine::GameObject& menusRoot, MenuType type) {
    engine::GameObject& panel = ui::Stretch(menusRoot, std::string(EnumName(type))).GetGameObject();
    // The panel's root is what the show and hide fade; what it shows sits below it. A shown
    // menu keeps to itself every tap that none of its controls takes, so that nothing it covers
    // (a paused game, the page it was opened from) acts on one.
    ui::Fill(ui::Stretch(panel, "Backdrop").GetGameObject(), palette::kSky, ImageShape::Rectangle)
        .SetCatchesPointer(true);
    return panel;
}

void ConfigureMenu(BaseMenu& menu, MenuManager& menus, const SceneKit& kit, MenuType type) {
    menu._menuType = type;
    menu._animator = &menu.GetGameObject().AddComponent<engine::anim::Animator>(
        kit.controllers.Get(kMenuController));
    // The manager is given the menu's address, not a copy, so the component has to stay on its
    // panel for as long as the manager uses it.
    menus._menus.push_back(&menu);
}

engine::ui::Button& MenuButton(engine::GameObject& parent, std::string name,
                               engine::render::Rect rect, std::string labelKey,
                               engine::Colour colour, const SceneKit& kit) {
    engine::GameObject& face = ui::Box(parent, std::move(name), rect).GetGameObject();
    // The radius follows the height, just short of a half circle: a button 120 high gets corners
    // of 54.
    ui::Fill(face, colour, ImageShape::RoundedRectangle, rect.height * 0.45f);
    auto& button = face.AddComponent<engine::ui::Button>();
    // The label's rectangle is relative to the face, so it starts at 0, 0 and covers the whole
    // button.
    ui::LocalizedLabel(face, {0, 0, rect.width, rect.height}, std::move(labelKey), kit.ui.Body(),
                       palette::kOnButton, HorizontalAlignment::Centre);
    return button;
}

void PageHeader(BaseMenu& page, std::string titleKey, const SceneKit& kit) {
    engine::GameObject& panel = page.GetGameObject();
    page._backButton =
        &MenuButton(panel, "BackButton", kPageBackButton, "MENU_BACK", palette::kBackButton, kit);
    ui::LocalizedLabel(panel, kPageTitle, std::move(titleKey), kit.ui.Title(), palette::kAccent,
                       HorizontalAlignment::Centre);
}

BaseMenu& StaticPage(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit,
                     MenuType type, std::string titleKey, std::string textKey) {
    BaseMenu& page = AddMenuPanel<BaseMenu>(menusRoot, menus, kit, type);
    engine::GameObject& panel = page.GetGameObject();
    PageHeader(page, std::move(titleKey), kit);

    // The card fills what is left between the free strip at the bottom and the title. It starts at
    // y = 60 + 140 = 200 and is 1540 - 120 - 140 = 1280 high, so it ends at 1480, one margin below
    // the title at 1540.
    const engine::render::Rect card{kPageMargin, kPageMargin + kButtonHeight, kPageWidth,
                                    kPageTitle.y - 2 * kPageMargin - kButtonHeight};
    engine::GameObject& face = ui::Box(panel, "Card", card).GetGameObject();
    ui::Fill(face, palette::kCard, ImageShape::RoundedRectangle, 40);
    constexpr float kPadding = 48;
    auto& body =
        ui::Box(face, "Text",
                {kPadding, kPadding, card.width - 2 * kPadding, card.height - 2 * kPadding})
            .GetGameObject();
    ui::AddText(body, kit.ui.Body(), palette::kInk);
    auto& localized = body.AddComponent<ui::LocalizedText>();
    // Information pages are authored with colour and link tags; their links open behind the
    // adult check.
    localized.SetReadsMarkup(true);
    localized.SetKey(std::move(textKey));
    body.AddComponent<OpenHyperlinkMenu>();
    return page;
}

}  // namespace tovik
