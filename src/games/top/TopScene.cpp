/*
 * Builds the Top game's scene in code: the room, the top and its handle, the shadow word, four
 * creatures, the letter template and the menus. The two figure functions each create a game
 * object, add its sprites, collider and animator, and pass pointers to these into the figure's own
 * component through Wire. BuildTopScene then collects those components and hands them to
 * GameManagerTop in the same way, so the pieces must exist before that call. Sorting orders tie
 * the functions together: the room takes -20 to -16, the top 0 to 6, the creatures 1 to 3, the
 * word 7 and the letter tiles 8 and 9.
 */
#include "src/games/top/TopScene.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsPointerTargets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/WorldText.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/games/top/GameManagerTop.h"
#include "src/games/top/LetterSound.h"
#include "src/games/top/Munchkin.h"
#include "src/games/top/TopHandle.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/LayoutNames.h"
#include "src/scenekit/LevelSelectPanel.h"
#include "src/scenekit/Palette.h"
#include "src/scenekit/SpeechPanels.h"
#include "src/scenekit/SubtitleBand.h"
#include "src/scenekit/WorldSprite.h"

namespace tovik {
namespace {

using namespace layout;
using engine::physics::BodyType;
using engine::ui::SpriteRenderer;

// The world: 10 units from the bottom of the screen to the top, centred on the origin.
constexpr float kViewHalfHeight = 5;
// Width of the wall and the floor: against a view 10 units high, 40 fills screens up to four times
// as wide as they are tall.
constexpr float kWide = 40;

// Centre of the disc. With a radius of 1.8 it reaches from x -7 to -3.4, just left of the shelf,
// which starts at -3.15.
constexpr engine::Vec2 kTopAt{-5.2f, -1.2f};
constexpr float kTopDiameter = 3.6f;
constexpr float kStemHeight = 2.4f;
// Also used as the radius of the handle's touch circle, so a bigger knob brings a touch area twice
// as wide as itself.
constexpr float kKnobDiameter = 1.0f;
// The knob goes down the stem to just above the top's body.
constexpr float kHandleDrag = 1.5f;
constexpr float kTopLetterHeight = 1.3f;

constexpr float kWordY = 3.3f;
constexpr float kWordX = 2.6f;
constexpr float kWordHeight = 1.6f;
// A tile's width; the tile and its touch box are both 1.2 times as tall, so 1.5 units.
constexpr float kLetterTile = 1.25f;

constexpr float kMunchkinY = -2.4f;
constexpr float kMunchkinSize = 2.0f;
// From centre to centre. Touch boxes 2 units wide leave 0.35 between neighbours; a spacing under 2
// would make them overlap, and one tap could fall on two creatures.
constexpr float kMunchkinSpacing = 2.35f;
constexpr float kMunchkinsX = 2.7f;
// Over the creatures, beside the top: the card with the word's picture while the child says it.
constexpr Rect kWordSpellingPanel{1020, 150, 760, 620};

// The length of this list sets how many creatures there are, and the row stays centred by itself.
// The rug does not grow: five would span 4 * 2.35 + 2 = 11.4 units, more than its 10.6.
constexpr std::array<const char*, 4> kMunchkinPictures = {"🐙", "🐸", "🐲", "🐥"};

constexpr engine::Colour kTopRed = ui::Hex(0xF2453D);
constexpr engine::Colour kTopYellow = ui::Hex(0xFFC83D);
constexpr engine::Colour kTopBlue = ui::Hex(0x1E88E5);
constexpr engine::Colour kStem = ui::Hex(0x8D6E63);
constexpr engine::Colour kWordShadow{0.2f, 0.25f, 0.36f, 0.22f};

// The animation controllers of content/anim that the game's pieces play.
constexpr const char* kTopController = "top";
constexpr const char* kMunchkinController = "munchkin";

void Playroom(engine::Scene& scene) {
    GameObject& room = scene.CreateObject("Room");
    // Nothing in the room moves.
    room.AddComponent<engine::ui::StaticLayer>();
    // Two units taller than the view, so one unit spills over at the top and one at the bottom.
    Sprite(room, "Wall", {0, 0}, {kWide, 2 * kViewHalfHeight + 2}, ui::Hex(0xF3E8FF),
           ImageShape::Rectangle, -20);
    constexpr std::array<engine::Vec2, 5> kDots = {
        {{-8, 4}, {-2.6f, 1.4f}, {8.2f, 1.6f}, {-8.4f, 0.6f}, {0.4f, 0.9f}}};
    for (const engine::Vec2 dot : kDots) {
        Sprite(room, "Dot", dot, {0.5f, 0.5f}, ui::Hex(0xE2D1F9), ImageShape::Circle, -19);
    }
    // Placed from the word's own constants, so it follows when the word is moved.
    Sprite(room, "Shelf", {kWordX, kWordY - 1.25f}, {11.5f, 0.22f}, ui::Hex(0xD7B899),
           ImageShape::RoundedRectangle, -18)
        .SetCornerRadius(0.1f);
    // Its upper edge is at -4.1 + 1.6 = -2.5, above the creatures' lower edge at -3.4, so they
    // stand on the floor and not before the wall.
    Sprite(room, "Floor", {0, -kViewHalfHeight + 0.9f}, {kWide, 3.2f}, ui::Hex(0xE8C39E),
           ImageShape::Rectangle, -18);
    Sprite(room, "Rug", {kMunchkinsX, kMunchkinY - 0.75f}, {10.6f, 1.3f}, ui::Hex(0x9AD0C2),
           ImageShape::RoundedRectangle, -17)
        .SetCornerRadius(0.65f);
    // Centred at y -3.75, where the cone ends: its lower corner, before rounding, comes to about
    // -3.63.
    Sprite(room, "TopShadow", {kTopAt.x, kTopAt.y - kTopDiameter / 2 - 0.75f}, {2.4f, 0.4f},
           {0, 0, 0, 0.12f}, ImageShape::RoundedRectangle, -16)
        .SetCornerRadius(0.25f);
}

// Adds a child with display text and returns it without a string; whoever holds the returned
// reference sets the words later.
engine::ui::WorldText& Text(GameObject& parent, std::string name, engine::Vec2 at, float height,
                            engine::Colour colour, int order, const SceneKit& kit) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& text = object.AddComponent<engine::ui::WorldText>();
    const ui::TextStyle display = kit.ui.Display();
    text.SetFont(&display.font, &display.glyphs);
    text.SetHeight(height);
    text.SetColour(colour);
    text.SetSortingOrder(order);
    return text;
}

// The body turns while the top spins; the stripes and dots on it show the turning. The
// letter's badge stays upright over it.
void TopBody(GameObject& top) {
    GameObject& body = top.CreateChild("Body");
    Sprite(body, "Disc", {0, 0}, {kTopDiameter, kTopDiameter}, kTopRed, ImageShape::Circle, 1);
    // Slightly narrower than the disc, 3.53 against 3.6, so its ends don't stick out past the rim.
    Sprite(body, "Band", {0, 0}, {kTopDiameter * 0.98f, 0.7f}, kTopYellow,
           ImageShape::RoundedRectangle, 2)
        .SetCornerRadius(0.35f);
    Sprite(body, "Ring", {0, 0}, {kTopDiameter * 0.62f, kTopDiameter * 0.62f}, kTopBlue,
           ImageShape::Circle, 3);
    // At 1.35 from the centre the studs fit between the ring's edge at 1.12 and the disc's rim at
    // 1.8.
    constexpr std::array<engine::Vec2, 4> kStuds = {
        {{0, 1.35f}, {1.35f, 0}, {0, -1.35f}, {-1.35f, 0}}};
    for (const engine::Vec2 stud : kStuds) {
        Sprite(body, "Stud", stud, {0.34f, 0.34f}, {1, 1, 1, 1}, ImageShape::Circle, 3);
    }
    // The cone under the disc, a square on its corner, that the top turns on.
    Sprite(top, "Cone", {0, -kTopDiameter / 4}, {kTopDiameter * 0.6f, kTopDiameter * 0.6f},
           kTopBlue, ImageShape::RoundedRectangle, 0)
        .SetCornerRadius(0.2f);
    // The rotation belongs to the child's transform, so the child is looked up by the name given
    // just above; the two names must stay the same.
    top.Find("Cone")->GetTransform().SetLocalRotation(45);
}

// Builds the top around the disc's centre and returns the component on its handle, which
// BuildTopScene wires to the game. The letter and the animator are made first because the handle's
// Wire takes their addresses.
TopHandle& TopFigure(engine::Scene& scene, const SceneKit& kit) {
    GameObject& top = scene.CreateObject("Top");
    top.GetTransform().SetPosition({kTopAt.x, kTopAt.y, 0});
    const float stemBottom = kTopDiameter / 2;
    // The stem starts at the disc's rim, 1.8 above the centre, and ends at 4.2, where the handle
    // is put.
    Sprite(top, "Stem", {0, stemBottom + kStemHeight / 2}, {0.32f, kStemHeight}, kStem,
           ImageShape::RoundedRectangle, 0)
        .SetCornerRadius(0.16f);
    TopBody(top);
    Sprite(top, "Badge", {0, 0}, {1.7f, 1.7f}, {1, 1, 1, 1}, ImageShape::Circle, 4);
    engine::ui::WorldText& letter =
        Text(top, "Letter", {0, 0.05f}, kTopLetterHeight, palette::kInk, 5, kit);
    auto& animator = top.AddComponent<engine::anim::Animator>(kit.controllers.Get(kTopController));

    GameObject& handle = top.CreateChild("Handle");
    handle.GetTransform().SetLocalPosition({0, stemBottom + kStemHeight, 0});
    // Kinematic, so gravity doesn't pull the handle down; code moves it.
    handle.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Kinematic);
    auto& grip = handle.AddComponent<engine::physics::CircleCollider2D>();
    // Bigger than the knob: small fingers miss.
    grip.SetRadius(kKnobDiameter);
    grip.SetTrigger(true);
    Sprite(handle, "Knob", {0, 0}, {kKnobDiameter, kKnobDiameter}, palette::kAccent,
           ImageShape::Circle, 5);
    Sprite(handle, "Shine", {-0.18f, 0.18f}, {0.26f, 0.26f}, {1, 1, 1, 0.6f}, ImageShape::Circle,
           6);
    auto& topHandle = handle.AddComponent<TopHandle>();
    // From 4.2 the knob's centre may come down to 2.7. Its lower edge is then at 2.2, still 0.4
    // clear of the disc.
    topHandle._maxDrag = kHandleDrag;
    topHandle.Wire({.letter = &letter, .animator = &animator});
    return topHandle;
}

