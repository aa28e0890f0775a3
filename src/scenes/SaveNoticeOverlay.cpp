/*
 * Builds the save notice on a screen canvas of its own under the app's root. The SaveNotice
 * component sits on the overlay object, while all that can be seen hangs below a "Screen" child
 * that is switched off at the end. The component gets pointers to the message, the folder text,
 * the button and that screen.
 */
#include "src/scenes/SaveNoticeOverlay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/menus/SaveNotice.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

// Over the menus and subtitles, below the loading screen.
constexpr int kNoticeSortOrder = 80;
constexpr float kPadding = 48;
constexpr float kCardHeight = 900;
constexpr float kFolderHeight = 200;
constexpr float kButtonHeight = 140;
constexpr float kButtonWidth = 320;
// The ink colour at 60 percent opacity, so the scene behind still shows through.
constexpr engine::Colour kDim{palette::kInk.r, palette::kInk.g, palette::kInk.b, 0.6f};

}  // namespace

SaveNotice& AddSaveNoticeOverlay(engine::GameObject& appRoot, const SceneKit& kit) {
    engine::GameObject& overlay = appRoot.CreateChild("SaveNotice");
    ui::ScreenCanvas(overlay, kMenuCanvas, kNoticeSortOrder);
    auto& notice = overlay.AddComponent<SaveNotice>();

    // The dimmed screen takes every tap, so nothing behind the card reacts.
    engine::GameObject& screen = ui::Stretch(overlay, "Screen").GetGameObject();
    ui::Fill(screen, kDim, engine::ui::ImageShape::Rectangle);
    engine::GameObject& card =
        ui::Box(screen, "Card",
                {kPageMargin, (kMenuCanvas.y - kCardHeight) / 2, kPageWidth, kCardHeight})
            .GetGameObject();
    ui::Fill(card, palette::kCard, engine::ui::ImageShape::RoundedRectangle, 40);

    const float inner = kPageWidth - 2 * kPadding;
    // Stacks the card from below: button from 48 to 188, folder from 236 to 436, and the message
    // above it with 900 - 436 - 48 = 416.
    const float messageBottom = kPadding * 2 + kButtonHeight + kFolderHeight;
    engine::GameObject& message =
        ui::Box(card, "Message",
                {kPadding, messageBottom, inner, kCardHeight - messageBottom - kPadding})
            .GetGameObject();
    ui::AddText(message, kit.ui.Body(), palette::kInk);
    notice._message = &message.AddComponent<ui::LocalizedText>();

    engine::GameObject& folder =
        ui::Box(card, "Folder", {kPadding, kPadding * 2 + kButtonHeight, inner, kFolderHeight})
            .GetGameObject();
    notice._folder = &ui::AddText(folder, kit.ui.Body(), palette::kAccent);

    notice._okButton = &MenuButton(
        card, "OkButton", {(kPageWidth - kButtonWidth) / 2, kPadding, kButtonWidth, kButtonHeight},
        "NOTICE_OK", palette::kButton, kit);
    // The whole screen and not just the card, so that the dimming comes and goes with it.
    notice._card = &screen;
    // Only the screen is switched off; the overlay with the SaveNotice stays active.
    screen.SetActive(false);
    return notice;
}

}  // namespace tovik
