/*
 * Builds the blocks game's scene in code: a room with a physics floor and walls, three picture
 * cards, a board of eight slots, and the menus and subtitle band. The helpers make an object, add
 * its components and then hand pointers to them through Wire, so a part exists before anything
 * refers to it. BuildBlocksScene gathers the cards and the board and wires them into
 * GameManagerBlocks. Blocks are not made with the scene; the game gets a template for them.
 * Sorting orders run from -20 for the wall to 4 for a block.
 */
#include "src/games/blocks/BlocksScene.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsPointerTargets.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/games/blocks/ColoredShape.h"
#include "src/games/blocks/GameManagerBlocks.h"
#include "src/games/blocks/ImageOption.h"
#include "src/games/blocks/OutlineSprite.h"
#include "src/games/blocks/ShapeBoard.h"
#include "src/games/blocks/ShapeSlot.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/LayoutNames.h"
#include "src/scenekit/LevelSelectPanel.h"
#include "src/scenekit/Palette.h"
#include "src/scenekit/SubtitleBand.h"
#include "src/scenekit/WorldSprite.h"

namespace tovik {
namespace {

using namespace layout;
using engine::physics::BodyType;
using engine::ui::SpriteRenderer;

// The world: 10 units from the bottom of the screen to the top, centred on the origin.
constexpr float kViewHalfHeight = 5;
// Wide enough for the widest screens a phone has in landscape.
constexpr float kViewHalfWidth = 11;
constexpr float kFloorTop = -3.9f;
constexpr float kCardSize = 3.6f;
constexpr float kCardGap = 1.2f;
constexpr float kCardY = 1.1f;
constexpr int kOptions = 3;
// Shared by the blocks and the slots, so that a block and the slot for it come out the same size.
constexpr float kBlockSize = 1.45f;
// One slot for each block the longest level makes, in two rows.
constexpr int kSlotColumns = 4;
constexpr int kSlotRows = 2;
constexpr float kSlotSpacingX = 2.9f;
constexpr float kSlotSpacingY = 2.2f;
// Holds the slot grid with room to spare: the outer slot areas reach 5.66 to each side and 2.09 up
// and down, within half sizes of 6.3 and 2.6.
constexpr engine::Vec2 kBoardSize{12.6f, 5.2f};

constexpr engine::Colour kWood = ui::Hex(0xC98B55);
constexpr engine::Colour kWoodEdge = ui::Hex(0x9C6438);
constexpr engine::Colour kBoardFace = ui::Hex(0xFFF6E5);
constexpr engine::Colour kBlockEdge{0.1f, 0.12f, 0.2f, 0.45f};

constexpr const char* kImageOptionController = "image_option";
constexpr const char* kShapeBoardController = "shape_board";

OutlineSprite& Outline(GameObject& parent, std::string name, engine::Colour colour, int order) {
    auto& outline = parent.CreateChild(std::move(name)).AddComponent<OutlineSprite>();
    outline.SetColour(colour);
    outline.SetSortingOrder(order);
    return outline;
}

// Everything here is sorted below zero, behind the board, the cards and the blocks. The object's
// name matters, as CardHooks looks it up.
void Room(engine::Scene& scene) {
    GameObject& room = scene.CreateObject("Room");
    Sprite(room, "Wall", {0, 0}, {2 * kViewHalfWidth, 2 * kViewHalfHeight}, ui::Hex(0xDDF2FF),
           ImageShape::Rectangle, -20);
    constexpr std::array<engine::Vec2, 3> kWindows = {{{-7.6f, 3.2f}, {0, 3.9f}, {7.6f, 3.2f}}};
    for (const engine::Vec2 window : kWindows) {
        Sprite(room, "Window", window, {2.6f, 1.5f}, ui::Hex(0xBFE6FF),
               ImageShape::RoundedRectangle, -19)
            .SetCornerRadius(0.3f);
    }
    // The floor the blocks land on, and walls just outside the screen that keep them on it.
    GameObject& floor = room.CreateChild("Floor");
    // The box is 2 high, so its centre goes one unit under kFloorTop: a centre at -4.9 puts the
    // top face at -3.9.
    floor.GetTransform().SetLocalPosition({0, kFloorTop - 1, 0});
    floor.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Static);
    floor.AddComponent<engine::physics::BoxCollider2D>().SetSize({2 * kViewHalfWidth, 2});
    Sprite(floor, "Boards", {0, 0}, {2 * kViewHalfWidth, 2}, kWood, ImageShape::Rectangle, -18);
    Sprite(floor, "Edge", {0, 1}, {2 * kViewHalfWidth, 0.12f}, kWoodEdge, ImageShape::Rectangle,
           -17);
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& wall = room.CreateChild("SideWall");
        // A wall is 1 wide, so its inner face is at 8.9, just past the 8.89 half width of a 16:9
        // view. At 20 high it also holds blocks that are still above the top of the screen.
        wall.GetTransform().SetLocalPosition({side * 9.4f, 0, 0});
        wall.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Static);
        wall.AddComponent<engine::physics::BoxCollider2D>().SetSize({1, 4 * kViewHalfHeight});
    }
}

