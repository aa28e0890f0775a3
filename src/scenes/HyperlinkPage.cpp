/*
 * Lays out the birth date check: header, explanation, three digit fields, error line and submit
 * button, from the top down. AddHyperlinkPage places the fields as one centred row, AddDateField
 * builds each with its caption, and the pointers stored in HyperlinkMenu let that menu read the
 * input and show the error.
 */
#include "src/scenes/HyperlinkPage.h"
#include "src/scenekit/LayoutNames.h"

#include <cstddef>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/menus/HyperlinkMenu.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

constexpr Rect kExplanationRect{kPageMargin, 1060, kPageWidth, 420};
// The top of the captions, not of the boxes: captions take 930 to 1000 and boxes 730 to 930. That
// leaves 60 below the explanation and 70 above the error line.
constexpr float kFieldTop = 1000;
constexpr float kFieldHeight = 200;
constexpr float kFieldGap = 40;
constexpr float kCaptionHeight = 70;
constexpr Rect kErrorRect{kPageMargin, 560, kPageWidth, 100};
// Half the width of 440 is taken off the middle of the canvas, so a new width needs a new 220 too.
constexpr Rect kSubmitRect{kMenuCanvas.x / 2 - 220, 360, 440, 150};

struct DateField {
    const char* name;
    const char* captionKey;
    // Longest input the field takes, and so also what its width has to hold.
    std::size_t digits;
    float width;
};

// American order, as the check reads it.
constexpr DateField kMonth{"Month", "HYPERLINK_MONTH", 2, 240};
constexpr DateField kDay{"Day", "HYPERLINK_DAY", 2, 240};
constexpr DateField kYear{"Year", "HYPERLINK_YEAR", 4, 400};

// A white box that takes digits, with its caption above it; `x` is its left edge.
engine::ui::InputField& AddDateField(engine::GameObject& panel, const DateField& field, float x,
                                     const SceneKit& kit) {
    const float boxBottom = kFieldTop - kCaptionHeight - kFieldHeight;
    ui::LocalizedLabel(panel, {x, kFieldTop - kCaptionHeight, field.width, kCaptionHeight},
                       field.captionKey, kit.ui.Body(), palette::kInk, HorizontalAlignment::Centre);
    engine::GameObject& box =
        ui::Box(panel, field.name, {x, boxBottom, field.width, kFieldHeight}).GetGameObject();
    ui::Fill(box, palette::kCard, ImageShape::RoundedRectangle, 30);
    auto& input = box.AddComponent<engine::ui::InputField>();
    input.SetContentType(engine::ui::ContentType::IntegerNumber);
    // Limits the length, not the value: 13 still fits a month field.
    input.SetCharacterLimit(field.digits);
    engine::ui::Text& typed =
        ui::Label(box, {0, 0, field.width, kFieldHeight}, "", kit.ui.Display(), palette::kInk,
                  HorizontalAlignment::Centre);
    // The field shows what is typed through this label, which therefore starts empty.
    input.SetTextComponent(&typed);
    return input;
}

}  // namespace

void AddHyperlinkPage(engine::GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    auto& menu = AddMenuPanel<HyperlinkMenu>(menusRoot, menus, kit, MenuType::Hyperlink);
    engine::GameObject& panel = menu.GetGameObject();
    PageHeader(menu, "HYPERLINK_TITLE", kit);

    engine::GameObject& explanation =
        ui::Box(panel, "Explanation", kExplanationRect).GetGameObject();
    ui::AddText(explanation, kit.ui.Body(), palette::kInk)
        .SetAlignment(HorizontalAlignment::Centre);
    explanation.AddComponent<ui::LocalizedText>().SetKey("HYPERLINK_EXPLANATION");

    // 240 + 240 + 400 + 2 * 40 = 960. Half of what the canvas has left over becomes the left edge;
    // the day then starts 280 and the year 560 further right.
    const float rowWidth = kMonth.width + kDay.width + kYear.width + 2 * kFieldGap;
    float x = (kMenuCanvas.x - rowWidth) / 2;
    menu._monthInputField = &AddDateField(panel, kMonth, x, kit);
    x += kMonth.width + kFieldGap;
    menu._dayInputField = &AddDateField(panel, kDay, x, kit);
    x += kDay.width + kFieldGap;
    menu._yearInputField = &AddDateField(panel, kYear, x, kit);

    engine::GameObject& error = ui::Box(panel, "Error", kErrorRect).GetGameObject();
    menu._errorText =
        &ui::LocalizedLabel(error, {0, 0, kErrorRect.width, kErrorRect.height}, "HYPERLINK_ERROR",
                            kit.ui.Body(), palette::kAccent, HorizontalAlignment::Centre);
    // Hidden from the start, so the page opens without an error.
    menu._errorText->GetGameObject().SetActive(false);
    menu._submitButton =
        &MenuButton(panel, "SubmitButton", kSubmitRect, "HYPERLINK_SUBMIT", palette::kButton, kit);
}

}  // namespace tovik