// Builds one creature of the row. The index chooses both its place and its picture, so it must lie
// within kMunchkinPictures.
Munchkin& MunchkinFigure(GameObject& parent, int index, const SceneKit& kit) {
    GameObject& root = parent.CreateChild("Munchkin" + std::to_string(index));
    // Centres the row on kMunchkinsX. With four creatures the middle index is 1.5, so index 0
    // stands at 2.7 - 1.5 * 2.35 = -0.825 and index 3 at 6.225. Dividing by 2.0f matters: whole
    // numbers would give 1 and shift the row.
    const float x =
        kMunchkinsX +
        (static_cast<float>(index) - (kMunchkinPictures.size() - 1) / 2.0f) * kMunchkinSpacing;
    root.GetTransform().SetPosition({x, kMunchkinY, 0});
    root.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Kinematic);
    auto& area = root.AddComponent<engine::physics::BoxCollider2D>();
    area.SetSize({kMunchkinSize, kMunchkinSize});
    area.SetTrigger(true);
    auto& button = root.AddComponent<engine::ui::Button>();
    Sprite(root, "Shadow", {0, -kMunchkinSize / 2 + 0.05f}, {1.5f, 0.34f}, {0, 0, 0, 0.14f},
           ImageShape::RoundedRectangle, 1)
        .SetCornerRadius(0.17f);
    SpriteRenderer& picture = Sprite(root, "Picture", {0, 0}, {kMunchkinSize, kMunchkinSize},
                                     {1, 1, 1, 1}, ImageShape::Rectangle, 2);
    picture.SetTexture(
        kit.ui.Pictures().Picture(kMunchkinPictures[static_cast<std::size_t>(index)]));
    SpriteRenderer& bubble =
        Sprite(root, "Bubble", {0.8f, 1.05f}, {0.8f, 0.8f}, {1, 1, 1, 1}, ImageShape::Rectangle, 3);
    bubble.SetTexture(kit.ui.Pictures().Picture("🔊"));
    // The bubble starts invisible, so a creature that has not spoken yet shows none.
    bubble.SetOpacity(0);
    auto& animator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kMunchkinController));
    auto& munchkin = root.AddComponent<Munchkin>();
    munchkin.Wire({.selectButton = &button, .animator = &animator});
    return munchkin;
}

