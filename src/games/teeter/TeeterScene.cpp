/*
 * Builds the whole balance game scene in code: room, scale, tray of choices, reset button, coin,
 * gumball machine and fish. Each builder creates its objects, draws them with flat shapes, wires
 * their components and returns pointers to what the game must steer. BuildTeeterScene calls the
 * builders, gives the results to GameManagerTeeter through Wire, and then adds the menus and the
 * subtitle band. The constants at the top are shared between builders, so moving one part can make
 * it overlap another. Sorting orders run through all builders too: room lowest, then scale and
 * machine, then choices, with the coin on top.
 */
#include "src/games/teeter/TeeterScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsPointerTargets.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/games/teeter/ButtonTint.h"
#include "src/games/teeter/GameManagerTeeter.h"
#include "src/games/teeter/TeeterShapes.h"
#include "src/games/teeter/UIBalanceBoard.h"
#include "src/games/teeter/UIBalanceNumber.h"
#include "src/games/teeter/UICoinTier.h"
#include "src/games/teeter/UITeeterCoin.h"
#include "src/games/teeter/UITeeterFish.h"
#include "src/games/teeter/UITeeterGumball.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/Palette.h"
#include "src/scenekit/SubtitleBand.h"

namespace tovik {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::ImageShape;
using engine::ui::SpriteRenderer;
using teeter::Draw;
using teeter::Look;

// The world: 10 units from the bottom of the screen to the top, centred on the origin; all of
// it fits a 4:3 screen too. Everything the child moves stays above the subtitles' band.
constexpr float kViewHalfHeight = 5;

// Side of a die in world units, used for the drawing, the touch area and the height at which dice
// sit on the pans.
constexpr float kPieceSize = 1.25f;
constexpr float kBeamY = 1.9f;
constexpr float kFulcrumX = -2.4f;
// Distance from the pivot to each pan, which puts the question pan at x -4.7 and the answer pan at
// -0.1 while the beam is level.
constexpr float kArm = 2.3f;
// Lower edge of a piece above the beam's centre line. The dish reaches 0.1 + 0.11 = 0.21, so a
// piece clears it by 0.04.
constexpr float kPanLift = 0.25f;
constexpr float kTrayY = -1.5f;
// Offsets from the pan's centre. They lie 1.3 apart for pieces 1.25 wide, and their count sets how
// many question pieces a round fills.
constexpr std::array<float, 2> kQuestionPlaces = {-0.65f, 0.65f};
// World x of the choices, 1.4 apart. Their count is also the number of distinct choices each round
// has to draw.
constexpr std::array<float, 4> kChoicePlaces = {-5.9f, -4.5f, -3.1f, -1.7f};
// The shelf ends at x -0.9 and the disc begins at -0.85, so the button sits just beside the tray.
constexpr Vec2 kResetAt{-0.3f, kTrayY};
constexpr Vec2 kCoinAt{1.2f, kTrayY};
constexpr Vec2 kMachineAt{4.3f, 1.2f};
// Slot and chute are world positions like the machine's own; anything drawn as the machine's child
// must subtract kMachineAt.
constexpr Vec2 kSlotAt{4.3f, 0.85f};
constexpr Vec2 kChuteAt{4.3f, -0.75f};
constexpr Vec2 kFishAt{5.3f, -2.0f};

// The animation controllers of content/anim that the game's pieces play.
constexpr const char* kBoardController = "teeter_board";
constexpr const char* kCoinMachineController = "teeter_machine";
constexpr const char* kSlotController = "teeter_slot";
constexpr const char* kTrayController = "teeter_tray";
constexpr const char* kGumballController = "teeter_gumball";
constexpr const char* kFishController = "teeter_fish";

constexpr engine::Colour kWood = ui::Hex(0xB77B4A);
constexpr engine::Colour kDarkWood = ui::Hex(0x8A5A33);
constexpr engine::Colour kMetal = ui::Hex(0x5D6B82);
constexpr engine::Colour kPip = ui::Hex(0x33415C);
constexpr engine::Colour kNumeral = ui::Hex(0x1E88E5);
// Passed to the coin's tier component in this order; the first is also the colour the coin is
// built with.
constexpr std::array<engine::Colour, 3> kCoinLooks = {ui::Hex(0xCD8A4B), ui::Hex(0xC7CFDA),
                                                      ui::Hex(0xFFC83D)};
// Shared by the balls in the globe and the one that rolls out, so the two match in colour.
constexpr std::array<engine::Colour, 6> kGumLooks = {ui::Hex(0xF2453D), ui::Hex(0x1E88E5),
                                                     ui::Hex(0xFFC83D), ui::Hex(0x2EBD59),
                                                     ui::Hex(0xEC407A), ui::Hex(0x8E44D9)};

// Where each pip sits on the die, as fractions of its size: the centre, then the corners in
// pairs, then the middle of the sides.
constexpr std::array<Vec2, UIBalanceNumber::kPips> kPipPlaces = {{{0, 0},
                                                                  {-0.27f, 0.27f},
                                                                  {0.27f, -0.27f},
                                                                  {0.27f, 0.27f},
                                                                  {-0.27f, -0.27f},
                                                                  {-0.27f, 0},
                                                                  {0.27f, 0}}};

void Room(engine::Scene& scene) {
    GameObject& room = scene.CreateObject("Room");
    constexpr float kWide = 40;
    // The wall is 12 units high for a view of 10, which leaves one unit spare above and below.
    Draw(room, "Wall",
         {{0, 0}, {kWide, 2 * kViewHalfHeight + 2}, palette::kSky, ImageShape::Rectangle, -30});
    // Centred at -2.75 and 4.5 high, the table runs from the bottom of the view at -5 up to -0.5.
    Draw(room, "Table",
         {{0, -2.75f}, {kWide, 4.5f}, ui::Hex(0xF3D9B1), ImageShape::Rectangle, -29});
    Draw(room, "Bowl",
         {{5.0f, -2.05f}, {3.0f, 1.2f}, ui::Hex(0x4FB3E8), ImageShape::RoundedRectangle, -5, 0.6f});
}

// Builds one number piece under the given parent, with both a set of pips and a numeral, because
// SetBalance hands it a type along with the number. The base is drawn at the given order, and pips
// and numeral one above it. Question, answer and choice pieces all come from here; only the tray
// makes its pieces touchable.
UIBalanceNumber& BalancePiece(GameObject& parent, std::string name, Vec2 at, const SceneKit& kit,
                              int order) {
    GameObject& root = parent.CreateChild(std::move(name));
    root.GetTransform().SetLocalPosition({at.x, at.y, 0});
    SpriteRenderer& base = Draw(root, "DieBase",
                                {{0, 0},
                                 {kPieceSize, kPieceSize},
                                 {1, 1, 1, 1},
                                 ImageShape::RoundedRectangle,
                                 order,
                                 0.22f});
    GameObject& die = root.CreateChild("Die");
    std::vector<SpriteRenderer*> pips;
    for (std::size_t pip = 0; pip < kPipPlaces.size(); ++pip) {
        // The places are fractions of the die, so -0.27 becomes -0.3375 units and the pattern
        // scales with kPieceSize.
        const Vec2 place = kPipPlaces[pip] * kPieceSize;
        pips.push_back(&Draw(die, "Pip" + std::to_string(pip),
                             {place, {0.2f, 0.2f}, kPip, ImageShape::Circle, order + 1}));
    }
    GameObject& shape = root.CreateChild("Shape");
    auto& numeral = shape.AddComponent<engine::ui::WorldText>();
    const ui::TextStyle display = kit.ui.Display();
    numeral.SetFont(&display.font, &display.glyphs);
    numeral.SetHeight(kPieceSize * 0.8f);
    numeral.SetColour(kNumeral);
    numeral.SetSortingOrder(order + 1);
    auto& piece = root.AddComponent<UIBalanceNumber>();
    piece.Wire({.dieBase = &base,
                .shape = &shape,
                .numberText = &numeral,
                .die = &die,
                .pips = std::move(pips)});
    return piece;
}

// The pointers refer to components on scene objects; this struct only carries them to the wiring
// and owns nothing.
struct Balance {
    UIBalanceBoard* board;
    std::vector<UIBalanceNumber*> questions;
    UIBalanceNumber* answer;
};

// Post, foot and pivot hang on the root, while the bar and both pans hang on the beam, so a turn
// of the beam carries the pans and their pieces along and leaves the stand still.
Balance BalanceScale(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Balance");
    root.GetTransform().SetPosition({kFulcrumX, kBeamY, 0});
    Draw(root, "Post", {{0, -1.1f}, {0.45f, 2.2f}, kDarkWood, ImageShape::Rectangle, 1});
    Draw(root, "Foot",
         {{0, -2.2f}, {2.2f, 0.4f}, kDarkWood, ImageShape::RoundedRectangle, 1, 0.2f});
    GameObject& beam = root.CreateChild("Beam");
    // 2 * 2.3 + 1.2 = 5.8 units long, so the bar reaches 0.6 past the centre of each pan.
    Draw(beam, "Bar",
         {{0, 0}, {2 * kArm + 1.2f, 0.3f}, kWood, ImageShape::RoundedRectangle, 2, 0.15f});
    Draw(root, "Pivot", {{0, 0}, {0.5f, 0.5f}, kMetal, ImageShape::Circle, 3});

    // A dish 2.9 wide holds two question pieces, which together span 2.55. The holder stays at the
    // beam's height, so pieces placed on it add their own lift.
    const auto pan = [&beam](std::string name, float x) -> GameObject& {
        GameObject& holder = beam.CreateChild(std::move(name));
        holder.GetTransform().SetLocalPosition({x, 0, 0});
        Draw(holder, "Dish",
             {{0, 0.1f}, {2.9f, 0.22f}, kMetal, ImageShape::RoundedRectangle, 3, 0.11f});
        return holder;
    };
    GameObject& questionPan = pan("QuestionPan", -kArm);
    GameObject& answerPan = pan("AnswerPan", kArm);
    Balance balance{};
    for (std::size_t place = 0; place < kQuestionPlaces.size(); ++place) {
        // Half a piece is added to the lift because positions mark centres: 0.25 + 0.625 = 0.875
        // above the beam. Order 4 draws the piece over the dish at 3.
        balance.questions.push_back(
            &BalancePiece(questionPan, "Question" + std::to_string(place),
                          {kQuestionPlaces[place], kPanLift + kPieceSize / 2}, kit, 4));
    }
    // One centred piece is enough for the answer side, since dropped choices are summed into it.
    balance.answer = &BalancePiece(answerPan, "Answer", {0, kPanLift + kPieceSize / 2}, kit, 4);
    auto& animator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kBoardController));
    balance.board = &root.AddComponent<UIBalanceBoard>();
    balance.board->Wire({.animator = &animator});
    // Where a choice counts once let go: over the answer side, whichever way it leans.
    teeter::Area(root, "Board", {kArm, 1.2f}, {3.4f, 3.4f});
    return balance;
}

