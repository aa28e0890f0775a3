/*
 * Builds the skill report, the page explaining a skill and the reset confirmation as panels under
 * the menus' root. Each builder gets its menu from AddMenuPanel, places the controls by fixed
 * rectangles and stores pointers to them in the menu. The report page holds no rows yet: it gets
 * an empty, self-sizing scroll list and a template that runs BuildRow, which in turn wires the
 * parts of one row into its UISkillReport. Texts that depend on the skill are created without
 * wording, to be filled through the stored pointers.
 */
#include "src/scenes/ReportPages.h"
#include "src/scenekit/LayoutNames.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/menus/ReportDeletionMenu.h"
#include "src/menus/ReportInfoMenu.h"
#include "src/menus/ReportMenu.h"
#include "src/menus/UISkillReport.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/scenekit/ControllerNames.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// Shared by the cards and the rows, so that both have the same corners.
constexpr float kRadius = 40;
constexpr float kButtonHeight = 140;
constexpr Rect kBottomButtonRect{kPageMargin, kPageMargin, kPageWidth, kButtonHeight};
// Between the title and the bottom button.
constexpr Rect kBodyRect{
    kPageMargin, kBottomButtonRect.y + kButtonHeight + kPageMargin, kPageWidth,
    kPageTitle.y - kPageMargin - (kBottomButtonRect.y + kButtonHeight + kPageMargin)};

// The height is used up from below: buttons from 20 to 140, details from 150 to 230, age labels
// from 240 to 300, the bar from 310 to 360, and icon and name from 410 to 520. Changing one band
// means moving those above it.
constexpr engine::Vec2 kRow{kPageWidth, 540};
constexpr float kRowGap = 30;
constexpr float kRowPadding = 30;
constexpr Rect kBarRect{kRowPadding, 310, kRow.x - 2 * kRowPadding, 50};
// The bar spans ten years, the child's age in its middle.
constexpr int kBarYears = 10;
// The marker is 50 + 2 * 20 = 90 tall and stands out 20 above and below the bar.
constexpr float kMarkerWidth = 14;
constexpr float kMarkerOverhang = 20;
constexpr float kEvaluationIconSize = 64;

GameObject& Card(GameObject& parent, std::string name, Rect rect) {
    GameObject& face = ui::Box(parent, std::move(name), rect).GetGameObject();
    ui::Fill(face, palette::kCard, ImageShape::RoundedRectangle, kRadius);
    return face;
}

engine::ui::Image& Picture(GameObject& parent, std::string name, Rect rect,
                           std::string_view picture, const SceneKit& kit) {
    auto& image =
        ui::Box(parent, std::move(name), rect).GetGameObject().AddComponent<engine::ui::Image>();
    image.SetTexture(kit.ui.Pictures().Picture(picture));
    return image;
}

// The text must carry a LocalizedText, as those made by ui::LocalizedLabel do here; the result of
// GetComponent is dereferenced unchecked, so a plain ui::AddText or ui::Label text is not allowed.
ui::LocalizedText& KeyOf(engine::ui::Text& text) {
    return *text.GetGameObject().GetComponent<ui::LocalizedText>();
}

// A wrapped text of `key` filling `rect`.
ui::LocalizedText& Paragraph(GameObject& parent, std::string name, Rect rect, const SceneKit& kit) {
    GameObject& body = ui::Box(parent, std::move(name), rect).GetGameObject();
    ui::AddText(body, kit.ui.Body(), palette::kInk);
    // Starts without a key; the callers store the component in their menu, through which the text
    // is chosen later.
    return body.AddComponent<ui::LocalizedText>();
}

