/*
 * Plays with blocks, slots and a board by synthetic finger positions and checks where each block
 * ends up. A block made by the fixture hands its release straight to the board, which answers with
 * one of two events; the handlers keep the answer in placed_ and missed_, and the tests compare it
 * with the state of block and slot. Both fields carry over from one drop to the next, so a test
 * with several drops clears them itself. A second fixture taps an ImageOption by raising its
 * button's click event.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/tests/PhysicsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/games/blocks/ColoredShape.h"
#include "src/games/blocks/ImageOption.h"
#include "src/games/blocks/OutlineSprite.h"
#include "src/games/blocks/ShapeBoard.h"
#include "src/games/blocks/ShapeSlot.h"

namespace tovik {
namespace {

using engine::Vec2;
using engine::physics::BodyType;

constexpr engine::Colour kRed{1, 0, 0, 1};
constexpr engine::Colour kBlue{0, 0, 1, 1};

// A view of 10 x 10 units on 1000 x 1000 pixels: world (x, y) is pixel (500 + 100 x, 500 + 100 y).
// The board is 8 x 4 at the origin, with two square red slots at x = -2 and x = 2.
class ShapePiecesTest : public engine::physics::testing::PhysicsTest {
protected:
    void SetUp() override {
        auto& camera =
            engine_.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
        // Half the height of the view: 5 gives the 10 units that Pixel() counts on, and the square
        // output makes the width 10 as well.
        camera.SetOrthographicSize(5);
        camera.SetOutputSize({1000, 1000});
        board_ =
            engine::Template(
                "Board",
                [](engine::GameObject& root) {
                    // Gravity does not move a kinematic body, so the board stays at the origin
                    // while frames run.
                    root.AddComponent<engine::physics::Rigidbody2D>().SetType(BodyType::Kinematic);
                    auto& area = root.AddComponent<engine::physics::BoxCollider2D>();
                    area.SetSize({8, 4});
                    // A trigger reports overlaps without pushing bodies away, so blocks can lie
                    // over the board and its slots.
                    area.SetTrigger(true);
                    std::vector<ShapeSlot*> slots;
                    for (const float x : {-2.0f, 2.0f}) {
                        engine::GameObject& object = root.CreateChild("Slot");
                        object.GetTransform().SetLocalPosition({x, 0, 0});
                        auto& slotArea = object.AddComponent<engine::physics::BoxCollider2D>();
                        slotArea.SetSize({2, 2});
                        slotArea.SetTrigger(true);
                        auto& slot = object.AddComponent<ShapeSlot>();
                        slot.Wire(
                            {.sprite = &object.CreateChild("Outline").AddComponent<OutlineSprite>(),
                             .overlay = &object.CreateChild("Hollow").AddComponent<OutlineSprite>(),
                             .collider = &slotArea});
                        // Pushed in the order of x, so index 0 is the slot at x = -2 and index 1
                        // the one at x = 2. The tests pick slots by these indices.
                        slots.push_back(&slot);
                    }
                    auto& board = root.AddComponent<ShapeBoard>();
                    board._boardSlots = std::move(slots);
                    board._collider = &area;
                })
                .Instantiate(scene_)
                .GetComponent<ShapeBoard>();
        board_->OnShapePlaced.Subscribe([this](ColoredShape& block) { placed_ = &block; });
        board_->OnSlotMissed.Subscribe([this] { ++missed_; });
        SetSlots();
        Frames(1);
    }

    // Both slots ask for the same shape and colour, so only the finger's position and a slot's
    // occupancy can tell them apart. Reset comes first because it frees and hides the slots, which
    // would undo a shape set before it.
    void SetSlots() {
        board_->Reset();
        board_->SetShapeSlot(0, "Square", kRed);
        board_->SetShapeSlot(1, "Square", kRed);
    }

    // The default position lies below the board, whose lower edge is at y = -2, so a new block
    // touches neither board nor slot until it is dragged.
    ColoredShape& MakeBlock(const std::string& sprite, engine::Colour colour, Vec2 at = {0, -4}) {
        auto& block =
            *engine::Template(
                 "Block",
                 [](engine::GameObject& root) {
                     auto& body = root.AddComponent<engine::physics::Rigidbody2D>();
                     auto& collider = root.AddComponent<engine::physics::PolygonCollider2D>();
                     root.AddComponent<ColoredShape>().Wire(
                         {.sprite = &root.CreateChild("Sprite").AddComponent<OutlineSprite>(),
                          .body = &body,
                          .collider = &collider});
                 })
                 .Instantiate(scene_)
                 .GetComponent<ColoredShape>();
        block.SetShape(sprite, colour);
        block.GetTransform().SetPosition({at.x, at.y, 0});
        block.SetDraggable(true);
        // With this handler a Drop runs the whole path from the finger to the slot; without it the
        // board would not hear of the release, and neither placed_ nor missed_ would change.
        block.OnEndDrag.Subscribe([this](ColoredShape& released) { board_->PlaceShape(released); });
        return block;
    }

    // World (-2, 0.5) becomes pixel (300, 550). Both y axes point up, so there is no flip.
    static Vec2 Pixel(Vec2 world) { return {500 + 100 * world.x, 500 + 100 * world.y}; }

    // Picks the block up where it lies and lets go with the finger at `to`.
    void Drop(ColoredShape& block, Vec2 to) {
        block.OnDragBegin({Pixel(PositionOf(block)), {}});
        block.OnDrag({Pixel(to), {}});
        // A frame passes between the move and the release, so the block has been through an update
        // at its new place before the board judges it.
        Frames(1);
        block.OnDragEnd({Pixel(to), {}});
    }

    ShapeBoard* board_ = nullptr;
    // The last block the board reported as placed; null while none was.
    ColoredShape* placed_ = nullptr;
    int missed_ = 0;
};

TEST_F(ShapePiecesTest, ABlockGoesOnlyIntoAFreeSlotOfItsOutlineAndColourUnderTheFinger) {
    // In the last case the slot spans x from -3 to -1 and the finger is at -0.8, just outside. A
    // square block 0.9 wide centred there spans -1.25 to -0.35 and does overlap the slot, so the
    // miss shows that the finger decides and not the block.
    const struct {
        const char* what;
        const char* sprite;
        engine::Colour colour;
        Vec2 finger;
        bool firstSlotTaken;
        int slot;  // -1: a miss
    } cases[] = {
        {"a match", "Square", kRed, {-2, 0.5f}, false, 0},
        {"another colour", "Square", kBlue, {-2, 0}, false, -1},
        {"another outline", "Circle", kRed, {-2, 0}, false, -1},
        {"an occupied slot", "Square", kRed, {-2, 0}, true, -1},
        {"the twin slot, when the first is taken", "Square", kRed, {2, 0}, true, 1},
        {"the finger off every slot, the block over one", "Square", kRed, {-0.8f, 0}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSlots();
        if (c.firstSlotTaken) {
            // This block has to be accepted, or the case would test a free slot; hence the ASSERT,
            // which ends the test.
            Drop(MakeBlock("Square", kRed), {-2, 0});
            ASSERT_TRUE(board_->Slots()[0]->IsOccupied());
        }
        // Cleared after the drop above, which has itself set placed_.
        placed_ = nullptr;
        missed_ = 0;
        ColoredShape& block = MakeBlock(c.sprite, c.colour);
        Drop(block, c.finger);
        if (c.slot < 0) {
            EXPECT_EQ(placed_, nullptr);
            EXPECT_EQ(missed_, 1);
            EXPECT_EQ(block._body->Type(), BodyType::Dynamic) << "thrown back";
            EXPECT_TRUE(block.IsDraggable()) << "it can be dragged again";
            continue;
        }
        // The index is cast only here, past the branch for -1, which would turn into a huge
        // unsigned value.
        const ShapeSlot& slot = *board_->Slots()[static_cast<std::size_t>(c.slot)];
        EXPECT_EQ(placed_, &block);
        EXPECT_EQ(missed_, 0);
        EXPECT_TRUE(slot.IsOccupied());
        // As a child of the slot with local position zero, the block sits at the slot's centre and
        // goes wherever the slot goes.
        EXPECT_EQ(block.GetGameObject().Parent(), &slot.GetGameObject());
        EXPECT_EQ(block.GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0})) << "centred";
        EXPECT_FALSE(block.IsDraggable());
        EXPECT_EQ(block._body->Type(), BodyType::Kinematic) << "anchored";
        EXPECT_EQ(block._sprite->SortingOrder(), ColoredShape::kAnchoredOrder);
    }
}

// The finger at (0, -1.5) is on the board, which spans y from -2 to 2, but between the slots,
// which end at x = -1 and begin at x = 1.
TEST_F(ShapePiecesTest, AMissLowOnTheBoardIsLiftedToItsTopEdgeAndThrownUp) {
    ColoredShape& block = MakeBlock("Square", kBlue);
    Drop(block, {0, -1.5f});
    EXPECT_EQ(missed_, 1);
    // Read before another frame runs: the lift happens within the release itself, and the throw
    // has not moved the block yet.
    EXPECT_FLOAT_EQ(PositionOf(block).y, 2) << "the board's top edge";
    Frames(2);
    EXPECT_GT(PositionOf(block).y, 2) << "on its way up";
    EXPECT_GT(block._body->Velocity().y, 0);
}

TEST_F(ShapePiecesTest, ResetFreesEverySlotAndShowsOnlyTheSlotsALevelSets) {
    Drop(MakeBlock("Square", kRed), {-2, 0});
    board_->Reset();
    for (const ShapeSlot* slot : board_->Slots()) {
        EXPECT_FALSE(slot->IsOccupied());
        EXPECT_FALSE(slot->GetGameObject().ActiveSelf()) << "hidden until a block needs it";
    }
    // Slot 1 is set while slot 0 is left alone, which shows that a level may fill the slots with
    // gaps: the unset one stays hidden.
    EXPECT_TRUE(board_->SetShapeSlot(1, "Star", kBlue));
    EXPECT_FALSE(board_->SetShapeSlot(2, "Star", kBlue)) << "the board has two slots";
    EXPECT_TRUE(board_->Slots()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(board_->Slots()[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(board_->Slots()[1]->GetSprite(), "Star");
    EXPECT_EQ(board_->Slots()[1]->GetColor(), kBlue);
    EXPECT_NE(board_->Slots()[1]->_overlay->GetColour(), kBlue) << "the hollow keeps its own";
}

// The limits apply to each axis by itself. Finger pixel (-300, 700) is world (-8, 2): x is held at
// 0.45 - 5 = -4.55 while y stays 2. Pixel (600, 500) is world (1, 0), inside the limits, and is
// followed exactly.
TEST_F(ShapePiecesTest, ADraggedBlockAndARestingOneStayOnScreenByTheSameRule) {
    // The square's box is 0.9 across: its centre stays 0.45 from each edge of the view.
    ColoredShape& dragged = MakeBlock("Square", kRed, {0, 0});
    dragged.OnDragBegin({Pixel({0, 0}), {}});
    const struct {
        Vec2 finger;
        Vec2 centre;
    } cases[] = {
        {{0, 0}, {0.45f - 5, 0.45f - 5}},
        {{1000, 1000}, {5 - 0.45f, 5 - 0.45f}},
        {{-300, 700}, {0.45f - 5, 2}},
        {{600, 500}, {1, 0}},
    };
    for (const auto& c : cases) {
        // No frame runs in this loop, so the position read below is the one OnDrag itself set.
        dragged.OnDrag({c.finger, {}});
        EXPECT_NEAR(PositionOf(dragged).x, c.centre.x, 1e-4f);
        EXPECT_NEAR(PositionOf(dragged).y, c.centre.y, 1e-4f);
        // A position that already obeys the limits must come back unchanged.
        const Vec2 kept = dragged.KeptOnScreen(PositionOf(dragged));
        EXPECT_NEAR(kept.x, PositionOf(dragged).x, 1e-4f) << "the rule a resting block keeps";
    }

    // At x = 4.9 the box would reach 5.35, past the edge at 5, so one frame has to pull the centre
    // back to 4.55.
    ColoredShape& resting = MakeBlock("Square", kRed, {4.9f, -1});
    Frames(1);
    EXPECT_NEAR(PositionOf(resting).x, 5 - 0.45f, 1e-3f);
    resting.Return();
    Frames(120);
    EXPECT_LE(PositionOf(resting).y, 5 - 0.45f + 1e-3f) << "a throw stops at the top edge";
}

TEST_F(ShapePiecesTest, ABlockThatIsNotDraggableIgnoresTheFinger) {
    ColoredShape& block = MakeBlock("Square", kRed, {0, -4});
    block.SetDraggable(false);
    int released = 0;
    block.OnEndDrag.Subscribe([&released](ColoredShape&) { ++released; });
    // MakeBlock lies at y = -4 and the finger goes to y = 0, so the bound of -3.9 below tells a
    // block left alone from one that followed.
    Drop(block, {-2, 0});
    EXPECT_EQ(released, 0);
    EXPECT_EQ(placed_, nullptr);
    EXPECT_LT(PositionOf(block).y, -3.9f);
}

class ImageOptionTest : public engine::testing::EngineTest {
protected:
    // The path is joined from two adjacent literals, so TOVIK_SOURCE_DIR must expand to a string
    // literal.
    engine::anim::ControllerLibrary controllers_{TOVIK_SOURCE_DIR "/content/anim"};
};

TEST_F(ImageOptionTest, OnlyAShownOptionNotYetAnsweredRightReportsATap) {
    auto& option = *engine::Template("Option",
                                     [this](engine::GameObject& root) {
                                         auto& option = root.AddComponent<ImageOption>();
                                         option._button = &root.AddComponent<engine::ui::Button>();
                                         option._animator =
                                             &root.AddComponent<engine::anim::Animator>(
                                                 controllers_.Get("image_option"));
                                     })
                        .Instantiate(scene_)
                        .GetComponent<ImageOption>();
    int selected = 0;
    option.OnSelected.Subscribe([&selected](ImageOption&) { ++selected; });
    // Raises the event directly, so no finger position or hit test on the button takes part.
    const auto tap = [&option] { option._button->OnClick.Raise(); };

    tap();
    EXPECT_EQ(selected, 0) << "not shown yet";
    option.Show();
    tap();
    EXPECT_EQ(selected, 1);
    option.HandleFailure();
    tap();
    EXPECT_EQ(selected, 2) << "a wrong answer leaves it ready";
    option.HandleSuccess();
    tap();
    EXPECT_EQ(selected, 2) << "answered right";
    // Shown once more before Hide, so that the last tap comes after a hide and not just after the
    // right answer.
    option.Show();
    option.Hide();
    tap();
    EXPECT_EQ(selected, 2) << "hidden";
}

}  // namespace
}  // namespace tovik