struct Tray {
    std::vector<UIBalanceNumber*> choices;
    engine::anim::Animator* animator;
};

// Each choice gets a scene object of its own instead of hanging on the tray's root, so the
// animator on that root has only the shelf beneath it. Hiding or moving the root would therefore
// not take the choices along.
Tray ChoicesTray(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Tray");
    // Centred midway between the outer choices at -5.9 and -1.7. It runs from -6.7 to -0.9, and
    // the outer pieces reach -6.525 and -1.075.
    Draw(root, "Shelf",
         {{-3.8f, kTrayY}, {5.8f, 1.7f}, ui::Hex(0xFFF6E5), ImageShape::RoundedRectangle, 5, 0.4f});
    Tray tray{};
    for (std::size_t place = 0; place < kChoicePlaces.size(); ++place) {
        // Order 20 keeps a choice above the scale and the machine while it is dragged across them,
        // yet below the coin at 30.
        UIBalanceNumber& choice = BalancePiece(scene.CreateObject("Choice" + std::to_string(place)),
                                               "Piece", {kChoicePlaces[place], kTrayY}, kit, 20);
        teeter::MakeTouchable(choice.GetGameObject(), {kPieceSize, kPieceSize});
        choice._isDraggable = true;
        tray.choices.push_back(&choice);
    }
    tray.animator =
        &root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kTrayController));
    return tray;
}

