/*
 * Drives the book carousel by calling its drag handlers directly and stepping frames by hand, then
 * checks which item has the focus and where the content rests. CarouselTest builds the canvas,
 * scroll view, row and focus component; a test first calls SetUpItems, which adds the items and
 * hands their width and count to the focus. BookSelectMenuTest gives that same row and focus to a
 * menu, so the covers become the carousel's items. Frames count as sixtieths of a second
 * throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "src/content/BookRecords.h"
#include "src/content/tests/ContentTestTree.h"
#include "src/games/faces/BookSelectMenu.h"
#include "src/games/faces/DragObject.h"
#include "src/games/faces/PagePicture.h"
#include "src/games/faces/ScrollRectFocus.h"
#include "src/games/faces/UIBookSelect.h"
#include "src/ui/Widgets.h"

namespace tovik {
namespace {

using engine::ui::PointerEvent;

constexpr float kItem = 500;
constexpr float kSpacing = 100;
// From the left edge of one item to that of the next, 500 + 100 = 600. Item n has the focus when
// the content lies at x = -600 n, so item 3 rests at -1800.
constexpr float kStep = kItem + kSpacing;

// A carousel of five items on a 1920-unit-wide canvas, as the scene lays it out.
class CarouselTest : public engine::testing::EngineTest {
protected:
    CarouselTest() {
        engine::GameObject& root = scene_.CreateObject("Canvas");
        auto& canvas = ui::ScreenCanvas(root, {1920, 1080});
        canvas.SetOutputSize({1920, 1080});
        engine::GameObject& view = ui::Stretch(root, "View").GetGameObject();
        drag_ = &view.AddComponent<DragObject>();
        scroll_ = &view.AddComponent<engine::ui::ScrollView>();
        scroll_->SetHorizontal(true);
        scroll_->SetVertical(false);
        // Speed left over from a drag would add to the glide, and the exact resting positions
        // below would no longer hold.
        scroll_->SetInertia(false);
        drag_->_passDragTo = scroll_;
        content_ = &view.CreateChild("Content").AddComponent<engine::ui::RectTransform>();
        // Anchors and pivot sit on the left edge, so an anchored x of 0 means that the content
        // begins where the view begins.
        content_->SetAnchors({0, 0.5f}, {0, 0.5f});
        content_->SetPivot({0, 0.5f});
        // The width starts at zero because the row below is told to fit its content.
        content_->SetSizeDelta({0, kItem});
        row_ = &content_->GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        row_->SetSpacing(kSpacing);
        row_->SetFitsContent(true);
        scroll_->SetContent(content_);
        focus_ = &view.AddComponent<ScrollRectFocus>();
        focus_->_layoutContent = content_;
        focus_->_layoutGroup = row_;
        focus_->_scrollRect = scroll_;
        focus_->_scrollRectDrag = drag_;
        focus_->_canvas = &canvas;
        focus_->OnItemIndexChanged.Subscribe([this](int index) { reported_ = index; });
    }

    // The items are made before Setup is told how many there are. Thirty frames, half a second,
    // then let the layout and any glide come to rest.
    void SetUpItems(int count) {
        for (int i = 0; i < count; ++i) {
            content_->GetGameObject()
                .CreateChild("Item" + std::to_string(i))
                .AddComponent<engine::ui::RectTransform>()
                .SetSizeDelta({kItem, kItem});
        }
        focus_->Setup(kItem, count);
        Frames(30);
    }

    // A drag along x in `steps` moves of equal length, then let go.
    void Drag(float distance, int steps = 5, bool release = true) {
        engine::Vec2 at{960, 540};
        drag_->OnDragBegin({at, {}});
        for (int i = 0; i < steps; ++i) {
            // The handler gets both the new position and the move since the last one, and the two
            // must agree: -250 in five steps is five moves of -50, from x = 960 down to 710.
            const engine::Vec2 move{distance / static_cast<float>(steps), 0};
            at = at + move;
            drag_->OnDrag({at, move});
            Frames(1);
        }
        if (release) {
            drag_->OnDragEnd({at, {}});
        }
    }

    float ContentX() const { return content_->AnchoredPosition().x; }

    DragObject* drag_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::ui::RectTransform* content_ = nullptr;
    engine::ui::HorizontalLayoutGroup* row_ = nullptr;
    ScrollRectFocus* focus_ = nullptr;
    // No item has index -1, so a 0 here shows that Setup itself reported the focus.
    int reported_ = -1;
};

TEST_F(CarouselTest, SetupCentresTheEndsAndReportsTheFocus) {
    SetUpItems(5);
    // (1920 - 500) / 2 = 710 on each side puts the middle of the first item at 710 + 250 = 960,
    // the middle of the canvas, while the content is still at x = 0.
    EXPECT_EQ(row_->GetPadding().left, std::trunc((1920 - kItem) * 0.5f));
    EXPECT_EQ(row_->GetPadding().right, row_->GetPadding().left);
    EXPECT_EQ(reported_, 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    EXPECT_TRUE(scroll_->Draggable());
}

// How far a drag goes, from which item, and where the focus comes to rest.
struct DragCase {
    const char* name;
    int from;
    // Negative is to the left, which leads to the item with the next higher index.
    float distance;
    int steps;
    int to;
};

TEST_F(CarouselTest, ADragMovesAtMostOneItemOnceItIsLongEnough) {
    SetUpItems(5);
    // The cases at -199 and -200 stand on either side of the threshold and use a single move, so
    // no rounding from added fractions can tip them over.
    const DragCase cases[] = {
        {"a short drag snaps back", 2, -150, 5, 2},
        {"just short of the threshold", 2, -199, 1, 2},
        {"at the threshold, to the left: next", 2, -200, 1, 3},
        {"a long drag to the left: next", 2, -250, 5, 3},
        {"a very long drag still one item", 2, -900, 9, 3},
        {"to the right: previous", 2, 250, 5, 1},
        {"to the left on the last item stays", 4, -250, 5, 4},
        {"to the right on the first item stays", 0, 250, 5, 0},
    };
    for (const DragCase& drag : cases) {
        SCOPED_TRACE(drag.name);
        // The argument has the sign of the drag: -1 goes to the next item, 1 to the previous one.
        // The index has to change within the call, as no frame runs inside these loops.
        while (focus_->ScrollItemIndex() < drag.from) {
            focus_->HandleThresholdReached(-1);
        }
        while (focus_->ScrollItemIndex() > drag.from) {
            focus_->HandleThresholdReached(1);
        }
        // The glide from the steps above must be over, or the drag would start from a place
        // between two items.
        Frames(30);
        Drag(drag.distance, drag.steps);
        // The new focus is settled when the drag is let go, before the content has glided there.
        EXPECT_EQ(focus_->ScrollItemIndex(), drag.to);
        Frames(30);
        EXPECT_FALSE(focus_->IsSnapping());
        EXPECT_FLOAT_EQ(ContentX(), -kStep * static_cast<float>(drag.to));
        EXPECT_TRUE(scroll_->Draggable());
    }
}

TEST_F(CarouselTest, TheGlideTakesTheSnapTimeAndANewDragStopsItWhereItIs) {
    SetUpItems(5);
    // Longer than the threshold of 200, so the focus goes from item 0 to item 1 and the glide
    // heads for -600.
    Drag(-250);
    EXPECT_TRUE(focus_->IsSnapping());
    EXPECT_FALSE(scroll_->Draggable());
    Frames(6);  // 0.1 s: about halfway
    const float halfway = ContentX();
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -kStep);

    // A finger put down during the glide takes over: the content stays where it was caught, and
    // dragging is allowed again.
    drag_->OnDragBegin({{960, 540}, {}});
    EXPECT_FALSE(focus_->IsSnapping());
    EXPECT_TRUE(scroll_->Draggable());
    Frames(10);
    EXPECT_FLOAT_EQ(ContentX(), halfway);
    // Letting go without having moved changes no focus. Item 1 was already chosen, so the content
    // glides the rest of the way to it.
    drag_->OnDragEnd({{960, 540}, {}});
    Frames(13);  // 0.2 s and a frame: there
    EXPECT_FALSE(focus_->IsSnapping());
    EXPECT_FLOAT_EQ(ContentX(), -kStep);
}

TEST_F(CarouselTest, TheArrowsStepLikeDrags) {
    SetUpItems(3);
    focus_->HandleThresholdReached(-1);  // the right arrow
    EXPECT_EQ(reported_, 1);
    focus_->HandleThresholdReached(1);  // the left arrow
    EXPECT_EQ(reported_, 0);
}

// The covers of a menu of books: which are drawn, and which arrows show, as the focus moves.
class BookSelectMenuTest : public CarouselTest {
protected:
    // The books are in the menu's list before Show, after which the tests expect a cover for each
    // of them.
    void SetUpMenu(int books) {
        for (int i = 0; i < books; ++i) {
            const std::string name = "book" + std::to_string(i);
            tree_.Write(name + ".json", R"({"kind": "BookData", "_bookCover": "snow|⭐ 50 50 20"})");
            menu_->_books.push_back(tree_.Load<BookData>(name));
        }
        menu_->Show({});
        Frames(30);
    }

    // One character for each cover in list order, '#' if its root is switched on, so "###.." means
    // the first three of five.
    std::string Drawn() const {
        std::string drawn;
        for (const UIBookSelect* cover : menu_->Covers()) {
            drawn += cover->_root->ActiveSelf() ? '#' : '.';
        }
        return drawn;
    }

    BookSelectMenuTest() {
        engine::GameObject& panel = scene_.CreateObject("BookSelect");
        menu_ = &panel.AddComponent<BookSelectMenu>();
        menu_->_bookSelectTemplate.emplace("Book", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({kItem, kItem});
            // What is seen of a cover hangs under a child of its own. Switching that child off
            // leaves the outer object, with its size, in its place in the row.
            engine::GameObject& shown = root.CreateChild("Root");
            root.AddComponent<UIBookSelect>().Wire(
                {.root = &shown,
                 .bookImage = &shown.AddComponent<PagePicture>(),
                 .selectButton = &shown.AddComponent<engine::ui::Button>()});
        });
        menu_->_itemSize = kItem;
        // Set one by one: a menu without animator shows at once, which a test wants.
        menu_->_rightArrow = &panel.CreateChild("Right").AddComponent<engine::ui::Button>();
        menu_->_leftArrow = &panel.CreateChild("Left").AddComponent<engine::ui::Button>();
        // The menu fills the content that the base fixture's scroll view moves, so ContentX and
        // the focus describe the covers too.
        menu_->_bookRoot = &content_->GetGameObject();
        menu_->_itemView = &panel.CreateChild("View");
        menu_->_scrollRectFocus = focus_;
    }

    bool Shown(const engine::ui::Button* arrow) const {
        return arrow->GetGameObject().ActiveSelf();
    }

    testing::ContentTestTree tree_;
    BookSelectMenu* menu_ = nullptr;
};

// With the focus on 0 there is nothing to the left, so covers 0 to 2 are drawn; on 2 it is 0 to 4,
// and on 4 it is 2 to 4. No frame runs between the scrolls and the checks, so covers and arrows
// must follow the focus at once.
TEST_F(BookSelectMenuTest, TheFocusedCoverAndTwoEachSideAreDrawn) {
    SetUpMenu(5);
    EXPECT_EQ(Drawn(), "###..");
    EXPECT_FALSE(Shown(menu_->_leftArrow));
    EXPECT_TRUE(Shown(menu_->_rightArrow));
    menu_->AutoScroll(-1);
    menu_->AutoScroll(-1);
    EXPECT_EQ(Drawn(), "#####");
    EXPECT_TRUE(Shown(menu_->_leftArrow));
    menu_->AutoScroll(-1);
    menu_->AutoScroll(-1);
    EXPECT_EQ(Drawn(), "..###");
    EXPECT_FALSE(Shown(menu_->_rightArrow));
}

// A single book is the first and the last at once, so both ends of the carousel hide their arrow.
TEST_F(BookSelectMenuTest, OneBookShowsNoArrow) {
    SetUpMenu(1);
    EXPECT_EQ(Drawn(), "#");
    EXPECT_FALSE(Shown(menu_->_leftArrow));
    EXPECT_FALSE(Shown(menu_->_rightArrow));
}

TEST_F(BookSelectMenuTest, ReopeningRebuildsTheCoversAtTheFocusLastShown) {
    SetUpMenu(4);
    menu_->AutoScroll(-1);
    menu_->Hide({});
    menu_->Show({});
    Frames(30);
    // Four and not eight: the covers of the first showing are gone from the list when the second
    // has built its own.
    EXPECT_EQ(menu_->Covers().size(), 4u);
    EXPECT_EQ(focus_->ScrollItemIndex(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -kStep);
}

}  // namespace
}  // namespace tovik
