#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

using input::PointerButton;
using Kind = input::PointerGesture::Kind;

// A 300 x 400 window at (100, 200) onto a list 1000 tall that starts at its top, so the list
// can move 600 units.
class ScrollViewTest : public testing::UiTest {
protected:
    ScrollViewTest() {
        RectTransform& window = AddBox(root_, "Window", {100, 200, 300, 400});
        view_ = &window.GetGameObject().AddComponent<ScrollView>();
        content_ = &window.GetGameObject().CreateChild("Content").AddComponent<RectTransform>();
        content_->SetAnchors({0, 1}, {0, 1});
        content_->SetPivot({0, 1});
        content_->SetSizeDelta({300, 1000});
        view_->SetContent(content_);
        Frames(1);  // gives the clock a frame length for drag speeds
    }

    void DragBy(Vec2 by) {
        view_->OnDragBegin({});
        view_->OnDrag({{}, by});
        view_->OnDragEnd({});
    }

    float Top() const { return content_->Rect().Top(); }

    ScrollView* view_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionIsHeldToTheEnds) {
    const std::pair<float, float> cases[] = {// asked, top of the content
                                             {1, 600},
                                             {0, 1200},
                                             {0.5f, 900},
                                             {-1, 1200},
                                             {3, 600}};
    EXPECT_FLOAT_EQ(view_->NormalisedPosition().y, 1) << "a list starts at its top";
    for (const auto& [asked, top] : cases) {
        view_->SetNormalisedPosition({0, asked});
        EXPECT_FLOAT_EQ(Top(), top) << asked;
        EXPECT_FLOAT_EQ(view_->NormalisedPosition().y, std::clamp(asked, 0.0f, 1.0f));
    }
}

// The window shows y 200 to 600; an item 100 tall sits `from` below the list's top.
TEST_F(ScrollViewTest, BringingAnItemIntoViewMovesAsLittleAsWillDo) {
    RectTransform& item = AddBox(content_->GetGameObject(), "Item", {0, 0, 300, 100});
    item.SetAnchors({0, 1}, {0, 1});
    item.SetPivot({0, 1});
    const struct {
        float shownTop;  // where the list's top is before
        float from;
        float top;  // where it is after
    } cases[] = {
        {600, 50, 600},    // wholly in view: nothing moves
        {600, 450, 750},   // below the window: up until its bottom is the window's
        {1000, 300, 900},  // above the window: down until its top is the window's
        {600, 950, 1200},  // past what the list can move: as far as the end allows
    };
    for (const auto& [shownTop, from, top] : cases) {
        item.SetAnchoredPosition({0, -from});
        view_->SetNormalisedPosition({0, (1200 - shownTop) / 600});
        view_->BringIntoView(item);
        EXPECT_FLOAT_EQ(Top(), top) << "item at " << from << ", list top at " << shownTop;
    }
}

TEST_F(ScrollViewTest, DraggingMovesAlongEnabledAxesAndStopsAtTheEnds) {
    view_->SetInertia(false);
    DragBy({50, 100});
    EXPECT_FLOAT_EQ(Top(), 700);
    EXPECT_FLOAT_EQ(content_->Rect().x, 100) << "not a horizontal view";
    DragBy({0, 5000});
    EXPECT_FLOAT_EQ(Top(), 1200);
    DragBy({0, -5000});
    EXPECT_FLOAT_EQ(Top(), 600);
    view_->SetDraggable(false);
    DragBy({0, 100});
    EXPECT_FLOAT_EQ(Top(), 600);
}

TEST_F(ScrollViewTest, DragsAreInCanvasUnits) {
    canvas_.SetOutputSize({500, 1000});  // half a pixel per unit
    view_->SetInertia(false);
    DragBy({0, 50});
    EXPECT_FLOAT_EQ(Top(), 700);
}

TEST_F(ScrollViewTest, ContentShorterThanTheWindowRestsAtItsTop) {
    content_->SetSizeDelta({300, 100});
    content_->SetAnchoredPosition({0, -250});
    view_->SetNormalisedPosition({0, 0});
    EXPECT_FLOAT_EQ(Top(), 600);
    EXPECT_EQ(view_->NormalisedPosition(), (Vec2{0, 1}));
}

TEST_F(ScrollViewTest, ALetGoListGlidesSlowsAndStopsAtTheEnd) {
    DragBy({0, 100});  // 6000 units a second
    const float released = Top();
    Frames(1);
    const float afterOne = Top() - released;
    Frames(1);
    const float afterTwo = Top() - released - afterOne;
    EXPECT_GT(afterOne, afterTwo);
    EXPECT_GT(afterTwo, 0);
    Frames(600);
    EXPECT_FLOAT_EQ(view_->NormalisedPosition().y, 0);
    EXPECT_EQ(view_->Velocity(), (Vec2{}));
}

TEST_F(ScrollViewTest, WithoutInertiaALetGoListStaysPut) {
    view_->SetInertia(false);
    DragBy({0, 10});
    Frames(5);
    EXPECT_FLOAT_EQ(Top(), 610);
}

TEST_F(ScrollViewTest, ADragThatBeginsOnAButtonInTheListScrollsIt) {
    EventRouter& router = scene_.CreateObject("Router").AddComponent<EventRouter>();
    view_->SetInertia(false);
    RectTransform& item = AddBox(content_->GetGameObject(), "Item", {0, 900, 300, 100});
    item.GetGameObject().AddComponent<Button>();
    router.Route({{Kind::DragBegin, PointerButton::Primary, {150, 550}, {}},
                  {Kind::Drag, PointerButton::Primary, {150, 590}, {0, 40}},
                  {Kind::DragEnd, PointerButton::Primary, {150, 590}, {}}});
    EXPECT_FLOAT_EQ(Top(), 640);
}

TEST_F(ScrollViewTest, ChildrenOutsideTheWindowCannotBeHit) {
    EventRouter& router = scene_.CreateObject("Router").AddComponent<EventRouter>();
    RectTransform& item = AddBox(content_->GetGameObject(), "Below", {0, 0, 300, 100});
    int clicks = 0;
    item.GetGameObject().AddComponent<Button>().OnClick.Subscribe([&clicks] { ++clicks; });
    router.Route({{Kind::Tap, PointerButton::Primary, {150, -350}, {}}});
    EXPECT_EQ(clicks, 0);
    view_->SetNormalisedPosition({0, 0});
    router.Route({{Kind::Tap, PointerButton::Primary, {150, 250}, {}}});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui
