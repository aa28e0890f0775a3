#include "src/games/balloons/BalloonsScene.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsPointerTargets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/WorldText.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/games/balloons/Balloon.h"
#include "src/games/balloons/GameManagerBalloons.h"
#include "src/games/balloons/Monkey.h"
#include "src/games/balloons/NextLetter.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/LayoutNames.h"
#include "src/scenekit/Palette.h"
#include "src/scenekit/SubtitleBand.h"
#include "src/scenekit/WorldSprite.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;
using engine::Vec3;
using engine::physics::BodyType;
using engine::ui::SpriteRenderer;

// The world: 10 units from the bottom of the screen to the top, centred on the origin.
constexpr float kViewHalfHeight = 5;
// The bunch hangs left of centre; the letter panel takes the right.
constexpr float kBunchX = -2.2f;
constexpr float kPlaceSpacing = 1.3f;
constexpr float kBackRowY = 1.7f;
constexpr float kFrontRowY = 0.7f;
constexpr float kMonkeyY = -2.6f;
constexpr float kBalloonDiameter = 1.45f;
constexpr float kLetterHeight = 0.95f;
// Each balloon lifts more than the monkey weighs per balloon, so a bunch always rises.
constexpr float kBalloonMass = 0.5f;
constexpr float kBalloonLift = -1.5f;
constexpr int kPlaces = 6;
constexpr engine::Vec2 kMonkeyHands{0, 0.7f};

// The animation controllers of content/anim that the game's pieces play.
constexpr const char* kBalloonController = "balloon";
constexpr const char* kMonkeyController = "monkey";
constexpr const char* kNextLetterController = "next_letter";

constexpr std::array<engine::Colour, 6> kLooks = {ui::Hex(0xF2453D), ui::Hex(0x1E88E5),
                                                  ui::Hex(0xFFC83D), ui::Hex(0x2EBD59),
                                                  ui::Hex(0xEC407A), ui::Hex(0x8E44D9)};

void Sky(engine::Scene& scene) {
    GameObject& sky = scene.CreateObject("Sky");
    // Nothing in the sky moves; "Air" covers the whole view.
    sky.AddComponent<engine::ui::StaticLayer>();
    constexpr float kWide = 40;
    Sprite(sky, "Air", {0, 0}, {kWide, 2 * kViewHalfHeight + 2}, ui::Hex(0x9ED8FF),
           ImageShape::Rectangle, -20);
    Sprite(sky, "Sun", {6.2f, 3.4f}, {1.8f, 1.8f}, ui::Hex(0xFFE066), ImageShape::Circle, -19);
    constexpr std::array<engine::Vec2, 4> kClouds = {
        {{-6.5f, 3.6f}, {-1.0f, 4.1f}, {3.4f, 2.6f}, {7.4f, -0.4f}}};
    for (const engine::Vec2 cloud : kClouds) {
        Sprite(sky, "Cloud", cloud, {2.4f, 0.9f}, {1, 1, 1, 0.9f}, ImageShape::RoundedRectangle,
               -18)
            .SetCornerRadius(0.45f);
    }
    Sprite(sky, "Hill", {0, -kViewHalfHeight - 1.6f}, {kWide, 4.2f}, ui::Hex(0x7BD389),
           ImageShape::RoundedRectangle, -17)
        .SetCornerRadius(2);
}

// Places in a row: as many as a round can hold balloons, evenly along the bunch. The back row
// is shifted by half a place, so a balloon behind shows between two in front.
std::vector<GameObject*> Row(GameObject& parent, std::string name, float y, float shift) {
    GameObject& row = parent.CreateChild(std::move(name));
    std::vector<GameObject*> places;
    for (int index = 0; index < kPlaces; ++index) {
        GameObject& place = row.CreateChild("Place" + std::to_string(index));
        const float x =
            kBunchX + shift + (static_cast<float>(index) - (kPlaces - 1) / 2.0f) * kPlaceSpacing;
        place.GetTransform().SetPosition({x, y, 0});
        places.push_back(&place);
    }
    return places;
}

Monkey& MonkeyFigure(engine::Scene& scene, const SceneKit& kit) {
    GameObject& object = scene.CreateObject("Monkey");
    object.GetTransform().SetPosition({kBunchX, kMonkeyY, 0});
    auto& body = object.AddComponent<engine::physics::Rigidbody2D>();
    auto& collider = object.AddComponent<engine::physics::CircleCollider2D>();
    collider.SetRadius(0.8f);
    collider.SetTrigger(true);
    SpriteRenderer& picture =
        Sprite(object, "Picture", {0, 0}, {2.2f, 2.2f}, {1, 1, 1, 1}, ImageShape::Rectangle, 12);
    picture.SetTexture(kit.ui.Pictures().Picture("🐵"));
    auto& animator =
        object.AddComponent<engine::anim::Animator>(kit.controllers.Get(kMonkeyController));
    auto& monkey = object.AddComponent<Monkey>();
    monkey.Wire({.body = &body, .animator = &animator});
    return monkey;
}