// The age bar: a tick for every year, the middle one (the child's age) taller, and the marker
// the row moves along it.
engine::ui::RectTransform& AgeBar(GameObject& row, UISkillReport& report, const SceneKit& kit) {
    GameObject& bar = ui::Box(row, "AgeBar", kBarRect).GetGameObject();
    ui::Fill(bar, palette::kSky, ImageShape::RoundedRectangle, kBarRect.height / 2);
    // Runs from 1 to 9, leaving out the bar's two ends, so ten years make nine ticks.
    for (int year = 1; year < kBarYears; ++year) {
        // Year 5 of 10 stands at 0.5, right in the middle. This needs an even kBarYears: with 11,
        // the integer half 5 would stand at 5 / 11, left of the centre.
        const bool middle = year == kBarYears / 2;
        auto& tick = ui::Stretch(bar, "Year" + std::to_string(year));
        const float x = static_cast<float>(year) / kBarYears;
        tick.SetAnchors({x, 0}, {x, 1});
        // The anchors span the bar's height, so the second number is added to its 50: the middle
        // tick is 74 tall and sticks out, the others are 34 and stay inside. The anchors share one
        // x, so the first number is the plain width.
        tick.SetSizeDelta({middle ? 6.0f : 3.0f, middle ? 24.0f : -16.0f});
        ui::Fill(tick.GetGameObject(), middle ? palette::kAccent : palette::kInk,
                 ImageShape::Rectangle);
    }
    auto& marker = ui::Stretch(bar, "Marker");
    // Starts on the child's age, at the same 0.5 as the middle tick.
    marker.SetAnchors({0.5f, 0}, {0.5f, 1});
    marker.SetSizeDelta({kMarkerWidth, 2 * kMarkerOverhang});
    ui::Fill(marker.GetGameObject(), palette::kBackButton, ImageShape::RoundedRectangle,
             kMarkerWidth / 2);
    // A child of the marker, so it travels along the bar with it. The pivot at its lower edge and
    // the anchor at the marker's upper one make it stand on top.
    auto& star = ui::Stretch(marker.GetGameObject(), "Evaluation");
    star.SetAnchors({0.5f, 1}, {0.5f, 1});
    star.SetPivot({0.5f, 0});
    star.SetSizeDelta({kEvaluationIconSize, kEvaluationIconSize});
    auto& starImage = star.GetGameObject().AddComponent<engine::ui::Image>();
    starImage.SetTexture(kit.ui.Pictures().Picture("⭐"));
    report._evaluationIcon = &starImage;

    // Three equal labels under the bar, aligned left, centre and right, so that the outer ones
    // meet the bar's ends and the middle one sits below the child's age.
    const float labelY = kBarRect.y - 70;
    const float third = kBarRect.width / 3;
    ui::LocalizedLabel(row, {kBarRect.x, labelY, third, 60}, "MENU_REPORT_YOUNGER", kit.ui.Body(),
                       palette::kInk, HorizontalAlignment::Left);
    ui::LocalizedLabel(row, {kBarRect.x + third, labelY, third, 60}, "MENU_REPORT_CHILD_AGE",
                       kit.ui.Body(), palette::kAccent, HorizontalAlignment::Centre);
    ui::LocalizedLabel(row, {kBarRect.x + 2 * third, labelY, third, 60}, "MENU_REPORT_OLDER",
                       kit.ui.Body(), palette::kInk, HorizontalAlignment::Right);
    return marker;
}

// The measurement in words, faded in and out by the shared menu controller's "Show".
void Details(GameObject& row, UISkillReport& report, const SceneKit& kit) {
    GameObject& details =
        ui::Box(row, "Details", {kRowPadding, 150, kRow.x - 2 * kRowPadding, 80}).GetGameObject();
    auto& group = details.AddComponent<AnimatedOpacityGroup>();
    // Starts hidden, until the animator shows it.
    group.SetOpacity(0);
    // Texts only: a closed panel must not take the taps meant for the row.
    group.SetBlocksInput(false);
    report._detailsAnimator =
        &details.AddComponent<engine::anim::Animator>(kit.controllers.Get(kMenuController));
    // Measurement and age level get half the width each and are aligned to opposite edges, which
    // keeps short texts well apart.
    const float half = (kRow.x - 2 * kRowPadding) / 2;
    report._measurementText = &ui::Label(details, {0, 0, half, 80}, "", kit.ui.Body(),
                                         palette::kInk, HorizontalAlignment::Left);
    report._ageLevelText = &ui::Label(details, {half, 0, half, 80}, "", kit.ui.Body(),
                                      palette::kBackButton, HorizontalAlignment::Right);
}

// Runs once for each row on a bare object, so the size has to be set here. The card is a stretched
// child and is created first, so that the row's other parts lie over it. AgeBar and Details fill
// their own fields of `report`; the rest are set here.
void BuildRow(GameObject& root, const SceneKit& kit) {
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta(kRow);
    ui::Fill(ui::Stretch(root, "Card").GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, kRadius);
    auto& report = root.AddComponent<UISkillReport>();
    // Until the skill has its own picture.
    report._gameIcon = &Picture(root, "Icon", {kRowPadding, 410, 110, 110}, "🧩", kit);
    // Skill names run long ("Matching shapes and patterns"): the body size keeps them on one
    // line above the bar.
    report._skillName = &KeyOf(
        ui::LocalizedLabel(root, {kRowPadding + 140, 410, kRow.x - 2 * kRowPadding - 140, 110}, "",
                           kit.ui.Body(), palette::kInk));
    // AgeBar returns the marker and not the bar, as the marker is the part that moves.
    report._evaluationLine = &AgeBar(root, report, kit);
    Details(root, report, kit);

    constexpr float kButtonY = 20;
    constexpr float kRowButtonHeight = 120;
    report._expandButton =
        &MenuButton(root, "DetailsButton", {kRowPadding, kButtonY, 400, kRowButtonHeight},
                    "MENU_REPORT_DETAILS", palette::kBackButton, kit);
    report._infoReportButton =
        &MenuButton(root, "InfoButton", {kRowPadding + 430, kButtonY, 160, kRowButtonHeight},
                    "MENU_INFO", palette::kBackButton, kit);
    // Placed from the right edge while the other two count from the left, so a wider row only
    // widens the space between Info and Reset.
    report._resetButton = &MenuButton(root, "ResetButton",
                                      {kRow.x - kRowPadding - 290, kButtonY, 290, kRowButtonHeight},
                                      "MENU_RESET", palette::kAccent, kit);
    report._pictures = &kit.ui.Pictures();
}