engine::ui::Button& ResetButton(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("ResetButton");
    root.GetTransform().SetPosition({kResetAt.x, kResetAt.y, 0});
    // Order 6 puts the disc above the shelf at 5. The tint is wired to this disc, so the picture
    // on it keeps its own colours.
    SpriteRenderer& disc =
        Draw(root, "Disc", {{0, 0}, {1.1f, 1.1f}, palette::kBackButton, ImageShape::Circle, 6});
    Draw(root, "Picture", {{0, 0}, {0.75f, 0.75f}, {1, 1, 1, 1}, ImageShape::Rectangle, 7})
        .SetTexture(kit.ui.Pictures().Picture("🔄"));
    // A static body stays where it is put, and the trigger collider lets dragged pieces pass over
    // the button without being pushed.
    root.AddComponent<engine::physics::Rigidbody2D>().SetType(engine::physics::BodyType::Static);
    auto& collider = root.AddComponent<engine::physics::CircleCollider2D>();
    // Half the disc's width of 1.1, so the area that takes a press matches what is drawn.
    collider.SetRadius(0.55f);
    collider.SetTrigger(true);
    auto& button = root.AddComponent<engine::ui::Button>();
    root.AddComponent<ButtonTint>().Wire({.button = &button, .image = &disc});
    return button;
}

