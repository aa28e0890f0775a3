/*
 * Builds the pieces of the teeter game in a small physics scene and checks what each shows and how
 * it answers a touch. The fixture supplies the camera, the animation controllers and factories for
 * the number piece and the coin. A drag test sends pointer events straight to the piece, lets
 * frames pass so that the physics can notice where it lies, and then reads its state. Because a
 * release sends the piece home at once, the tests record what was true inside the release event
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/core/Template.h"
#include "engine/physics/tests/PhysicsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "src/games/teeter/ButtonTint.h"
#include "src/games/teeter/TeeterShapes.h"
#include "src/games/teeter/UIBalanceBoard.h"
#include "src/games/teeter/UIBalanceNumber.h"
#include "src/games/teeter/UICoinTier.h"
#include "src/games/teeter/UITeeterCoin.h"
#include "src/games/teeter/UITeeterFish.h"

namespace tovik {
namespace {

using engine::ui::PointerEvent;
using engine::ui::SpriteRenderer;

// A camera of 100 pixels a unit over a 1000-pixel square: screen (500, 500) is the origin.
constexpr float kPixelsPerUnit = 100;
// Turns a world point into the pointer event the camera would map back to it: (3, 0.2) becomes
// screen (800, 520). It holds only for a camera at the origin with the fixture's size and output.
PointerEvent At(engine::Vec2 world) {
    return {{500 + world.x * kPixelsPerUnit, 500 + world.y * kPixelsPerUnit}, {}};
}

class TeeterPiecesTest : public engine::physics::testing::PhysicsTest {
protected:
    // The orthographic size is half the visible height, so 5 shows 10 units over 1000 pixels,
    // which gives the 100 pixels a unit that At() counts on. Change these numbers and
    // kPixelsPerUnit together.
    TeeterPiecesTest() {
        auto& camera = MakeObject("Camera", {0, 0}).AddComponent<engine::ui::OrthographicCamera>();
        camera.SetOrthographicSize(5);
        camera.SetOutputSize({1000, 1000});
    }

    // Built as the scene builds it: the piece wakes once its parts are set.
    UIBalanceNumber& MakeNumber(engine::Vec2 at, bool touchable) {
        const engine::Template piece("Number", [at, touchable](engine::GameObject& root) {
            root.GetTransform().SetPosition({at.x, at.y, 0});
            std::vector<SpriteRenderer*> pips;
            engine::GameObject& die = root.CreateChild("Die");
            // The pips are made in index order, and that index is what LitPips reports and the
            // table of expected pips refers to.
            for (std::size_t pip = 0; pip < UIBalanceNumber::kPips; ++pip) {
                pips.push_back(
                    &die.CreateChild("Pip" + std::to_string(pip)).AddComponent<SpriteRenderer>());
            }
            // The numeral's text sits on the shape object itself, so hiding the shape hides the
            // numeral while the text keeps its last value.
            engine::GameObject& shape = root.CreateChild("Shape");
            auto& number = root.AddComponent<UIBalanceNumber>();
            number.Wire({.dieBase = &root.CreateChild("DieBase").AddComponent<SpriteRenderer>(),
                         .shape = &shape,
                         .numberText = &shape.AddComponent<engine::ui::WorldText>(),
                         .die = &die,
                         .pips = std::move(pips)});
            // Without a touch area the number is for display only, which is enough for a test that
            // just sets balances.
            if (touchable) {
                teeter::MakeTouchable(root, {1, 1});
            }
        });
        // The scene owns the piece; the reference serves for as long as the scene keeps the
        // object.
        return *piece.Instantiate(scene_).GetComponent<UIBalanceNumber>();
    }

    UITeeterCoin& MakeCoin(engine::Vec2 at) {
        const engine::Template coin("Coin", [at](engine::GameObject& root) {
            root.GetTransform().SetPosition({at.x, at.y, 0});
            teeter::MakeTouchable(root, {1, 1});
            root.AddComponent<UITeeterCoin>().Wire(
                {.image = &root.CreateChild("Mark").AddComponent<SpriteRenderer>()});
        });
        return *coin.Instantiate(scene_).GetComponent<UITeeterCoin>();
    }

    // Lists the indices of the pips switched on, in rising order. ActiveSelf looks at the pip
    // alone and not at its parents, so a pip can count as lit while the whole die is hidden.
    // Compare the result only when the die is showing.
    static std::vector<std::size_t> LitPips(const UIBalanceNumber& number) {
        std::vector<std::size_t> lit;
        for (std::size_t pip = 0; pip < number._pips.size(); ++pip) {
            if (number._pips[pip]->GetGameObject().ActiveSelf()) {
                lit.push_back(pip);
            }
        }
        return lit;
    }

    engine::anim::ControllerLibrary controllers_{TOVIK_SOURCE_DIR "/content/anim"};
};

TEST_F(TeeterPiecesTest, ANumberShowsPipsUpToSixAndANumeralAboveOrWhenAskedFor) {
    UIBalanceNumber& number = MakeNumber({0, 0}, false);
    // Pip 0 is lit for the odd values alone and the others join in pairs: 3 is pip 0 with the pair
    // 1 and 2, and 6 is three pairs without pip 0. The last two rows cover both ways to a numeral,
    // a quantity above 6 and a small number whose type asks for it.
    const struct {
        int value;
        BalanceType type;
        bool die;
        bool numeral;
        std::vector<std::size_t> pips;
    } cases[] = {
        {1, BalanceType::Quantity, true, false, {0}},
        {2, BalanceType::Quantity, true, false, {1, 2}},
        {3, BalanceType::Quantity, true, false, {0, 1, 2}},
        {4, BalanceType::Quantity, true, false, {1, 2, 3, 4}},
        {5, BalanceType::Quantity, true, false, {0, 1, 2, 3, 4}},
        {6, BalanceType::Quantity, true, false, {1, 2, 3, 4, 5, 6}},
        {7, BalanceType::Quantity, false, true, {}},
        {4, BalanceType::Shape, false, true, {}},
    };
    // One piece runs through all the rows, so each SetBalance must also undo what the row before
    // it switched on, such as the pips 3 and 4 left from a 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        number.SetBalance(c.value, c.type);
        EXPECT_EQ(number.Number(), c.value);
        EXPECT_EQ(number.Type(), c.type) << "a 7 stays a quantity though it shows a numeral";
        EXPECT_TRUE(number._dieBase->GetGameObject().ActiveSelf());
        EXPECT_EQ(number._die->ActiveSelf(), c.die);
        EXPECT_EQ(number._shape->ActiveSelf(), c.numeral);
        EXPECT_EQ(number._numberText->GetText(), std::to_string(c.value));
        if (c.die) {
            EXPECT_EQ(LitPips(number), c.pips);
        }
    }
    // Zero hides the base, the die and the numeral alike. The text is still the "4" of the table's
    // last row, so a change to that row changes the expectation here.
    number.SetBalance(0, BalanceType::Shape);
    EXPECT_FALSE(number._dieBase->GetGameObject().ActiveSelf());
    EXPECT_FALSE(number._die->ActiveSelf());
    EXPECT_FALSE(number._shape->ActiveSelf());
    EXPECT_EQ(number._numberText->GetText(), "4") << "0 leaves the old text";

    // A random type is settled anew on each call, so several draws are made to give both outcomes
    // a chance to appear.
    for (int draw = 0; draw < 20; ++draw) {
        number.SetBalance(2, BalanceType::Random);
        EXPECT_NE(number.Type(), BalanceType::Random) << "resolved to a die or a numeral";
    }
}

TEST_F(TeeterPiecesTest, AChoiceCountsOnTheBoardOnlyWhileItLiesThere) {
    engine::GameObject& areas = MakeObject("Areas", {0, 0});
    // The board lies around (3, 0), away from the piece's home at the origin, so being on it can
    // only come from the drag.
    teeter::Area(areas, "Board", {3, 0}, {2, 2});
    UIBalanceNumber& choice = MakeNumber({0, 0}, true);
    choice.SetBalance(2, BalanceType::Quantity);
    choice.SetDraggable(true);
    // Keeps the answer IsOnBoard gave during the release event. After OnDragEnd returns the piece
    // is home and the answer is already false, so a listener must ask while it is being called.
    std::vector<bool> onBoardWhenReleased;
    choice.OnEndDrag.Subscribe(
        [&](UIBalanceNumber& released) { onBoardWhenReleased.push_back(released.IsOnBoard()); });
    Frames(1);

    choice.OnDragBegin(At({0, 0}));
    choice.OnDrag(At({3, 0.2f}));
    // The drag moves the piece, but whether it lies on the board is asked only after frames have
    // run, since that comes from the physics.
    Frames(2);
    EXPECT_NEAR(PositionOf(choice).x, 3, 1e-4f) << "under the finger";
    EXPECT_TRUE(choice.IsOnBoard());
    choice.OnDragEnd(At({3, 0.2f}));
    EXPECT_EQ(onBoardWhenReleased, std::vector<bool>{true});
    EXPECT_EQ(PositionOf(choice).x, 0) << "home again";
    EXPECT_FALSE(choice.IsOnBoard()) << "sent home, it no longer lies on the board";
    // The frames after the return must not bring the board contact back from an overlap noted
    // before the piece went home.
    Frames(2);
    EXPECT_FALSE(choice.IsOnBoard());

    // Hidden on the board, it is not counted there either.
    choice.OnDrag(At({3, 0}));
    Frames(2);
    ASSERT_TRUE(choice.IsOnBoard());
    choice.Show(false);
    EXPECT_FALSE(choice.IsOnBoard());

    // Held mid-drag (its input pause began), it goes home without being released.
    choice.Show(true);
    Frames(1);
    choice.OnDragBegin(At({0, 0}));
    choice.OnDrag(At({3, 0}));
    Frames(2);
    // Taking away the drag in mid-drag has three effects checked below: the tint changes, the move
    // to (1, 1) is ignored so x stays 3, and letting go sends the piece home without raising
    // OnEndDrag. The record therefore still holds the single entry from the first release.
    choice.SetDraggable(false);
    EXPECT_EQ(choice._dieBase->GetColour(), UIBalanceNumber::kHeldTint);
    choice.OnDrag(At({1, 1}));
    EXPECT_NEAR(PositionOf(choice).x, 3, 1e-4f) << "a held piece no longer follows";
    choice.OnDragEnd(At({1, 1}));
    EXPECT_EQ(onBoardWhenReleased.size(), 1u) << "not released";
    EXPECT_EQ(PositionOf(choice).x, 0) << "it may not stay where it was let go";
}

TEST_F(TeeterPiecesTest, TheCoinIsReleasedOnlyWhileDraggableAndAlwaysGoesBack) {
    engine::GameObject& areas = MakeObject("Areas", {0, 0});
    // The slot is away from the coin's home at (1, -1), so the coin reaches it only by being
    // dragged.
    teeter::Area(areas, "Slot", {-3, 2}, {1, 1});
    UITeeterCoin& coin = MakeCoin({1, -1});
    int released = 0;
    bool onSlot = false;
    // The slot is asked about inside the event, because the coin has left it by the time OnDragEnd
    // returns.
    coin.OnEndDrag.Subscribe([&] {
        ++released;
        onSlot = coin.IsOnSlot();
    });
    Frames(1);
    coin.OnDragBegin(At({1, -1}));
    coin.OnDrag(At({-3, 2}));
    Frames(2);
    coin.OnDragEnd(At({-3, 2}));
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(onSlot);
    EXPECT_FALSE(coin.IsOnSlot());
    EXPECT_EQ(PositionOf(coin), (engine::Vec2{1, -1}));

    coin.SetDraggable(false);
    EXPECT_EQ(coin._image->GetColour(), UITeeterCoin::kHeldTint);
    // A full press and release while held must leave the count at the 1 from the first drag, and
    // the coin at its home.
    coin.OnDragBegin(At({-3, 2}));
    coin.OnDragEnd(At({-3, 2}));
    EXPECT_EQ(released, 1) << "not draggable: not released";
    EXPECT_EQ(PositionOf(coin), (engine::Vec2{1, -1}));
}

TEST_F(TeeterPiecesTest, TheBoardBumpsOnEveryScoreButARoundsFirstAfterALighterOne) {
    engine::GameObject& object = MakeObject("Balance", {0, 0});
    auto& animator = object.AddComponent<engine::anim::Animator>(controllers_.Get("teeter_board"));
    auto& board = object.AddComponent<UIBalanceBoard>();
    board.Wire({.animator = &animator});
    // In these rows an ordinary score bumps whatever came before, while a round's first score
    // depends on the sign of the one before it. After 0 or 2 the first score bumps (-4 and -5);
    // after a negative one, the initial -1 or the -4, it does not (-3 and -2).
    const struct {
        int score;
        bool firstScore;
        bool bumps;
    } steps[] = {
        {-3, true, false},  // the first round opens lighter, after the initial -1
        {-1, false, true}, {0, false, true}, {-4, true, true},
        {-2, true, false}, {2, false, true}, {-5, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.score);
        board.SetScore(step.score, step.firstScore);
        Frames(1);
        EXPECT_EQ(animator.GetInteger("Score"), step.score);
        EXPECT_EQ(animator.CurrentStateName(1) == "Place.Bump", step.bumps);
        // By now the score just set has become the previous one, ready for the next step to be
        // judged against.
        EXPECT_EQ(board.PreviousScore(), step.score);
        // These frames give a bump time to run out. Otherwise the state left from one step could
        // be taken for a bump of the next.
        Frames(30);
    }
}

TEST_F(TeeterPiecesTest, ACoinTierPicksItsLookByProgressAndClampsOutsideIt) {
    engine::GameObject& object = MakeObject("Coin", {0, 0});
    auto& tier = object.AddComponent<UICoinTier>();
    tier.Wire({.image = &object.AddComponent<SpriteRenderer>(),
               .coinSprites = {{0.5f, 0.3f, 0, 1}, {0.8f, 0.8f, 0.8f, 1}, {1, 0.8f, 0, 1}}});
    // Three looks share the range 0 to 1 in equal thirds. 0.33 is just under the first border and
    // gives tier 0, a hair above a third gives 1, and 0.67 gives 2. The value 1 would reach a
    // fourth tier and is held at 2, as is 3.5; a negative value or a NaN gives 0, so the index
    // into the sprites stays in range.
    const struct {
        float normal;
        int tier;
    } cases[] = {{0, 0},    {0.33f, 0}, {1.0f / 3 + 1e-4f, 1}, {0.5f, 1}, {0.67f, 2}, {1, 2},
                 {3.5f, 2}, {-2, 0},    {std::nanf(""), 0}};
    for (const auto& c : cases) {
        tier.SetCoinTier(c.normal);
        EXPECT_EQ(tier.Tier(), c.tier) << c.normal;
        EXPECT_EQ(tier._image->GetColour(), tier._coinSprites[static_cast<std::size_t>(c.tier)]);
    }
    // A game without a score limit shows the lowest look, whatever the score.
    tier.SetCoinTier(UICoinTier::Progress(80, 0));
    EXPECT_EQ(tier.Tier(), 0);
    // 80 of 100 is 0.8 of the way, which lies in the top third.
    tier.SetCoinTier(UICoinTier::Progress(80, 100));
    EXPECT_EQ(tier.Tier(), 2);
}

TEST_F(TeeterPiecesTest, TheFishJumpsAndItsAnimationBringsItsScoreBackToRest) {
    const engine::Template fishTemplate("Fish", [this](engine::GameObject& root) {
        root.CreateChild("Picture");
        root.AddComponent<UITeeterFish>().Wire(
            {.animator =
                 &root.AddComponent<engine::anim::Animator>(controllers_.Get("teeter_fish"))});
    });
    auto& fish = *fishTemplate.Instantiate(scene_).GetComponent<UITeeterFish>();
    Frames(1);
    // Zero plays the catch and any other score here the miss, whatever its sign. The three jumps
    // use the same fish, so each also shows that the one before it left the fish ready to jump
    // again.
    for (const int score : {0, 2, -3}) {
        SCOPED_TRACE(score);
        fish.Jump(score);
        Frames(1);
        EXPECT_EQ(fish._animator->CurrentStateName(),
                  score == 0 ? "BaseLayer.Catch" : "BaseLayer.Miss");
        EXPECT_EQ(fish._animator->GetInteger("Score"), score);
        // Long enough for the jump to play out. The test does not reset the score itself; it must
        // be back at 0 once the animation has ended.
        Frames(120);
        EXPECT_EQ(fish._animator->GetInteger("Score"), 0) << "the jump completed";
        EXPECT_EQ(fish._animator->CurrentStateName(), "BaseLayer.Swim");
    }
}

TEST_F(TeeterPiecesTest, TheResetButtonLooksGreyWhileItMayNotBePressed) {
    const engine::Colour blue{0.1f, 0.5f, 0.9f, 1};
    const engine::Template reset("Reset", [blue](engine::GameObject& root) {
        auto& disc = root.AddComponent<SpriteRenderer>();
        // The disc gets its own colour before the tint is wired to it, since that is the colour
        // expected back when the button may be pressed.
        disc.SetColour(blue);
        auto& button = root.AddComponent<engine::ui::Button>();
        root.AddComponent<ButtonTint>().Wire({.button = &button, .image = &disc});
    });
    engine::GameObject& object = reset.Instantiate(scene_);
    auto& button = *object.GetComponent<engine::ui::Button>();
    auto& disc = *object.GetComponent<SpriteRenderer>();
    // The order covers a button that starts out held, its release and a second hold. The middle
    // step proves that the first grey did not replace the remembered blue.
    for (const bool pressable : {false, true, false}) {
        button.SetInteractable(pressable);
        Frames(1);
        EXPECT_EQ(disc.GetColour(), pressable ? blue : ButtonTint::kHeldColour) << pressable;
    }
}

}  // namespace
}  // namespace tovik
