/*
 * Drives the event router with synthetic gestures and checks which handler receives them. Handlers
 * placed on canvas boxes write to one shared journal, so a test proves both who was called and in
 * what order by comparing the whole list. A gesture goes through the hit test, which picks the
 * front-most object taking the pointer, and then up that object's ancestors to a handler of the
 * right kind. Some tests call the hit test directly, and the last one enters through the input
 * system instead of the router.
 */
#include "engine/ui/EventRouter.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

using input::PointerButton;
using Kind = input::PointerGesture::Kind;
using testing::RecordingHandler;
using testing::UiTest;

class EventRoutingTest : public UiTest {
protected:
    // The recorder writes to the fixture's journal under the same name as its object, which is why
    // entries read like "Behind tap". The returned reference lets a test nest children below the
    // object or change its state.
    RecordingHandler& AddHandler(GameObject& parent, const std::string& name, render::Rect rect) {
        return AddBox(parent, name, rect)
            .GetGameObject()
            .AddComponent<RecordingHandler>(journal_, name);
    }

    // Asks the hit test directly, without the router. That makes a frozen object visible here,
    // while a tap on it leaves no trace in the journal.
    std::string HitName(Vec2 screen) const {
        const std::optional<Hit> hit = HitTest(canvas_, screen);
        if (!hit) {
            return "none";
        }
        return hit->object->Name() + (hit->interactable ? "" : " (frozen)");
    }

    void Tap(Vec2 at) { router_.Route({{Kind::Tap, PointerButton::Primary, at, {}}}); }
    // Sends a whole drag in one batch. Only the middle gesture carries a movement; begin and end
    // have a zero delta. From {10, 10} by {150, 0}, the last two gestures are at {160, 10}.
    void Drag(Vec2 from, Vec2 by) {
        router_.Route({{Kind::DragBegin, PointerButton::Primary, from, {}},
                       {Kind::Drag, PointerButton::Primary, from + by, by},
                       {Kind::DragEnd, PointerButton::Primary, from + by, {}}});
    }

    EventRouter& router_ = scene_.CreateObject("Router").AddComponent<EventRouter>();
};

TEST_F(EventRoutingTest, HitTestFindsTheFrontMostObjectThatTakesThePointer) {
    RecordingHandler& back = AddHandler(root_, "Back", {0, 0, 100, 100});
    AddHandler(root_, "Front", {50, 50, 100, 100});
    // This image and the two boxes "Off" and "Disabled" come later than the handlers and cover all
    // of them. If one of them wrongly took the pointer, it would win at nearly every point below.
    AddBox(root_, "Decoration", {0, 0, 200, 200}).GetGameObject().AddComponent<Image>();
    AddHandler(back.GetGameObject(), "BackChild", {0, 0, 20, 20});
    AddHandler(root_, "Off", {0, 0, 200, 200}).GetGameObject().SetActive(false);
    AddHandler(root_, "Disabled", {0, 0, 200, 200}).SetEnabled(false);

    // The boxes are half open: "Back" spans x from 0 up to but not including 100, so {100, 10}
    // misses it, while {0, 0} still belongs to its child.
    const std::pair<Vec2, std::string> cases[] = {
        {{60, 60}, "Front"},                           // later sibling over earlier one
        {{10, 10}, "BackChild"},                       // child over its parent
        {{30, 30}, "Back"},      {{150, 10}, "none"},  // a plain image does not take the pointer
        {{100, 10}, "none"},                           // right edges are outside
        {{0, 0}, "BackChild"},
    };
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(HitName(point), name) << point.x << "," << point.y;
    }
}

TEST_F(EventRoutingTest, OpacityGroupsFreezeOrLetThePointerThrough) {
    // "Behind" lies under both halves: "Frozen" covers x 0 to 50 and "Ghost" x 50 to 100. What is
    // reported at each point therefore shows whether the group in front stopped the pointer or let
    // it pass.
    AddHandler(root_, "Behind", {0, 0, 100, 100});
    RecordingHandler& frozen = AddHandler(root_, "Frozen", {0, 0, 50, 100});
    frozen.GetGameObject().AddComponent<OpacityGroup>().SetInteractable(false);
    RecordingHandler& ghost = AddHandler(root_, "Ghost", {50, 0, 50, 100});
    ghost.GetGameObject().AddComponent<OpacityGroup>().SetBlocksInput(false);

    EXPECT_EQ(HitName({10, 10}), "Frozen (frozen)");
    EXPECT_EQ(HitName({60, 10}), "Behind");
    Tap({10, 10});
    Tap({60, 10});
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"Behind tap"}))
        << "a frozen panel swallows the tap";
}

TEST_F(EventRoutingTest, ACatchingBackdropSwallowsTapsMeantForWhatIsBehind) {
    AddHandler(root_, "Behind", {0, 0, 100, 100});
    // The backdrop has no handler of its own. It is a sibling of "Behind", not a child, so a tap
    // that stops here cannot bubble to it.
    AddBox(root_, "Backdrop", {0, 0, 1000, 2000})
        .GetGameObject()
        .AddComponent<Image>()
        .SetCatchesPointer(true);
    Tap({10, 10});
    EXPECT_TRUE(journal_.entries.empty());
}

