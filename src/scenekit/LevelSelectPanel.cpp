/*
 * Builds the level select menu: a title bar, a row of year headings and a scrolling grid with one
 * row per category. The fixed parts are created at once. Rows, slots and stars are only described,
 * by templates nested in one another: the menu holds the row builder, a row the slot builder and a
 * slot the star builder. Headings and slots share the same width, gap and left edge, so they form
 * columns. Sizes come from kLandscapeCanvas, so the menu belongs on a canvas of that size.
 */
#include "src/scenekit/LevelSelectPanel.h"
#include "src/scenekit/LayoutNames.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "src/games/common/LevelSelectMenu.h"
#include "src/games/common/UILevelCategory.h"
#include "src/games/common/UILevelSelect.h"
#include "src/scenekit/ControllerNames.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

constexpr float kMargin = 60;
constexpr float kGap = 16;
// Big enough for a small finger: about a sixth of the screen's height.
constexpr engine::Vec2 kSlot{210, 190};
constexpr float kCategoryWidth = 200;
constexpr float kHeadingHeight = 90;
// Four of them fit side by side on a card.
constexpr float kStar = 48;
// Years 0 to 6 cover the ages the content is made for.
constexpr int kYears = 7;
// The left edge of the year columns, 60 + 200 + 16 = 276. In a row the slots start at the same
// place, since the row itself begins at the margin.
constexpr float kGridLeft = kMargin + kCategoryWidth + kGap;
constexpr float kTopBarY = kLandscapeCanvas.y - 160;
// With y counted upwards, the top bar starts at 1080 - 160 = 920 and the headings at 920 - 16 - 90
// = 814.
constexpr float kHeadingsY = kTopBarY - kGap - kHeadingHeight;

engine::ui::Image& Picture(GameObject& parent, std::string name, Rect rect) {
    return ui::Box(parent, std::move(name), rect).GetGameObject().AddComponent<engine::ui::Image>();
}

// Serves rows and columns alike, as long as Layout has SetSpacing. The reference returned lets the
// caller go on to set SetFitsContent.
template <class Layout>
Layout& Lay(GameObject& object, float spacing) {
    auto& layout = object.AddComponent<Layout>();
    layout.SetSpacing(spacing);
    return layout;
}

// Gives only the size and an empty image; no sprite is chosen here.
void BuildStar(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({kStar, kStar});
    root.AddComponent<engine::ui::Image>();
}

void BuildSlot(GameObject& root, const SceneKit& kit,
               const std::shared_ptr<const engine::anim::ControllerDefinition>& pulse) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(kSlot);
    ui::Fill(ui::Box(root, "Card", {0, 0, kSlot.x, kSlot.y}).GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, 36);
    // A slot shows its picture or its stars, never both, each in the middle of the card.
    constexpr float kPicture = 130;
    // Centred in the slot of 210 by 190: the corner is at (40, 30).
    engine::ui::Image& picture = Picture(
        root, "Picture", {(kSlot.x - kPicture) / 2, (kSlot.y - kPicture) / 2, kPicture, kPicture});
    auto& starRow = root.CreateChild("Stars").AddComponent<engine::ui::RectTransform>();
    // With both anchors on the middle of the slot, the size set below is the real size and not an
    // offset from the parent's.
    starRow.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    starRow.SetSizeDelta({0, kStar});
    GameObject& stars = starRow.GetGameObject();
    // The row starts with no width and grows with its stars, so any number stays centred. Four
    // take 4 * 48 + 3 * 2 = 198 of the slot's 210.
    Lay<engine::ui::HorizontalLayoutGroup>(stars, 2).SetFitsContent(true);

    auto& slot = root.AddComponent<UILevelSelect>();
    slot._levelImage = &picture;
    slot._levelButton = &root.AddComponent<engine::ui::Button>();
    slot._starParent = &stars;
    slot._starTemplate.emplace("Star", BuildStar);
    // Shut until the year before is done; open, a big play sign until its stars show instead.
    slot._lockedSprite = "🔒";
    slot._unlockedSprite = "▶️";
    slot._starSprite = "⭐";
    slot._noStarSprite = "⚪";
    // The slot keeps a plain pointer, so the pictures must outlive it.
    slot._pictures = &kit.ui.Pictures();
    // Without a controller the slot gets no animator.
    if (pulse) {
        slot._animator = &root.AddComponent<engine::anim::Animator>(pulse);
    }
}

