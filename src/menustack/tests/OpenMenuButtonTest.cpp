/*
 * Checks what a click on an OpenMenuButton does: which menu becomes current, which data it
 * receives, what the stack then holds and where going back leads. The parameterized test runs the
 * click with and without stacking, from a shown menu and from none, and a separate test clicks
 * twice for the same menu. Each test adds its menus and button, steps a frame, raises OnClick and
 * lets the animations settle before it compares names.
 */
#include "src/menustack/OpenMenuButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/menustack/tests/MenuTest.h"

namespace tovik {
namespace {

using Names = std::vector<std::string>;
using testing::MenuTest;
using testing::RecordingMenu;

struct OpenCase {
    const char* name;
    bool stackCurrentMenu;
    bool fromA;  // A is shown when the button is clicked, else no menu is
    // Holds "A" only when a menu was shown and the button stacks it; with no menu shown there is
    // nothing to stack.
    Names stackAfterOpening;
    std::string afterBack;
};

void PrintTo(const OpenCase& openCase, std::ostream* out) {
    *out << openCase.name;
}

class OpenMenuButtonTest : public MenuTest {
protected:
    OpenMenuButton& AddButton(MenuType menu, bool stackCurrentMenu) {
        engine::GameObject& object = canvasObject_.CreateChild("Open");
        auto& open = object.AddComponent<OpenMenuButton>();
        open._button = &object.AddComponent<engine::ui::Button>();
        open._menu = menu;
        open._data = data_;
        open._stackCurrentMenu = stackCurrentMenu;
        return open;
    }

    // One asset serves both the button and the expectation. Shared pointers compare by address, so
    // an equal copy would not pass.
    std::shared_ptr<const engine::assets::Asset> data_ = MakeData();
};

class OpenMenuButtonModeTest : public OpenMenuButtonTest,
                               public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenMenuButtonModeTest, OpensItsMenuWithItsData) {
    const OpenCase& param = GetParam();
    AddMenu(MenuType::Main, "Main");
    AddMenu(MenuType::Report, "A");
    RecordingMenu& b = AddMenu(MenuType::About, "B");
    OpenMenuButton& open = AddButton(MenuType::About, param.stackCurrentMenu);
    Frames(1);
    if (param.fromA) {
        manager_.ShowMenu(MenuType::Report);
        Settle();
    }

    open._button->OnClick.Raise();
    Settle();
    EXPECT_EQ(CurrentName(), "B");
    // The whole list is compared, so a second SetData call would fail the test as well.
    EXPECT_EQ(b.received, (std::vector{data_}));
    EXPECT_EQ(StackNames(), param.stackAfterOpening);

    // With A stacked, going back returns to A; with an empty stack, Main is expected, which is why
    // Main is added though no case shows it directly.
    b.HandleBack();
    Settle();
    EXPECT_EQ(CurrentName(), param.afterBack);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OpenMenuButtonModeTest,
    ::testing::Values(OpenCase{"StackingFromAMenu", true, true, {"A"}, "A"},
                      OpenCase{"StackingFromNone", true, false, {}, "Main"},
                      OpenCase{"NotStackingFromAMenu", false, true, {}, "Main"},
                      OpenCase{"NotStackingFromNone", false, false, {}, "Main"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenMenuButtonTest, AStackingButtonForTheShownMenuDoesNothing) {
    RecordingMenu& b = AddMenu(MenuType::About, "B");
    OpenMenuButton& open = AddButton(MenuType::About, true);
    Frames(1);
    open._button->OnClick.Raise();
    Settle();
    // Drops the entries of the first opening, so whatever the journal holds later comes from the
    // second click. The received list is kept, hence the expected size of 1.
    journal_.entries.clear();

    open._button->OnClick.Raise();
    // Asked before settling, since a switch started by the click could be over by the time Settle
    // returns.
    EXPECT_FALSE(manager_.IsSwitching());
    Settle();
    EXPECT_TRUE(journal_.entries.empty());
    EXPECT_EQ(b.received.size(), 1u);
}

}  // namespace
}  // namespace tovik