TEST_F(EventRoutingTest, ATapBubblesToTheNearestTapHandlerAbove) {
    RecordingHandler& card = AddHandler(root_, "Card", {0, 0, 200, 200});
    // The label must catch the pointer; otherwise the hit would land on the card itself and
    // nothing would have to bubble.
    AddBox(card.GetGameObject(), "Label", {0, 0, 50, 50})
        .GetGameObject()
        .AddComponent<Image>()
        .SetCatchesPointer(true);
    Tap({10, 10});
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"Card tap"}));
}

TEST_F(EventRoutingTest, ADragStaysWithTheElementWhereItBegan) {
    AddHandler(root_, "Left", {0, 0, 100, 100});
    AddHandler(root_, "Right", {100, 0, 100, 100});
    // The pointer ends at {160, 10}, which is over "Right", yet the drag and its end must still go
    // to "Left".
    Drag({10, 10}, {150, 0});
    EXPECT_EQ(journal_.entries,
              (std::vector<std::string>{"Left begin", "Left drag 150", "Left end"}));
}

TEST_F(EventRoutingTest, DragsOnAListsChildrenScrollTheListUnlessTheChildDrags) {
    RecordingHandler& list = AddHandler(root_, "List", {0, 0, 500, 500});
    Button& button = AddBox(list.GetGameObject(), "Button", {0, 0, 100, 100})
                         .GetGameObject()
                         .AddComponent<Button>();
    AddHandler(list.GetGameObject(), "Slider", {200, 0, 100, 100});
    int clicks = 0;
    button.OnClick.Subscribe([&clicks] { ++clicks; });

    // The button takes taps but no drags, so this drag climbs to the list. The recorder notes only
    // the horizontal movement, hence "List drag 0" for a movement of {0, 30}.
    Drag({10, 10}, {0, 30});
    Drag({210, 10}, {5, 0});
    Tap({10, 10});
    EXPECT_EQ(journal_.entries,
              (std::vector<std::string>{"List begin", "List drag 0", "List end", "Slider begin",
                                        "Slider drag 5", "Slider end"}));
    // Only the tap counts as a click; the earlier drag that began on the button must not.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, ADragWhoseHandlerWasDestroyedGoesNowhere) {
    RecordingHandler& handler = AddHandler(root_, "Doomed", {0, 0, 100, 100});
    // The gesture is split over two calls so that its handler can be destroyed while the drag is
    // still open. After that the handler reference must not be used again.
    router_.Route({{Kind::DragBegin, PointerButton::Primary, {10, 10}, {}}});
    Destroy(handler.GetGameObject());
    Frames(1);
    router_.Route({{Kind::Drag, PointerButton::Primary, {20, 10}, {10, 0}},
                   {Kind::DragEnd, PointerButton::Primary, {20, 10}, {}}});
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"Doomed begin"}));
}

// Answers every point with the same handler, so whether the world hears of a gesture depends on
// the router alone.
class WorldBehindTheUi : public WorldPointerTargets {
public:
    explicit WorldBehindTheUi(RecordingHandler& handler) : handler_(handler) {}
    TapHandler* TapHandlerAt(Vec2) override { return &handler_; }
    DragHandler* DragHandlerAt(Vec2) override { return &handler_; }

private:
    // Not owned: the handler belongs to a scene object, which has to outlive this one.
    RecordingHandler& handler_;
};

TEST_F(EventRoutingTest, TheWorldGetsOnlyWhatNoCanvasTook) {
    AddHandler(root_, "Ui", {0, 0, 100, 100});
    WorldBehindTheUi world(
        scene_.CreateObject("World").AddComponent<RecordingHandler>(journal_, "World"));
    router_.SetWorldTargets(&world);
    Tap({10, 10});
    // No box lies at {500, 500}, so the canvas leaves this tap to the world.
    Tap({500, 500});
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"Ui tap", "World tap"}));
    // The router lives in the fixture's scene and outlasts the local targets, so the pointer is
    // cleared before they go out of scope.
    router_.SetWorldTargets(nullptr);
}

TEST_F(EventRoutingTest, CanvasesAreHitByHigherSortOrderThenLaterInTheScene) {
    AddHandler(root_, "OnFirst", {0, 0, 100, 100});
    GameObject& laterRoot = scene_.CreateObject("Later");
    Canvas& later = laterRoot.AddComponent<Canvas>();
    // With the output as large as the reference, a canvas unit is one pixel, and {10, 10} falls
    // inside the boxes of both canvases.
    later.SetReferenceResolution({1000, 2000});
    later.SetOutputSize({1000, 2000});
    AddHandler(laterRoot, "OnLater", {0, 0, 100, 100});
    Tap({10, 10});
    // The first tap went to the later canvas because the sort orders were equal. Raising the first
    // canvas must now outweigh its earlier place in the scene.
    canvas_.SetSortOrder(1);
    Tap({10, 10});
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"OnLater tap", "OnFirst tap"}));
}

TEST_F(EventRoutingTest, AButtonClicksFromATapThroughTheInputSystem) {
    input::InputSystem input(engine_);
    Button& button =
        AddBox(root_, "Play", {100, 100, 200, 100}).GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&clicks] { ++clicks; });

    input.PointerDown(PointerButton::Primary, {150, 150});
    // The release is 2 pixels right of the press and 1 above it; so small a slip must still count
    // as a tap.
    input.PointerUp(PointerButton::Primary, {152, 151});
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // The same press and release now has to leave the count at 1.
    button.SetInteractable(false);
    input.PointerDown(PointerButton::Primary, {150, 150});
    input.PointerUp(PointerButton::Primary, {150, 150});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