void BuildRow(GameObject& root, const SceneKit& kit,
              const std::shared_ptr<const engine::anim::ControllerDefinition>& pulse) {
    // The row is 1920 - 120 = 1800 wide, which leaves 1800 - 200 - 16 = 1584 for the slots.
    const float width = kLandscapeCanvas.x - 2 * kMargin;
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({width, kSlot.y});
    GameObject& badge = ui::Box(root, "Category", {0, 0, kCategoryWidth, kSlot.y}).GetGameObject();
    ui::Fill(badge, palette::kAccent, ImageShape::RoundedRectangle, 36);
    engine::ui::Image& picture =
        Picture(badge, "Picture", {(kCategoryWidth - 140) / 2, (kSlot.y - 140) / 2, 140, 140});
    GameObject& slots =
        ui::Box(root, "Slots", {kCategoryWidth + kGap, 0, width - kCategoryWidth - kGap, kSlot.y})
            .GetGameObject();
    Lay<engine::ui::HorizontalLayoutGroup>(slots, kGap);

    auto& row = root.AddComponent<UILevelCategory>();
    row._levelParent = &slots;
    row._categoryImage = &picture;
    row._pictures = &kit.ui.Pictures();
    row._categorySprites = {
        {LevelCategory::Handmade, "🎨"},    {LevelCategory::Home, "🏠"},
        {LevelCategory::Music, "🎵"},       {LevelCategory::Nature, "🌳"},
        {LevelCategory::Cultural, "🎭"},    {LevelCategory::Living, "🐶"},
        {LevelCategory::Personal, "🧒"}, {LevelCategory::Name, "📛"},
        {LevelCategory::Numbers, "🔢"},     {LevelCategory::Letters, "🔤"},
        {LevelCategory::Shapes, "🔷"},      {LevelCategory::Rhymes, "🎶"},
    };
    // The builder runs later, when a slot is made. It refers to the kit, which must therefore
    // still exist then, but holds its own share of the controller.
    row._levelTemplate.emplace("Slot",
                               [&kit, pulse](GameObject& slot) { BuildSlot(slot, kit, pulse); });
}

// Child k is the heading of year k, as wide as a slot, so that shown headings line up with the
// slots of the years shown.
GameObject& Headings(GameObject& panel, const SceneKit& kit) {
    ui::LocalizedLabel(panel, {kMargin, kHeadingsY, kCategoryWidth, kHeadingHeight},
                       "MENU_LEVEL_SELECT_AGE", kit.ui.Title(), palette::kInk,
                       HorizontalAlignment::Centre);
    GameObject& headings =
        ui::Box(panel, "Years",
                {kGridLeft, kHeadingsY, kLandscapeCanvas.x - kGridLeft - kMargin, kHeadingHeight})
            .GetGameObject();
    Lay<engine::ui::HorizontalLayoutGroup>(headings, kGap);
    // Children are created in ascending order because their position stands for the year. Seven
    // headings take 7 * 210 + 6 * 16 = 1566 of the 1584 available, so a wider slot or an eighth
    // year would not fit.
    for (int year = 0; year < kYears; ++year) {
        GameObject& heading = headings.CreateChild("Year" + std::to_string(year));
        heading.AddComponent<engine::ui::RectTransform>().SetSizeDelta({kSlot.x, kHeadingHeight});
        ui::Fill(heading, palette::kSky, ImageShape::RoundedRectangle, kHeadingHeight / 2);
        ui::Label(heading, {0, 0, kSlot.x, kHeadingHeight}, std::to_string(year), kit.ui.Title(),
                  palette::kBackButton, HorizontalAlignment::Centre);
    }
    return headings;
}

}  // namespace

LevelSelectMenu& AddLevelSelectMenu(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit,
                                    engine::Colour starColor, SoundName colorSound) {
    auto& menu = AddMenuPanel<LevelSelectMenu>(menusRoot, menus, kit, MenuType::LevelSelect);
    GameObject& panel = menu.GetGameObject();
    menu._backButton = &MenuButton(panel, "BackButton", {kMargin, kTopBarY, 260, 120}, "MENU_BACK",
                                   palette::kBackButton, kit);
    ui::LocalizedLabel(panel, {0, kTopBarY, kLandscapeCanvas.x, 120}, "MENU_LEVEL_SELECT_TITLE",
                       kit.ui.Title(), palette::kAccent, HorizontalAlignment::Centre);
    menu._headerParent = &Headings(panel, kit);

    // More categories than fit on the screen scroll up and down.
    const Rect area{kMargin, kMargin, kLandscapeCanvas.x - 2 * kMargin,
                    kHeadingsY - kGap - kMargin};
    // The window is 814 - 16 - 60 = 738 high. Three rows take 3 * 190 + 2 * 16 = 602 and fit
    // whole, while a fourth would need 808 and brings scrolling into use.
    GameObject& window = ui::Box(panel, "Scroll", area).GetGameObject();
    auto& scroll = window.AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(false);
    auto& grid = window.CreateChild("Grid").AddComponent<engine::ui::RectTransform>();
    // Anchored along the window's top edge with its pivot at the top, the grid is as wide as the
    // window and grows downwards as rows are added. A pivot in the middle would push the first
    // rows out at the top.
    grid.SetAnchors({0, 1}, {1, 1});
    grid.SetPivot({0.5f, 1});
    grid.SetSizeDelta({0, 0});
    Lay<engine::ui::VerticalLayoutGroup>(grid.GetGameObject(), kGap).SetFitsContent(true);
    scroll.SetContent(&grid);

    menu._categoryParent = &grid.GetGameObject();
    // The controller is fetched once, here, and shared by the slots of the rows. The kit is held
    // by reference, so it must live as long as the menu can still build rows.
    menu._categoryTemplate.emplace("Row", [&kit, pulse = kit.controllers.Get(kLevelSlotController)](
                                              GameObject& row) { BuildRow(row, kit, pulse); });
    menu._starColor = starColor;
    menu._colorSound = colorSound;
    return menu;
}

}  // namespace tovik