float CardX(int index) {
    // Centres the row on x = 0: three cards with a step of 4.8 land at -4.8, 0 and 4.8.
    return (static_cast<float>(index) - (kOptions - 1) / 2.0f) * (kCardSize + kCardGap);
}

// The hook on the wall that each card hangs from, hidden behind it: there whether or not the
// card is, so a script taps it to press wherever the card would be.
void CardHooks(engine::Scene& scene) {
    // Room has to run first, since this dereferences what Find returns.
    GameObject& room = *scene.Find("Room");
    for (int index = 0; index < kOptions; ++index) {
        // The hook's centre is at y 2.6, under the card's top edge at 2.9, and its order of -16
        // keeps it behind the card.
        Sprite(room, "CardHook" + std::to_string(index),
               {CardX(index), kCardY + kCardSize / 2 - 0.3f}, {0.24f, 0.24f}, kWoodEdge,
               ImageShape::Circle, -16);
    }
}

ImageOption& PictureCard(GameObject& parent, int index, const SceneKit& kit) {
    GameObject& root = parent.CreateChild("Option" + std::to_string(index));
    root.GetTransform().SetLocalPosition({CardX(index), kCardY, 0});
    root.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Kinematic);
    auto& area = root.AddComponent<engine::physics::BoxCollider2D>();
    area.SetSize({kCardSize, kCardSize});
    // Blocks fall past the cards.
    area.SetTrigger(true);
    auto& button = root.AddComponent<engine::ui::Button>();
    SpriteRenderer& card = Sprite(root, "Card", {0, 0}, {kCardSize, kCardSize}, palette::kCard,
                                  ImageShape::RoundedRectangle, 2);
    card.SetCornerRadius(0.5f);
    // A child of the card sprite, so it follows the card's transform, and one order higher so that
    // it shows in front.
    SpriteRenderer& picture =
        Sprite(card.GetGameObject(), "Picture", {0, 0}, {kCardSize * 0.72f, kCardSize * 0.72f},
               {1, 1, 1, 1}, ImageShape::Rectangle, 3);
    auto& animator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kImageOptionController));
    auto& option = root.AddComponent<ImageOption>();
    option.Wire({.button = &button,
                 .picture = &picture,
                 .animator = &animator,
                 .pictures = &kit.ui.Pictures()});
    return option;
}

// The template calls this to fill in a block. No kit is passed to it, so a block can use only what
// is reachable without one, such as the constants and the palette.
void BuildBlock(GameObject& root) {
    auto& body = root.AddComponent<engine::physics::Rigidbody2D>();
    auto& collider = root.AddComponent<engine::physics::PolygonCollider2D>();
    collider.SetFriction(0.6f);
    OutlineSprite& sprite = Outline(root, "Sprite", palette::kAccent, 4);
    sprite.SetEdge(0.07f, kBlockEdge);
    auto& block = root.AddComponent<ColoredShape>();
    block._size = kBlockSize;
    block.Wire({.sprite = &sprite, .body = &body, .collider = &collider});
}

