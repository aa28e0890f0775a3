/*
 * Checks where linear and grid layout groups put their children and how a group grows to fit them.
 * Each test builds a group with children of given sizes, sets its options, and then calls Apply
 * before reading rectangles. Coordinates have y pointing up, so stacking downwards means falling y
 * values.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

// The group's rectangle is 300 x 200 at (100, 500): its top-left corner is (100, 700).
class LayoutGroupTest : public testing::UiTest {
protected:
    template <class Group>
    Group& MakeGroup(std::initializer_list<Vec2> childSizes) {
        RectTransform& area = AddBox(root_, "Group", {100, 500, 300, 200});
        Group& group = area.GetGameObject().template AddComponent<Group>();
        // Four different paddings, so that mixing up two sides would show in the expected numbers.
        group.SetPadding({.left = 10, .right = 20, .top = 5, .bottom = 15});
        int index = 0;
        for (Vec2 size : childSizes) {
            children_.push_back(&AddBox(area.GetGameObject(), "Child" + std::to_string(index++),
                                        {0, 0, size.x, size.y}));
        }
        return group;
    }

    // Keeps the order of creation and includes inactive children, so an index always means the
    // same child.
    std::vector<render::Rect> Rects() const {
        std::vector<render::Rect> rects;
        for (const RectTransform* child : children_) {
            rects.push_back(child->Rect());
        }
        return rects;
    }

    std::vector<RectTransform*> children_;
};

TEST_F(LayoutGroupTest, VerticalStacksDownwardsInsideThePadding) {
    auto& group = MakeGroup<VerticalLayoutGroup>({{50, 40}, {60, 30}, {70, 20}});
    group.SetSpacing(4);
    children_[1]->GetGameObject().SetActive(false);
    group.Apply();
    // The content starts at 700 - 5 = 695, so the first child's bottom is 655. The third follows
    // one gap of 4 below: 655 - 4 - 20 = 631.
    EXPECT_EQ(Rects()[0], (render::Rect{110, 655, 50, 40}));
    EXPECT_EQ(Rects()[2], (render::Rect{110, 631, 70, 20})) << "inactive children take no room";
}

TEST_F(LayoutGroupTest, HorizontalRunsRightwardsAndCanStretchAcross) {
    auto& group = MakeGroup<HorizontalLayoutGroup>({{50, 40}, {60, 30}});
    group.SetSpacing(8);
    group.SetStretchesAcross(true);
    group.Apply();
    // Stretching gives the height inside the padding, 200 - 5 - 15 = 180, from y 500 + 15. The
    // second child starts at 110 + 50 + 8 = 168.
    EXPECT_EQ(Rects(), (std::vector<render::Rect>{{110, 515, 50, 180}, {168, 515, 60, 180}}));
}

TEST_F(LayoutGroupTest, FittingGrowsTheGroupAlongItsAxis) {
    auto& group = MakeGroup<VerticalLayoutGroup>({{50, 100}, {50, 100}, {50, 100}});
    group.SetSpacing(10);
    group.SetFitsContent(true);
    group.Apply();
    const render::Rect own = group.GetGameObject().template GetComponent<RectTransform>()->Rect();
    // The content needs 340 units, more than the 200 the group began with; the width across the
    // axis stays.
    EXPECT_EQ(own.height, 5 + 3 * 100 + 2 * 10 + 15);
    EXPECT_EQ(own.width, 300);
}

TEST_F(LayoutGroupTest, GridFillsRowsWithAsManyColumnsAsFit) {
    // The children's own size of 1 x 1 must give way to the cell size.
    auto& grid = MakeGroup<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    grid.SetCellSize({80, 50});
    grid.SetSpacing({10, 6});
    grid.Apply();  // (270 + 10) / 90: three columns
    // Columns step by 80 + 10 and rows by 50 + 6, so the fourth child wraps to x 110 and y 645 -
    // 56 = 589.
    EXPECT_EQ(Rects(),
              (std::vector<render::Rect>{
                  {110, 645, 80, 50}, {200, 645, 80, 50}, {290, 645, 80, 50}, {110, 589, 80, 50}}));
}

TEST_F(LayoutGroupTest, GridWithFixedColumnsFitsItsRows) {
    auto& grid = MakeGroup<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}});
    grid.SetCellSize({80, 50});
    grid.SetColumns(2);
    grid.Apply();
    // With two columns the third child opens the second row, at 695 - 2 * 50 = 595, as no spacing
    // is set.
    EXPECT_EQ(Rects()[2], (render::Rect{110, 595, 80, 50}));
    grid.SetFitsContent(true);
    grid.Apply();
    const render::Rect own = grid.GetGameObject().template GetComponent<RectTransform>()->Rect();
    EXPECT_EQ(own.height, 5 + 2 * 50 + 15);
}

}  // namespace
}  // namespace engine::ui
