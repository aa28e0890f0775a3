/*
 * Lays out the home screen and the page about one game, and hands the finished widgets to the menu
 * components that drive them. Positions count from the bottom left corner of the parent, so
 * heights near the top are written as the canvas height minus something. Game tiles are not made
 * here: AddHomeScreen gives MainMenu a template that runs BuildTile for each tile. Names, pictures
 * and descriptions of games stay empty until those components fill them. The side bar must exist
 * first, since the top bar keeps a pointer to it.
 */
#include "src/scenes/HomeScreen.h"
#include "src/scenekit/LayoutNames.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/menus/GameInfoMenu.h"
#include "src/menus/MainMenu.h"
#include "src/menus/UIGameSelect.h"
#include "src/menus/UISideBar.h"
#include "src/menus/UITopBar.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

constexpr float kMargin = 40;
constexpr float kTopBarHeight = 170;
constexpr engine::Vec2 kTile{480, 600};
constexpr float kTileGap = 40;
constexpr float kRadius = 48;

engine::ui::Image& Picture(GameObject& parent, std::string name, Rect rect) {
    // The image has no texture yet; the caller sets one or passes the image to the component that
    // will.
    return ui::Box(parent, std::move(name), rect).GetGameObject().AddComponent<engine::ui::Image>();
}

void TopBar(GameObject& panel, const SceneKit& kit, UISideBar& sideBar) {
    // The bar keeps 20 units free above it and kMargin on either side.
    const Rect rect{kMargin, kMenuCanvas.y - kTopBarHeight - 20, kMenuCanvas.x - 2 * kMargin,
                    kTopBarHeight};
    GameObject& bar = ui::Box(panel, "TopBar", rect).GetGameObject();
    // Sits on the bar itself, so that its opacity covers the card, avatar, name and button
    // together.
    auto& group = bar.AddComponent<engine::ui::OpacityGroup>();
    // A radius of half the height, 170 / 2 = 85, makes both ends full half circles.
    ui::Fill(ui::Box(bar, "Card", {0, 0, rect.width, rect.height}).GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, rect.height / 2);
    auto& avatarRing =
        ui::Box(bar, "AvatarRing", {15, 15, rect.height - 30, rect.height - 30}).GetGameObject();
    ui::Fill(avatarRing, palette::kSky, ImageShape::Circle);
    // The ring is 170 - 30 = 140 wide and the avatar 170 - 60 = 110, which leaves an even rim of
    // 15.
    engine::ui::Image& avatar =
        Picture(avatarRing, "Avatar", {15, 15, rect.height - 60, rect.height - 60});
    // Runs from 180 to 160 short of the right edge, just where the menu button begins, so a long
    // name has no room to spare there.
    engine::ui::Text& name =
        ui::Label(bar, {rect.height + 10, 0, rect.width - 2 * rect.height, rect.height}, "",
                  kit.ui.Title(), palette::kInk);
    engine::ui::Button& menuButton =
        MenuButton(bar, "SideBarButton",
                   {rect.width - rect.height + 10, 15, rect.height - 40, rect.height - 30},
                   "MENU_MORE", palette::kBackButton, kit);

    auto& topBar = bar.AddComponent<UITopBar>();
    topBar._canvas = &group;
    topBar._playerAvatar = &avatar;
    topBar._playerName = &name;
    topBar._sideBarButton = &menuButton;
    topBar._sideBar = &sideBar;
    topBar._pictures = &kit.ui.Pictures();
}

// One tile: the game's picture and name, the measurement, and its two buttons.
void BuildTile(GameObject& root, const SceneKit& kit) {
    // The template's root arrives without a RectTransform; its size has to match the grid's cell
    // size, also kTile.
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta(kTile);
    // Made before the card and 8 larger on each side, so that only a rim shows around it. The
    // radius grows by the same 8, to 56, which keeps the rim even at the corners.
    GameObject& featured =
        ui::Box(root, "Featured", {-8, -8, kTile.x + 16, kTile.y + 16}).GetGameObject();
    ui::Fill(featured, palette::kAccent, ImageShape::RoundedRectangle, kRadius + 8);
    ui::Fill(ui::Box(root, "Card", {0, 0, kTile.x, kTile.y}).GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, kRadius);
    // From the top down: icon 300 to 540, name 215 to 295, measurement 150 to 210, buttons 30 to
    // 140. A change to one height has to keep these bands apart.
    engine::ui::Image& icon = Picture(root, "Icon", {(kTile.x - 240) / 2, 300, 240, 240});
    engine::ui::Text& name = ui::LocalizedLabel(root, {0, 215, kTile.x, 80}, "", kit.ui.Title(),
                                                palette::kInk, HorizontalAlignment::Centre);
    engine::ui::Text& measurement =
        ui::LocalizedLabel(root, {0, 150, kTile.x, 60}, "", kit.ui.Body(), palette::kBackButton,
                           HorizontalAlignment::Centre);
    // Play covers 30 to 320 and info 340 to 450 of the 480, which leaves 20 between them and 30 at
    // each side.
    engine::ui::Button& play = MenuButton(root, "PlayButton", {30, 30, kTile.x - 190, 110},
                                          "MENU_PLAY", palette::kButton, kit);
    engine::ui::Button& info = MenuButton(root, "InfoButton", {kTile.x - 140, 30, 110, 110},
                                          "MENU_INFO", palette::kBackButton, kit);

    auto& tile = root.AddComponent<UIGameSelect>();
    tile._gameIcon = &icon;
    // The tile gets the LocalizedText beside the text, not the text itself, so it sets keys rather
    // than finished words.
    tile._gameName = name.GetGameObject().GetComponent<ui::LocalizedText>();
    tile._measurementText = measurement.GetGameObject().GetComponent<ui::LocalizedText>();
    tile._startGameButton = &play;
    tile._infoGameButton = &info;
    tile._featuredGameBackground = &featured;
    tile._pictures = &kit.ui.Pictures();
}

}  // namespace

