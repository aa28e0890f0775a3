/*
 * Lays out the microphone check and the word-spelling card from coloured shapes, pictures and
 * labels, then hands the parts to the components that run them. Each builder creates the objects
 * first, puts an animator on each part that moves as a whole, and passes the pointers on in a
 * single Wire call. The small helpers stack up: Pivoted places a box, Part fills it, PoppingPanel
 * makes it fade. Child rectangles are relative to their parent's bottom left corner.
 */
#include "src/scenekit/SpeechPanels.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/LayoutNames.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/speech/SpeechRecognitionManager.h"
#include "src/speech/SpeechRecognizerMenu.h"
#include "src/speech/WordSpelling.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// The robot's parts are placed with fixed numbers inside this box, so changing the size moves the
// robot as a whole but does not scale its parts.
constexpr engine::Vec2 kRobot{520, 720};
constexpr engine::Vec2 kMeter{720, 520};
constexpr float kMicrophone = 300;
// BarColour divides by kBars - 1, so there must be at least two bars.
constexpr int kBars = 10;
// What the check shows stands clear of the subtitle band along the bottom edge.
constexpr float kAboveSubtitles = 250;

constexpr engine::Colour kRobotShell = ui::Hex(0x8FC9F0);
constexpr engine::Colour kRobotTrim = ui::Hex(0x5D9CCB);
constexpr engine::Colour kRobotFace = ui::Hex(0xEAF7FF);
constexpr engine::Colour kRobotJoint = ui::Hex(0x5D6B82);
constexpr engine::Colour kCheek = ui::Hex(0xFFB3C1);
constexpr engine::Colour kBarSlot = ui::Hex(0xE3EAF3);
// Quiet at the bottom of the meter, loud at the top.
constexpr std::array<engine::Colour, 3> kBarColours = {ui::Hex(0x2EBD59), ui::Hex(0xFFC21A),
                                                       ui::Hex(0xF2453D)};

// A box of `rect` that scales about its centre, as the animations make things talk, blink and
// pop.
GameObject& Pivoted(GameObject& parent, std::string name, Rect rect) {
    // With the pivot in the middle, the anchored position names the centre instead of a corner, so
    // it is worked out anew from the rectangle. The head at {60, 330, 400, 290} gets the position
    // (260, 475); without that step it would sit half its size away from its place.
    auto& box = ui::Box(parent, std::move(name), rect);
    box.SetPivot({0.5f, 0.5f});
    box.SetAnchoredPosition({rect.x + rect.width / 2, rect.y + rect.height / 2});
    return box.GetGameObject();
}

GameObject& Part(GameObject& parent, std::string name, Rect rect, engine::Colour colour,
                 ImageShape shape, float radius = 0) {
    GameObject& part = Pivoted(parent, std::move(name), rect);
    ui::Fill(part, colour, shape, radius);
    return part;
}

// Mixes red, green and blue only; the result is opaque whatever alpha the two colours have.
engine::Colour Blend(engine::Colour from, engine::Colour to, float t) {
    return {engine::Lerp(from.r, to.r, t), engine::Lerp(from.g, to.g, t),
            engine::Lerp(from.b, to.b, t), 1};
}

// Green through yellow to red, from the lowest bar to the highest.
engine::Colour BarColour(int bar) {
    // Maps the bars onto 0 to 2, where 0 to 1 runs from green to yellow and 1 to 2 from yellow to
    // red. Of ten bars, bar 0 gives 0 (green), bar 4 gives 0.89 (nearly yellow), bar 5 gives 1.11
    // (just past yellow) and bar 9 gives 2 (red).
    const float along = static_cast<float>(bar) / (kBars - 1) * 2;
    return along < 1 ? Blend(kBarColours[0], kBarColours[1], along)
                     : Blend(kBarColours[1], kBarColours[2], along - 1);
}

// The shine is a child of the eye, so it shrinks along with it in a blink. The x is the eye's left
// edge inside the head: 80 and 240 put both 80-wide eyes at equal distances from the middle of the
// 400-wide head.
void Eye(GameObject& head, std::string name, float x) {
    GameObject& eye =
        Part(head, std::move(name), {x, 120, 80, 80}, palette::kInk, ImageShape::Circle);
    Part(eye, "Shine", {44, 44, 22, 22}, palette::kCard, ImageShape::Circle);
}