// Fills in one letter tile on a root that is already made; BuildTopScene passes this as the
// template for the word's letters.
void BuildLetter(GameObject& root, const SceneKit& kit) {
    root.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Kinematic);
    auto& area = root.AddComponent<engine::physics::BoxCollider2D>();
    area.SetSize({kLetterTile, kLetterTile * 1.2f});
    area.SetTrigger(true);
    auto& button = root.AddComponent<engine::ui::Button>();
    // Orders 8 and 9 are above the shadow word's 7, so a tile laid on the word covers the shadow
    // under it.
    Sprite(root, "Tile", {0, 0}, {kLetterTile, kLetterTile * 1.2f}, palette::kCard,
           ImageShape::RoundedRectangle, 8)
        .SetCornerRadius(0.28f);
    engine::ui::WorldText& letter =
        Text(root, "Letter", {0, 0.05f}, kWordHeight * 0.8f, palette::kAccent, 9, kit);
    root.AddComponent<LetterSound>().Wire(
        {.letter = &letter, .selectButton = &button, .collider = &area});
}

// Lists the 26 letter sounds, A at index 0 and Z at 25, by counting up from the first one's enum
// value. This needs SoundName to keep them consecutive and in alphabetical order; an entry put
// between them would shift the sounds after it.
std::vector<SoundName> AlphabetSounds() {
    std::vector<SoundName> sounds;
    const int first = static_cast<int>(SoundName::SFX_GENERIC_LETTER_A);
    for (int letter = 0; letter < 26; ++letter) {
        sounds.push_back(static_cast<SoundName>(first + letter));
    }
    return sounds;
}

}  // namespace

