/*
 * Builds the side bar as a tree under one root object, which carries the canvas, the opacity
 * group, the animator and the UISideBar that is returned. The root has two children, a shade and a
 * panel along the left edge with a title and a column of buttons. The edit button is handed to the
 * UISideBar through a field, while each page button gets an OpenMenuButton of its own that names
 * the menu it opens.
 */
#include "src/scenes/SideBarPanel.h"
#include "src/scenekit/LayoutNames.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "src/menus/UISideBar.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/menustack/OpenMenuButton.h"
#include "src/scenekit/ControllerNames.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// Over the menus, under the loading overlay.
constexpr int kSideBarSortOrder = 20;
constexpr float kWidth = 680;
constexpr float kButtonWidth = 560;
constexpr float kButtonHeight = 120;

}  // namespace

UISideBar& AddSideBar(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("SideBar");
    ui::ScreenCanvas(root, kMenuCanvas, kSideBarSortOrder);
    auto& group = root.AddComponent<AnimatedOpacityGroup>();
    auto& sideBar = root.AddComponent<UISideBar>();
    sideBar._group = &group;
    sideBar._sideBarAnimator =
        &root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kSideBarController));

    // The dimmed rest of the screen closes the bar when tapped.
    GameObject& shade = ui::Stretch(root, "Shade").GetGameObject();
    ui::Fill(shade, {0.1f, 0.15f, 0.25f, 0.35f}, ImageShape::Rectangle);
    // The handler keeps a reference to the component on the root, the shade's own parent.
    shade.AddComponent<engine::ui::Button>().OnClick.Subscribe(sideBar,
                                                               [&sideBar] { sideBar.Toggle(); });

    auto& panelRect = root.CreateChild("Panel").AddComponent<engine::ui::RectTransform>();
    // Anchored along the whole left edge with the pivot on it, so a size delta of kWidth by 0
    // means 680 wide and as tall as the root.
    panelRect.SetAnchors({0, 0}, {0, 1});
    panelRect.SetPivot({0, 0.5f});
    panelRect.SetSizeDelta({kWidth, 0});
    GameObject& panel = panelRect.GetGameObject();
    ui::Fill(panel, palette::kCard, ImageShape::Rectangle);
    ui::LocalizedLabel(panel, {60, kMenuCanvas.y - 240, kWidth - 120, 120}, "MENU_PARENTS",
                       kit.ui.Title(), palette::kAccent);

    // The left margin of 60, the 560 of a button and 60 more make up the 680 of the panel.
    float y = kMenuCanvas.y - 420;
    sideBar._editProfileButton =
        &MenuButton(panel, "EditProfileButton", {60, y, kButtonWidth, kButtonHeight},
                    "MENU_EDIT_PROFILE", palette::kButton, kit);
    struct Page {
        const char* name;
        const char* labelKey;
        MenuType menu;
    };
    // The rows appear from top to bottom in this order, so a new page needs only a row here.
    constexpr Page kPages[] = {
        {"ProfilesButton", "PROFILE_SELECTION_TITLE", MenuType::ProfileSelection},
        {"ReportButton", "MENU_REPORT_TITLE", MenuType::Report},
        {"ProfileInfoButton", "MENU_PROFILE_INFO_TITLE", MenuType::ProfileInfo},
        {"LearnMoreButton", "MENU_LEARN_MORE_TITLE", MenuType::LearnMore},
        {"ResearchButton", "MENU_RESEARCH_TITLE", MenuType::Research},
        {"AboutButton", "MENU_ABOUT_TITLE", MenuType::About},
    };
    for (const Page& page : kPages) {
        // Stepping down before placing keeps the first page clear of the edit button. With a
        // canvas 1920 high that button is at 1500 and the pages follow every 150, from 1350 to
        // 600.
        y -= kButtonHeight + 30;
        engine::ui::Button& button =
            MenuButton(panel, page.name, {60, y, kButtonWidth, kButtonHeight}, page.labelKey,
                       palette::kBackButton, kit);
        auto& opener = button.GetGameObject().AddComponent<OpenMenuButton>();
        opener._button = &button;
        opener._menu = page.menu;
    }
    return sideBar;
}

}  // namespace tovik