struct Coin {
    UITeeterCoin* coin;
    UICoinTier* tier;
};

// One object carries both the dragging and the tier. The coin component is wired to the star mark
// and the tier component to the face, so a change of tier recolours the disc and not the star.
Coin CoinPiece(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Coin");
    root.GetTransform().SetPosition({kCoinAt.x, kCoinAt.y, 0});
    // Orders 30 to 32 keep the coin above the choices, whose highest part is at 21.
    SpriteRenderer& face =
        Draw(root, "Face", {{0, 0}, {1.05f, 1.05f}, kCoinLooks[0], ImageShape::Circle, 30});
    Draw(root, "Ring", {{0, 0}, {0.8f, 0.8f}, {1, 1, 1, 0.35f}, ImageShape::Circle, 31});
    SpriteRenderer& mark =
        Draw(root, "Mark", {{0, 0}, {0.55f, 0.55f}, {1, 1, 1, 1}, ImageShape::Rectangle, 32});
    mark.SetTexture(kit.ui.Pictures().Picture("⭐"));
    teeter::MakeTouchable(root, {1.05f, 1.05f});
    auto& coin = root.AddComponent<UITeeterCoin>();
    coin.Wire({.image = &mark});
    auto& tier = root.AddComponent<UICoinTier>();
    tier.Wire({.image = &face, .coinSprites = {kCoinLooks.begin(), kCoinLooks.end()}});
    return {&coin, &tier};
}

struct Machine {
    engine::anim::Animator* body;
    engine::anim::Animator* slot;
    UITeeterGumball* gumball;
};

// Creates three separate scene objects, the machine, the slot and the gumball, each with an
// animator on its own root. The slot and gumball do not follow the machine's transform, so all
// three positions must be changed together.
Machine GumballMachine(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Machine");
    root.GetTransform().SetPosition({kMachineAt.x, kMachineAt.y, 0});
    GameObject& body = root.CreateChild("Body");
    Draw(body, "Globe", {{0, 1.7f}, {2.5f, 2.5f}, {0.85f, 0.95f, 1, 0.85f}, ImageShape::Circle, 1});
    constexpr std::array<Vec2, 9> kGums = {{{-0.6f, 1.1f},
                                            {0, 1.0f},
                                            {0.6f, 1.1f},
                                            {-0.85f, 1.6f},
                                            {-0.3f, 1.55f},
                                            {0.3f, 1.6f},
                                            {0.85f, 1.65f},
                                            {-0.45f, 2.1f},
                                            {0.35f, 2.15f}}};
    for (std::size_t gum = 0; gum < kGums.size(); ++gum) {
        // Nine balls share six colours: the index wraps, so ball 8 takes colour 2.
        Draw(body, "Gum" + std::to_string(gum),
             {kGums[gum], {0.5f, 0.5f}, kGumLooks[gum % kGumLooks.size()], ImageShape::Circle, 2});
    }
    Draw(body, "Case",
         {{0, -0.9f}, {2.4f, 2.4f}, ui::Hex(0xF2453D), ImageShape::RoundedRectangle, 3, 0.35f});
    // Turned from world into machine coordinates: (4.3, -0.75) minus (4.3, 1.2) gives (0, -1.95),
    // near the bottom of the case.
    Draw(body, "Chute",
         {kChuteAt - kMachineAt,
          {0.9f, 0.5f},
          ui::Hex(0x33415C),
          ImageShape::RoundedRectangle,
          4,
          0.2f});
    auto& bodyAnimator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kCoinMachineController));

    GameObject& slot = scene.CreateObject("Slot");
    slot.GetTransform().SetPosition({kSlotAt.x, kSlotAt.y, 0});
    // Built fully transparent; the manager sets the Highlight flag on this object's animator once
    // a choice has counted.
    Draw(slot, "Glow", {{0, 0}, {1.3f, 1.3f}, ui::Hex(0xFFE066), ImageShape::Circle, 5})
        .SetOpacity(0);
    Draw(slot, "Opening",
         {{0, 0}, {0.22f, 0.8f}, ui::Hex(0x222B3A), ImageShape::RoundedRectangle, 6, 0.1f});
    auto& slotAnimator =
        slot.AddComponent<engine::anim::Animator>(kit.controllers.Get(kSlotController));
    // Same size as the glow.
    teeter::Area(slot, "Slot", {0, 0}, {1.3f, 1.3f});

    GameObject& gum = scene.CreateObject("Gumball");
    gum.GetTransform().SetPosition({kChuteAt.x, kChuteAt.y, 0});
    // The animator sits on the parent and the image under this child, so the parent keeps the
    // chute's position while the ball can move within it.
    GameObject& ball = gum.CreateChild("Ball");
    SpriteRenderer& image =
        Draw(ball, "Image", {{0, 0}, {0.55f, 0.55f}, kGumLooks[0], ImageShape::Circle, 8});
    Draw(ball, "Shine", {{-0.12f, 0.12f}, {0.16f, 0.16f}, {1, 1, 1, 0.6f}, ImageShape::Circle, 9});
    auto& gumAnimator =
        gum.AddComponent<engine::anim::Animator>(kit.controllers.Get(kGumballController));
    auto& gumball = gum.AddComponent<UITeeterGumball>();
    gumball.Wire({.image = &image, .animator = &gumAnimator});
    // Fills the list of looks from the same colours as the globe.
    gumball._possibleSprites.assign(kGumLooks.begin(), kGumLooks.end());
    return {&bodyAnimator, &slotAnimator, &gumball};
}