engine::anim::Animator& Robot(GameObject& panel, const SceneKit& kit, engine::Vec2 reference) {
    // The robot's centre stands at 27% of the canvas width: on a canvas 1920 wide that is 518.4,
    // so its left edge is at 258.4.
    GameObject& robot = Pivoted(
        panel, "Robot", {reference.x * 0.27f - kRobot.x / 2, kAboveSubtitles, kRobot.x, kRobot.y});
    Part(robot, "Stalk", {250, 600, 20, 70}, kRobotJoint, ImageShape::Rectangle);
    Part(robot, "Bulb", {225, 640, 70, 70}, palette::kAccent, ImageShape::Circle);
    Part(robot, "EarLeft", {30, 420, 50, 110}, kRobotTrim, ImageShape::RoundedRectangle, 20);
    Part(robot, "EarRight", {440, 420, 50, 110}, kRobotTrim, ImageShape::RoundedRectangle, 20);
    // Reaches 10 units into both the body, which ends at 310, and the head, which starts at 330,
    // so that no gap shows between them.
    Part(robot, "Neck", {215, 300, 90, 40}, kRobotTrim, ImageShape::Rectangle);
    Part(robot, "ArmLeft", {20, 90, 60, 190}, kRobotTrim, ImageShape::RoundedRectangle, 30);
    Part(robot, "ArmRight", {440, 90, 60, 190}, kRobotTrim, ImageShape::RoundedRectangle, 30);
    GameObject& body =
        Part(robot, "Body", {90, 40, 340, 270}, kRobotShell, ImageShape::RoundedRectangle, 60);
    // Chest and light are nested, so they follow the body when it moves or scales. Each is centred
    // across its parent: (340 - 160) / 2 = 90 for the chest and (160 - 50) / 2 = 55 for the light.
    GameObject& chest =
        Part(body, "Chest", {90, 80, 160, 110}, palette::kCard, ImageShape::RoundedRectangle, 30);
    Part(chest, "Light", {55, 30, 50, 50}, palette::kButton, ImageShape::Circle);
    GameObject& head =
        Part(robot, "Head", {60, 330, 400, 290}, kRobotShell, ImageShape::RoundedRectangle, 80);
    Part(head, "Face", {30, 30, 340, 230}, kRobotFace, ImageShape::RoundedRectangle, 60);
    Eye(head, "EyeLeft", 80);
    Eye(head, "EyeRight", 240);
    Part(head, "CheekLeft", {55, 80, 50, 30}, kCheek, ImageShape::RoundedRectangle, 15);
    Part(head, "CheekRight", {295, 80, 50, 30}, kCheek, ImageShape::RoundedRectangle, 15);
    Part(head, "Mouth", {140, 55, 120, 50}, palette::kInk, ImageShape::RoundedRectangle, 25);
    return robot.AddComponent<engine::anim::Animator>(kit.controllers.Get(kRobotController));
}

// A panel that the speech panel controller fades and pops in and out; it never takes taps.
GameObject& PoppingPanel(GameObject& parent, std::string name, Rect rect) {
    GameObject& panel = Pivoted(parent, std::move(name), rect);
    panel.AddComponent<AnimatedOpacityGroup>().SetBlocksInput(false);
    return panel;
}

// Each call adds an animator of its own, so panels that share the controller can still be played
// one by one.
engine::anim::Animator& Animate(GameObject& object, const SceneKit& kit) {
    return object.AddComponent<engine::anim::Animator>(kit.controllers.Get(kSpeechPanelController));
}

// Returns the coloured bars from the lowest to the highest; callers rely on that order to tell
// quiet from loud. The images belong to their objects, and the vector only points at them.
std::vector<engine::ui::Image*> DecibelBars(GameObject& meter, const SceneKit& kit) {
    ui::Fill(ui::Box(meter, "Card", {0, 0, kMeter.x, kMeter.y}).GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, 60);
    ui::Fill(ui::Box(meter, "Speaker", {40, kMeter.y - 150, 110, 110}).GetGameObject(),
             {1, 1, 1, 1}, ImageShape::Rectangle)
        .SetTexture(kit.ui.Pictures().Picture("🔊"));
    GameObject& bars = ui::Box(meter, "Bars", {0, 0, kMeter.x, kMeter.y}).GetGameObject();
    std::vector<engine::ui::Image*> images;
    constexpr float kWidth = 46;
    constexpr float kStep = 62;
    for (int bar = 0; bar < kBars; ++bar) {
        // Heights climb from 80 to 350 in steps of 30. The last bar starts at 60 + 9 * 62 = 618
        // and ends at 664, inside the 720-wide meter; a wider step or more bars would need a wider
        // card.
        const float height = 80 + static_cast<float>(bar) * 30;
        const Rect rect{60 + static_cast<float>(bar) * kStep, 60, kWidth, height};
        // Slot and bar share one rectangle: the pale slot marks the bar's place, and only the bar
        // is returned for the menu to change.
        ui::Fill(ui::Box(bars, "Slot" + std::to_string(bar), rect).GetGameObject(), kBarSlot,
                 ImageShape::RoundedRectangle, kWidth / 2);
        images.push_back(&ui::Fill(ui::Box(bars, "Bar" + std::to_string(bar), rect).GetGameObject(),
                                   BarColour(bar), ImageShape::RoundedRectangle, kWidth / 2));
    }
    return images;
}

}  // namespace