void AddReportList(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    ReportMenu& page = AddMenuPanel<ReportMenu>(menusRoot, menus, kit, MenuType::Report);
    PageHeader(page, "MENU_REPORT_TITLE", kit);
    GameObject& panel = page.GetGameObject();

    GameObject& window = ui::Box(panel, "Scroll", kBodyRect).GetGameObject();
    auto& scroll = window.AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(false);
    auto& list = window.CreateChild("List").AddComponent<engine::ui::RectTransform>();
    // Pinned to the window's top edge and as wide as the window; the layout group then sets the
    // height, so the list grows downwards as rows are added.
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    list.SetSizeDelta({0, 0});
    auto& layout = list.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(kRowGap);
    layout.SetFitsContent(true);
    scroll.SetContent(&list);

    page._reportParent = &list.GetGameObject();
    // The lambda refers to `kit` and copies nothing, so the kit must live as long as rows can
    // still be built.
    page._reportTemplate.emplace("SkillRow", [&kit](GameObject& root) { BuildRow(root, kit); });
    page._resetAllButton = &MenuButton(panel, "ResetAllButton", kBottomButtonRect, "MENU_RESET_ALL",
                                       palette::kAccent, kit);
}

void AddReportInfo(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    ReportInfoMenu& page =
        AddMenuPanel<ReportInfoMenu>(menusRoot, menus, kit, MenuType::ReportInfo);
    // This page places its own back button and skips PageHeader, because its title is the skill's
    // name inside the card.
    page._backButton = &MenuButton(page.GetGameObject(), "BackButton", kPageBackButton, "MENU_BACK",
                                   palette::kBackButton, kit);
    // Reaches from 200 up to kMenuCanvas.y - 280.
    const Rect card{kPageMargin, 200, kPageWidth, kMenuCanvas.y - 480};
    GameObject& face = Card(page.GetGameObject(), "Card", card);
    page._gameTitle =
        &KeyOf(ui::LocalizedLabel(face, {0, card.height - 200, card.width, 140}, "", kit.ui.Title(),
                                  palette::kAccent, HorizontalAlignment::Centre));
    constexpr float kPadding = 60;
    // Fills the space from 260, which is 50 above the speaker's top at 210, up to card.height -
    // 260, which is 60 below the title.
    page._reportDescription = &Paragraph(
        face, "Description", {kPadding, 260, card.width - 2 * kPadding, card.height - 520}, kit);

    // A big round speaker: on, the description is read aloud.
    GameObject& toggleObject =
        ui::Box(face, "AudioToggle", {(card.width - 160) / 2, 50, 160, 160}).GetGameObject();
    ui::Fill(toggleObject, palette::kSky, ImageShape::Circle);
    // As large as the disc under it, so the whole button changes colour while on. The speaker
    // picture is added after it and so stays visible in both states.
    GameObject& mark = ui::Box(toggleObject, "On", {0, 0, 160, 160}).GetGameObject();
    ui::Fill(mark, palette::kButton, ImageShape::Circle);
    Picture(toggleObject, "Speaker", {30, 30, 100, 100}, "🔊", kit);
    auto& toggle = toggleObject.AddComponent<engine::ui::Toggle>();
    toggle.SetMark(&mark);
    page._playAudioToggle = &toggle;
}

void AddReportDeletion(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    ReportDeletionMenu& page =
        AddMenuPanel<ReportDeletionMenu>(menusRoot, menus, kit, MenuType::ReportDeletion);
    PageHeader(page, "MENU_RESET_TITLE", kit);
    GameObject& face = Card(page.GetGameObject(), "Card", kBodyRect);
    constexpr float kPadding = 60;
    // Fills the card but for 60 on each side; its wording comes through the menu, as on the info
    // page.
    page._resetInfoText = &Paragraph(
        face, "Info",
        {kPadding, kPadding, kBodyRect.width - 2 * kPadding, kBodyRect.height - 2 * kPadding}, kit);
    page._deleteButton = &MenuButton(page.GetGameObject(), "DeleteButton", kBottomButtonRect,
                                     "MENU_RESET", palette::kAccent, kit);
}

}  // namespace

// The kit must outlive this call, because the report page's row template keeps a reference to it.
void AddReportPages(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    AddReportList(menusRoot, menus, kit);
    AddReportInfo(menusRoot, menus, kit);
    AddReportDeletion(menusRoot, menus, kit);
}

}  // namespace tovik