void AddHomeScreen(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit,
                   UISideBar& sideBar) {
    MainMenu& home = AddMenuPanel<MainMenu>(menusRoot, menus, kit, MenuType::Main);
    GameObject& panel = home.GetGameObject();
    TopBar(panel, kit, sideBar);
    // The title is 140 high, so it ends 20 below the top bar.
    const float titleY = kMenuCanvas.y - kTopBarHeight - 180;
    ui::LocalizedLabel(panel, {0, titleY, kMenuCanvas.x, 140}, "MENU_MAIN_TITLE", kit.ui.Title(),
                       palette::kAccent, HorizontalAlignment::Centre);

    // The window's top edge lies at titleY - kMargin, one margin below the title.
    const Rect area{kMargin, kMargin, kMenuCanvas.x - 2 * kMargin, titleY - 2 * kMargin};
    GameObject& window = ui::Box(panel, "Scroll", area).GetGameObject();
    auto& scroll = window.AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(false);
    auto& grid = window.CreateChild("Grid").AddComponent<engine::ui::RectTransform>();
    // Anchored along the window's whole top edge with its pivot at the top, so the grid is as wide
    // as the window and grows downwards as rows are added.
    grid.SetAnchors({0, 1}, {1, 1});
    grid.SetPivot({0.5f, 1});
    grid.SetSizeDelta({0, 0});
    auto& layout = grid.GetGameObject().AddComponent<engine::ui::GridLayoutGroup>();
    layout.SetCellSize(kTile);
    layout.SetColumns(2);
    // All the width the two tiles leave goes between them, so the columns touch the left and right
    // edges. A change to the column count needs a new sum here.
    layout.SetSpacing({area.width - 2 * kTile.x, kTileGap});
    // The grid starts with no height of its own; fitting it to its rows gives the scroll view
    // something to scroll.
    layout.SetFitsContent(true);
    scroll.SetContent(&grid);

    home._scrollView = &scroll;
    home._gamesRoot = &grid.GetGameObject();
    // The template runs after this function has returned and holds kit by reference, so kit must
    // outlive the menu.
    home._gameTileTemplate.emplace("GameTile", [&kit](GameObject& root) { BuildTile(root, kit); });
}

void AddGameInfoPage(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    GameInfoMenu& page = AddMenuPanel<GameInfoMenu>(menusRoot, menus, kit, MenuType::GameInfo);
    GameObject& panel = page.GetGameObject();
    page._backButton = &MenuButton(panel, "BackButton", {kMargin, kMenuCanvas.y - 200, 260, 120},
                                   "MENU_BACK", palette::kBackButton, kit);
    // The card's top is at canvas height - 280, 80 below the back button.
    const Rect card{kMargin, 200, kMenuCanvas.x - 2 * kMargin, kMenuCanvas.y - 480};
    GameObject& face = ui::Box(panel, "Card", card).GetGameObject();
    ui::Fill(face, palette::kCard, ImageShape::RoundedRectangle, kRadius);
    page._gameIcon = &Picture(face, "Icon", {(card.width - 320) / 2, card.height - 380, 320, 320});
    page._gameTitle =
        ui::LocalizedLabel(face, {0, card.height - 520, card.width, 120}, "", kit.ui.Title(),
                           palette::kAccent, HorizontalAlignment::Centre)
            .GetGameObject()
            .GetComponent<ui::LocalizedText>();
    constexpr float kPadding = 60;
    // Fills the card between the toggle, which ends at 190, and the title, with 40 free below the
    // title.
    GameObject& body =
        ui::Box(face, "Description", {kPadding, 200, card.width - 2 * kPadding, card.height - 760})
            .GetGameObject();
    ui::AddText(body, kit.ui.Body(), palette::kInk);
    page._gameDescription = &body.AddComponent<ui::LocalizedText>();

    // A big round speaker: on, the description is read aloud.
    GameObject& toggleObject =
        ui::Box(face, "AudioToggle", {(card.width - 160) / 2, 30, 160, 160}).GetGameObject();
    ui::Fill(toggleObject, palette::kSky, ImageShape::Circle);
    // Made after the blue disc and before the speaker, so it covers the one and leaves the other
    // visible. As the toggle's mark it shows the "on" state.
    GameObject& mark = ui::Box(toggleObject, "On", {0, 0, 160, 160}).GetGameObject();
    ui::Fill(mark, palette::kButton, ImageShape::Circle);
    Picture(toggleObject, "Speaker", {30, 30, 100, 100}).SetTexture(kit.ui.Pictures().Picture("🔊"));
    auto& toggle = toggleObject.AddComponent<engine::ui::Toggle>();
    toggle.SetMark(&mark);
    page._playAudioToggle = &toggle;
    page._pictures = &kit.ui.Pictures();
}

}  // namespace tovik