SpeechRecognizerMenu& AddSpeechRecognizerMenu(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SpeechRecognition").AddComponent<SpeechRecognitionManager>();
    // The scene must already hold a Menus object with a canvas and a menu manager, as all three
    // are used at once without a check.
    GameObject& root = *scene.Find("Menus");
    const engine::Vec2 reference = root.GetComponent<engine::ui::Canvas>()->ReferenceResolution();
    auto& menu = AddMenuPanel<SpeechRecognizerMenu>(root, *root.GetComponent<MenuManager>(), kit,
                                                    MenuType::SpeechRecognizer);
    GameObject& panel = menu.GetGameObject();
    engine::anim::Animator& robot = Robot(panel, kit, reference);

    // The height of the robot's centre, 250 + 360 = 610. Meter and microphone are both centred on
    // it and on 70% of the canvas width, so they occupy the same spot, and the 300-wide microphone
    // lies wholly within the meter's area.
    const float middle = kAboveSubtitles + kRobot.y / 2;
    const Rect meterRect{reference.x * 0.7f - kMeter.x / 2, middle - kMeter.y / 2, kMeter.x,
                         kMeter.y};
    GameObject& meter = PoppingPanel(panel, "DecibelMeter", meterRect);
    std::vector<engine::ui::Image*> bars = DecibelBars(meter, kit);

    GameObject& microphone = PoppingPanel(
        panel, "Microphone",
        {reference.x * 0.7f - kMicrophone / 2, middle - kMicrophone / 2, kMicrophone, kMicrophone});
    ui::Fill(ui::Box(microphone, "Ring", {0, 0, kMicrophone, kMicrophone}).GetGameObject(),
             palette::kAccent, ImageShape::Circle);
    ui::Fill(
        ui::Box(microphone, "Icon", {50, 50, kMicrophone - 100, kMicrophone - 100}).GetGameObject(),
        {1, 1, 1, 1}, ImageShape::Rectangle)
        .SetTexture(kit.ui.Pictures().Picture("🎤"));

    engine::ui::Text& status =
        ui::LocalizedLabel(panel, {160, reference.y - 100, reference.x - 320, 90}, "",
                           kit.ui.Body(), palette::kInk, HorizontalAlignment::Centre);
    // The label helper takes no object name, so the name is set afterwards.
    status.GetGameObject().SetName("Status");
    // The meter and microphone get their animators here, once their contents exist. The list of
    // bars is moved into the menu and must not be used after this call.
    menu.Wire({.robotAnimator = &robot,
               .decibelMeterAnimator = &Animate(meter, kit),
               .microphoneAnimator = &Animate(microphone, kit),
               .decibelBars = std::move(bars),
               .statusText = &status});
    return menu;
}

// The component sits on the outer object while the animator and the fade sit on the card below it,
// so popping the card in and out leaves the object that holds the component alone.
WordSpelling& AddWordSpellingPanel(GameObject& parent, const SceneKit& kit, Rect rect) {
    GameObject& object = ui::Box(parent, "WordSpelling", rect).GetGameObject();
    GameObject& card = PoppingPanel(object, "Card", {0, 0, rect.width, rect.height});
    ui::Fill(ui::Box(card, "Face", {0, 0, rect.width, rect.height}).GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, 60);
    // Offsets are partly shares of the height and partly fixed. In a panel 1000 high the picture
    // spans 510 to 960, the word 220 to 360, the answer 140 to 220 and the microphone 20 to 110.
    // Below a height of about 864 the answer's box starts to reach into the microphone's, since
    // 0.22 * 864 - 80 is about 110.
    const float picture = rect.height * 0.45f;
    engine::ui::Image& image =
        ui::Fill(ui::Box(card, "Picture",
                         {(rect.width - picture) / 2, rect.height - picture - 40, picture, picture})
                     .GetGameObject(),
                 {1, 1, 1, 1}, ImageShape::Rectangle);
    engine::ui::Text& word =
        ui::Label(card, {0, rect.height * 0.22f, rect.width, 140}, "", kit.ui.Title(),
                  palette::kAccent, HorizontalAlignment::Centre);
    word.GetGameObject().SetName("Word");
    engine::ui::Text& answer = ui::Label(card, {0, rect.height * 0.22f - 80, rect.width, 80}, "",
                                         kit.ui.Body(), palette::kInk, HorizontalAlignment::Centre);
    answer.GetGameObject().SetName("Answer");
    ui::Fill(ui::Box(card, "Microphone", {(rect.width - 90) / 2, 20, 90, 90}).GetGameObject(),
             {1, 1, 1, 1}, ImageShape::Rectangle)
        .SetTexture(kit.ui.Pictures().Picture("🎤"));
    auto& spelling = object.AddComponent<WordSpelling>();
    spelling.Wire({.wordText = &word,
                   .answerText = &answer,
                   .wordImage = &image,
                   .animator = &Animate(card, kit)});
    return spelling;
}

}  // namespace tovik
