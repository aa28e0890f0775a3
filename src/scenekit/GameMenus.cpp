/*
 * Builds the menus that lie over a game's play. AddGameMenus makes one canvas with a MenuManager
 * on it, then adds the bar with avatar and pause button, and the pause menu as a panel of that
 * manager. The helpers create the objects first and then hand pointers to them to UIGame and
 * PauseMenu through Wire. Positions are computed from the reference resolution, with y counted
 * upwards from the bottom.
 */
#include "src/scenekit/GameMenus.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/games/common/PauseMenu.h"
#include "src/menus/UIGame.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/LayoutNames.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// Over the game's own panels.
constexpr int kMenusSortOrder = 10;
constexpr float kBarButton = 150;

void GameBar(GameObject& root, const SceneKit& kit, engine::Vec2 reference) {
    GameObject& bar = ui::Stretch(root, "GameBar").GetGameObject();
    // The lower edge of the bar's buttons. At a height of 1080 it is 1080 - 150 - 30 = 900, which
    // leaves 30 free above them.
    const float top = reference.y - kBarButton - 30;
    GameObject& ring =
        ui::Box(bar, "AvatarRing", {30, top, kBarButton, kBarButton}).GetGameObject();
    ui::Fill(ring, palette::kCard, ImageShape::Circle);
    // The picture is inset by 20 on each side, 110 of the ring's 150, so the ring shows as a
    // border.
    auto& avatar = ui::Box(ring, "Avatar", {20, 20, kBarButton - 40, kBarButton - 40})
                       .GetGameObject()
                       .AddComponent<engine::ui::Image>();
    engine::ui::Button& pause =
        MenuButton(bar, "PauseButton", {reference.x - kBarButton - 30, top, kBarButton, kBarButton},
                   "MENU_PAUSE", palette::kBackButton, kit);
    bar.AddComponent<UIGame>().Wire(
        {.playerAvatar = &avatar, .pauseButton = &pause, .pictures = &kit.ui.Pictures()});
}

void Pause(GameObject& root, MenuManager& menus, const SceneKit& kit, engine::Vec2 reference) {
    PauseMenu& pause = AddMenuPanel<PauseMenu>(root, menus, kit, MenuType::Pause);
    // The game clock stands still while the menu is open.
    pause._animator->SetClock(engine::anim::AnimatorClock::Unscaled);
    GameObject& panel = pause.GetGameObject();
    // The paused game shows, dimmed, behind the card.
    if (auto* backdrop = panel.Find("Backdrop")) {
        backdrop->GetComponent<engine::ui::Image>()->SetColour({0.1f, 0.15f, 0.25f, 0.45f});
    }
    constexpr engine::Vec2 kCard{900, 700};
    // Centres the card: on 1920 by 1080 its corner is at (510, 190).
    const engine::render::Rect card{(reference.x - kCard.x) / 2, (reference.y - kCard.y) / 2,
                                    kCard.x, kCard.y};
    GameObject& face = ui::Box(panel, "Card", card).GetGameObject();
    ui::Fill(face, palette::kCard, ImageShape::RoundedRectangle, 60);
    ui::LocalizedLabel(face, {0, kCard.y - 200, kCard.x, 140}, "MENU_PAUSE_TITLE", kit.ui.Title(),
                       palette::kAccent, HorizontalAlignment::Centre);
    // Inside the card, home spans 70 to 220 and continue 260 to 410, a gap of 40. The title starts
    // at 500. Both buttons are 700 wide, with 100 free on either side.
    pause.Wire({.backButton = &MenuButton(face, "BackButton", {100, 260, kCard.x - 200, 150},
                                          "MENU_CONTINUE", palette::kButton, kit),
                .homeButton = &MenuButton(face, "HomeButton", {100, 70, kCard.x - 200, 150},
                                          "MENU_HOME", palette::kBackButton, kit)});
}

}  // namespace

void AddGameMenus(engine::Scene& scene, const SceneKit& kit, engine::Vec2 referenceResolution) {
    GameObject& root = scene.CreateObject("Menus");
    ui::ScreenCanvas(root, referenceResolution, kMenusSortOrder);
    // The manager has to exist before the pause panel, which is added to it.
    auto& menus = root.AddComponent<MenuManager>();
    GameBar(root, kit, referenceResolution);
    Pause(root, menus, kit, referenceResolution);
}

}  // namespace tovik