void BuildBalloon(GameObject& root, const SceneKit& kit) {
    auto& body = root.AddComponent<engine::physics::Rigidbody2D>();
    body.SetGravityScale(kBalloonLift);
    body.SetFixedRotation(true);
    auto& collider = root.AddComponent<engine::physics::CircleCollider2D>();
    collider.SetRadius(kBalloonDiameter / 2);
    // Balloons pass through each other and the monkey: only the ropes hold the bunch.
    collider.SetTrigger(true);
    auto& button = root.AddComponent<engine::ui::Button>();
    // The rope's knot, at the bottom of the balloon, ties it to the monkey's hands.
    const engine::Vec2 knot{0, -kBalloonDiameter / 2};
    auto& distance = root.AddComponent<engine::physics::DistanceJoint2D>();
    distance.SetAnchor(knot);
    distance.SetConnectedAnchor(kMonkeyHands);
    // A rope, not a rod: the balloons slide along the row to close ranks, and the rope only
    // keeps them from floating away.
    distance.SetMaxDistanceOnly(true);
    // The hinge names the body the rope hangs from; pinning the knot to the monkey as well
    // would make the bunch one rigid piece that cannot close ranks, so it holds nothing.
    auto& hinge = root.AddComponent<engine::physics::HingeJoint2D>();
    hinge.SetAnchor(knot);
    hinge.SetEnabled(false);

    GameObject& ropeObject = root.CreateChild("Rope");
    auto& rope = ropeObject.AddComponent<engine::ui::Polyline>();
    rope.SetWidth(0.05f);
    rope.SetColours(ui::Hex(0x5D6B82), ui::Hex(0x5D6B82));

    SpriteRenderer& sprite = Sprite(root, "Sprite", {0, 0}, {kBalloonDiameter, kBalloonDiameter},
                                    kLooks[0], ImageShape::Circle, 1);
    Sprite(root, "Knot", knot, {0.22f, 0.22f}, ui::Hex(0x5D6B82), ImageShape::Circle, 0);
    Sprite(root, "Shine", {-0.33f, 0.33f}, {0.32f, 0.32f}, {1, 1, 1, 0.55f}, ImageShape::Circle, 1);
    SpriteRenderer& pop = Sprite(root, "PopSprite", {0, 0}, {kBalloonDiameter, kBalloonDiameter},
                                 {1, 1, 1, 1}, ImageShape::Circle, 1);
    // Seen only while the pop plays.
    pop.SetOpacity(0);

    GameObject& labelObject = root.CreateChild("Label");
    auto& label = labelObject.AddComponent<engine::ui::WorldText>();
    const ui::TextStyle display = kit.ui.Display();
    label.SetFont(&display.font, &display.glyphs);
    label.SetHeight(kLetterHeight);
    label.SetColour({1, 1, 1, 1});

    auto& animator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kBalloonController));
    auto& balloon = root.AddComponent<Balloon>();
    balloon.Wire({.distanceJoint = &distance,
                  .hingeJoint = &hinge,
                  .rope = &rope,
                  .body = &body,
                  .button = &button,
                  .letterLabel = &label,
                  .balloonSprite = &sprite,
                  .popSprite = &pop,
                  .animator = &animator});
    balloon._possibleSprites.assign(kLooks.begin(), kLooks.end());
    balloon._popSprites.assign(kLooks.size(), {1, 1, 1, 1});
}

void LetterPanel(engine::Scene& scene, const SceneKit& kit) {
    GameObject& hud = scene.CreateObject("Hud");
    ui::ScreenCanvas(hud, kLandscapeCanvas, 1);

    auto& panelRect = hud.CreateChild("NextLetter").AddComponent<engine::ui::RectTransform>();
    // Anchored to the right edge, whatever the screen's shape.
    panelRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    panelRect.SetPivot({1, 0.5f});
    panelRect.SetAnchoredPosition({-120, 60});
    panelRect.SetSizeDelta({460, 560});
    GameObject& panel = panelRect.GetGameObject();
    panel.AddComponent<AnimatedOpacityGroup>().SetBlocksInput(false);

    GameObject& card = ui::Box(panel, "Card", {0, 0, 460, 560}).GetGameObject();
    ui::Fill(card, palette::kCard, ImageShape::RoundedRectangle, 60);
    ui::LocalizedLabel(card, {0, 440, 460, 100}, "VO_BALLOONS_FIND_LETTER", kit.ui.Body(),
                       palette::kInk, engine::text::HorizontalAlignment::Centre);
    auto& letterBox = ui::Box(card, "Letter", {0, 60, 460, 360});
    letterBox.SetPivot({0.5f, 0.5f});
    letterBox.SetAnchoredPosition({230, 240});
    engine::ui::Text& letter =
        ui::Label(letterBox.GetGameObject(), {0, 0, 460, 360}, "", kit.ui.Display(),
                  palette::kAccent, engine::text::HorizontalAlignment::Centre);

    auto& animator =
        panel.AddComponent<engine::anim::Animator>(kit.controllers.Get(kNextLetterController));
    panel.AddComponent<NextLetter>().Wire({.label = &letter, .animator = &animator});
}

}  // namespace

void BuildBalloonsScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
    camera.SetOrthographicSize(kViewHalfHeight);
    scene.CreateObject("Physics").AddComponent<engine::physics::PhysicsPointerTargets>();
    Sky(scene);

    auto& game = scene.CreateObject("Game").AddComponent<GameManagerBalloons>();
    game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>(kBalloonsGame);
    game._gameMusic = SoundName::MUSIC_GAME_BALLOONS;
    game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
    Monkey& monkey = MonkeyFigure(scene, kit);
    GameObject& rows = scene.CreateObject("Rows");
    game.Wire({.monkey = &monkey,
               .balloonParent = &scene.CreateObject("Balloons"),
               .firstRowTransforms = Row(rows, "FirstRow", kFrontRowY, 0),
               .secondRowTransforms = Row(rows, "SecondRow", kBackRowY, kPlaceSpacing / 2),
               .balloonTemplate = engine::Template(
                   "Balloon", [&kit](GameObject& root) { BuildBalloon(root, kit); })});

    LetterPanel(scene, kit);
    AddGameMenus(scene, kit, kLandscapeCanvas);
    AddSubtitleBand(scene, kit, kLandscapeCanvas);
}

}  // namespace tovik