// Puts the whole scene together. An asset database must already be current, since the game's data
// is loaded from it here.
void BuildTopScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
    camera.SetOrthographicSize(kViewHalfHeight);
    scene.CreateObject("Physics").AddComponent<engine::physics::PhysicsPointerTargets>();
    Playroom(scene);

    auto& game = scene.CreateObject("Game").AddComponent<GameManagerTop>();
    game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>(kTopGame);
    game._gameMusic = SoundName::MUSIC_GAME_TOP;
    game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
    game._alphabetSounds = AlphabetSounds();
    GameObject& word = scene.CreateObject("Word");
    engine::ui::WorldText& wordResult =
        Text(word, "Text", {kWordX, kWordY}, kWordHeight, kWordShadow, 7, kit);
    TopHandle& handle = TopFigure(scene, kit);
    GameObject& munchkins = scene.CreateObject("Munchkins");
    std::vector<Munchkin*> creatures;
    for (std::size_t index = 0; index < kMunchkinPictures.size(); ++index) {
        creatures.push_back(&MunchkinFigure(munchkins, static_cast<int>(index), kit));
    }
    GameObject& hud = scene.CreateObject("Hud");
    ui::ScreenCanvas(hud, kLandscapeCanvas, 1);
    WordSpelling& spelling = AddWordSpellingPanel(hud, kit, kWordSpellingPanel);
    // The template's lambda holds kit by reference, so kit must outlive the last letter made from
    // it. The creatures are passed as plain pointers to components that live on the scene's
    // objects.
    game.Wire({.wordSpelling = &spelling,
               .letterSoundTemplate =
                   engine::Template("Letter", [&kit](GameObject& root) { BuildLetter(root, kit); }),
               .lettersParent = &scene.CreateObject("Letters"),
               .wordResult = &wordResult,
               .topHandle = &handle,
               .munchkins = std::move(creatures),
               .pictures = &kit.ui.Pictures()});

    AddGameMenus(scene, kit, kLandscapeCanvas);
    AddSpeechRecognizerMenu(scene, kit);
    // Both the Menus object and its MenuManager are used without a check, so the calls that add
    // the menus have to come first.
    GameObject& menusRoot = *scene.Find("Menus");
    AddLevelSelectMenu(menusRoot, *menusRoot.GetComponent<MenuManager>(), kit);
    AddSubtitleBand(scene, kit, kLandscapeCanvas);
}

}  // namespace tovik
