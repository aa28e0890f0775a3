#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "src/menustack/MenuManager.h"
#include "src/menustack/tests/MenuTest.h"

namespace tovik {
namespace {

using Names = std::vector<std::string>;
using testing::MenuTest;
using testing::RecordingMenu;

// Another taker of the back key, such as a bar of the scene: it writes "bar back" and acts.
class BackKeyBar : public engine::Component {
public:
    BackKeyBar(engine::testing::Journal& journal, std::function<void()> action)
        : journal_(journal), action_(std::move(action)) {}

protected:
    void Update() override {
        if (engine::input::InputSystem::Current()->ConsumeBack()) {
            journal_.Add("bar back");
            action_();
        }
    }

private:
    engine::testing::Journal& journal_;
    std::function<void()> action_;
};

// The other menu tests run without input system, which the menus must bear.
class DeviceBackTest : public MenuTest {
protected:
    void PressBack() {
        input_.BackKeyPressed();
        Frames(1);
    }

    engine::input::InputSystem input_{engine_};
};

TEST_F(DeviceBackTest, OnlyTheCurrentMenuTakesTheBackKey) {
    AddMenu(MenuType::Main, "Main");
    AddMenu(MenuType::Report, "A");
    // Updated after the menus, so it sees only what they leave.
    scene_.CreateObject("Bar").AddComponent<BackKeyBar>(journal_, [] {});
    Frames(1);

    PressBack();
    EXPECT_EQ(journal_.entries, Names{"bar back"}) << "no menu is current";

    manager_.ShowMenu(MenuType::Report);
    Settle();
    journal_.entries.clear();
    PressBack();
    Settle();
    EXPECT_EQ(journal_.entries, (Names{"A hide", "A hidden", "Main show", "Main shown"}));
    EXPECT_EQ(CurrentName(), "Main");
}

TEST_F(DeviceBackTest, APressThatOpensAMenuDoesNotAlsoCloseIt) {
    // Updated before the menus: it takes the press while no menu is current and opens one.
    scene_.CreateObject("Bar").AddComponent<BackKeyBar>(
        journal_, [this] { manager_.ShowMenu(MenuType::Pause); });
    AddMenu(MenuType::Pause, "Pause");
    Frames(1);

    PressBack();
    Settle();
    EXPECT_EQ(journal_.entries, (Names{"bar back", "Pause show", "Pause shown"}));
    EXPECT_EQ(CurrentName(), "Pause");
}

}  // namespace
}  // namespace tovik