ShapeSlot& Slot(GameObject& board, int index) {
    GameObject& root = board.CreateChild("Slot" + std::to_string(index));
    // A level's first slots take the middle of the top row, so a short level's board is not
    // lopsided.
    constexpr std::array<int, kSlotColumns> kColumnOrder = {1, 2, 0, 3};
    // Index 0 goes to column 1 at x -1.45 and index 1 to column 2 at 1.45, then 2 and 3 take the
    // outer columns at -4.35 and 4.35. Index 4 starts the same pattern again in the lower row, at
    // y -1.1.
    const int column = kColumnOrder[static_cast<std::size_t>(index % kSlotColumns)];
    const int row = index / kSlotColumns;
    root.GetTransform().SetLocalPosition(
        {(static_cast<float>(column) - (kSlotColumns - 1) / 2.0f) * kSlotSpacingX,
         (0.5f - static_cast<float>(row)) * kSlotSpacingY, 0});
    auto& area = root.AddComponent<engine::physics::BoxCollider2D>();
    // Nine tenths of the spacing leaves a gap between neighbours, so no point lies in two slots at
    // once.
    area.SetSize({kSlotSpacingX * 0.9f, kSlotSpacingY * 0.9f});
    area.SetTrigger(true);
    OutlineSprite& sprite = Outline(root, "Outline", {}, 2);
    // The shape's colour shows as a thick rim around a hollow of the board's colour.
    OutlineSprite& overlay = Outline(root, "Hollow", kBoardFace, 3);
    // On a square outline, 0.78 leaves 11 percent of the width as rim on each side.
    overlay.GetTransform().SetLocalScale({0.78f, 0.78f, 1});
    overlay.SetOpacity(0.8f);
    auto& slot = root.AddComponent<ShapeSlot>();
    slot._size = kBlockSize;
    slot.Wire({.sprite = &sprite, .overlay = &overlay, .collider = &area});
    return slot;
}

ShapeBoard& Board(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Board");
    root.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Kinematic);
    auto& area = root.AddComponent<engine::physics::BoxCollider2D>();
    area.SetSize(kBoardSize);
    // As a trigger the board does not block anything: blocks pass through it instead of landing on
    // its edge.
    area.SetTrigger(true);
    Sprite(root, "Frame", {0, 0}, {kBoardSize.x + 0.4f, kBoardSize.y + 0.4f}, kWoodEdge,
           ImageShape::RoundedRectangle, 0)
        .SetCornerRadius(0.6f);
    Sprite(root, "Face", {0, 0}, kBoardSize, kBoardFace, ImageShape::RoundedRectangle, 1)
        .SetCornerRadius(0.45f);
    std::vector<ShapeSlot*> slots;
    for (int index = 0; index < kSlotColumns * kSlotRows; ++index) {
        // The list keeps index order, so its first two entries are the middle columns of the top
        // row.
        slots.push_back(&Slot(root, index));
    }
    auto& animator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kShapeBoardController));
    auto& board = root.AddComponent<ShapeBoard>();
    board.Wire({.boardSlots = std::move(slots), .collider = &area, .animator = &animator});
    return board;
}

}  // namespace

void BuildBlocksScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
    camera.SetOrthographicSize(kViewHalfHeight);
    scene.CreateObject("Physics").AddComponent<engine::physics::PhysicsPointerTargets>();
    Room(scene);
    CardHooks(scene);

    auto& game = scene.CreateObject("Game").AddComponent<GameManagerBlocks>();
    // The asset database has to be current before the scene is built, as this line uses it at
    // once.
    game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>(kBlocksGame);
    game._gameMusic = SoundName::MUSIC_GAME_BLOCKS;
    game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
    GameObject& options = scene.CreateObject("Options");
    std::vector<ImageOption*> cards;
    for (int index = 0; index < kOptions; ++index) {
        cards.push_back(&PictureCard(options, index, kit));
    }
    ShapeBoard& board = Board(scene, kit);
    // Comes after the cards and the board are made, since the game receives pointers to them. The
    // "Blocks" object is created here, empty, as the parent for what the template makes.
    game.Wire({.imageOptions = std::move(cards),
               .shapeTemplate = engine::Template("Block", BuildBlock),
               .shapeParent = &scene.CreateObject("Blocks"),
               .shapeBoard = &board});

    AddGameMenus(scene, kit, kLandscapeCanvas);
    // AddGameMenus has to run before this: the lines below dereference both the "Menus" object and
    // its MenuManager.
    GameObject& menusRoot = *scene.Find("Menus");
    AddLevelSelectMenu(menusRoot, *menusRoot.GetComponent<MenuManager>(), kit, ui::Hex(0x1E88E5),
                       SoundName::VO_GENERIC_BLUE);
    AddSubtitleBand(scene, kit, kLandscapeCanvas);
}

}  // namespace tovik