// Placed inside the bowl that Room draws around (5, -2.05). The fish is at order 7 and the bowl at
// -5, so it is drawn in front; moving the bowl means moving kFishAt as well.
UITeeterFish& Fish(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Fish");
    root.GetTransform().SetPosition({kFishAt.x, kFishAt.y, 0});
    Draw(root, "Picture", {{0, 0}, {1.3f, 1.3f}, {1, 1, 1, 1}, ImageShape::Rectangle, 7})
        .SetTexture(kit.ui.Pictures().Picture("🐠"));
    auto& animator =
        root.AddComponent<engine::anim::Animator>(kit.controllers.Get(kFishController));
    auto& fish = root.AddComponent<UITeeterFish>();
    fish.Wire({.animator = &animator});
    return fish;
}

}  // namespace

// Fills an empty scene in dependency order: sound, camera and pointer handling, the game
// component, its parts, the wiring, and last the menus and subtitles.
void BuildTeeterScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
    // The size is half the view's height, so 5 shows 10 units from bottom to top.
    camera.SetOrthographicSize(kViewHalfHeight);
    scene.CreateObject("Physics").AddComponent<engine::physics::PhysicsPointerTargets>();
    Room(scene);

    auto& game = scene.CreateObject("Game").AddComponent<GameManagerTeeter>();
    // Set before Wire, because the wiring check there lists _gameData among the references that
    // must be present.
    game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>(kTeeterGame);
    game._gameMusic = SoundName::MUSIC_GAME_TEETER;
    game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
    const Balance balance = BalanceScale(scene, kit);
    const Tray tray = ChoicesTray(scene, kit);
    const Coin coin = CoinPiece(scene, kit);
    const Machine machine = GumballMachine(scene, kit);
    // Called once the parts exist. The fish and the reset button are needed nowhere else, so they
    // are built right inside this list, and the single coin tier is passed as a list of one.
    game.Wire({.balanceBoard = balance.board,
               .questionBalances = balance.questions,
               .choiceBalances = tray.choices,
               .answerBalance = balance.answer,
               .coin = coin.coin,
               .gumball = machine.gumball,
               .fish = &Fish(scene, kit),
               .coinImages = {coin.tier},
               .coinMachine = machine.body,
               .slot = machine.slot,
               .choicesTray = tray.animator,
               .resetButton = &ResetButton(scene, kit)});

    AddGameMenus(scene, kit, kLandscapeCanvas);
    AddSubtitleBand(scene, kit, kLandscapeCanvas);
}

}  // namespace tovik
