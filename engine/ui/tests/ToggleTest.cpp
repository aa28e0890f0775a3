/*
 * Builds three toggles in one group and records each change of value in a journal, so that a
 * single comparison checks which notifications were raised and in what order. Toggles are switched
 * both by SetIsOn and by taps, and the group is asked which of them is active.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui {
namespace {

class ToggleTest : public testing::UiTest {
protected:
    ToggleTest() {
        for (const char* name : {"Boy", "Girl", "Other"}) {
            Toggle& toggle = root_.CreateChild(name).AddComponent<Toggle>();
            toggle.SetGroup(&group_);
            // The captured name points to a string literal, which outlives the loop and the
            // subscription.
            toggle.OnValueChanged.Subscribe(
                [this, name](bool on) { journal_.Add(std::string(name) + (on ? " on" : " off")); });
            toggles_.push_back(&toggle);
        }
    }

    // Made before the constructor body runs, which hands it to every toggle.
    ToggleGroup& group_ = root_.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles_;
};

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheOthersOffAndNotifiesEach) {
    toggles_[0]->SetIsOn(true);
    toggles_[1]->OnTap({});
    // The newly chosen toggle reports before the one it replaces.
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"Boy on", "Girl on", "Boy off"}));
    EXPECT_EQ(group_.ActiveToggle(), toggles_[1]);
}

TEST_F(ToggleTest, SettingWithoutNotificationRaisesNothingAnywhere) {
    // The second silent call also switches the first toggle off, and that must stay silent too.
    toggles_[0]->SetIsOn(true, false);
    toggles_[2]->SetIsOn(true, false);
    EXPECT_TRUE(journal_.entries.empty());
    EXPECT_FALSE(toggles_[0]->IsOn());
    EXPECT_TRUE(toggles_[2]->IsOn());
}

TEST_F(ToggleTest, TappingTheChosenToggleKeepsItOnUnlessTheGroupAllowsNone) {
    toggles_[0]->SetIsOn(true, false);
    // Nothing changes here, so the journal's single entry comes from the later tap.
    toggles_[0]->OnTap({});
    EXPECT_TRUE(toggles_[0]->IsOn());
    group_.SetAllowSwitchOff(true);
    toggles_[0]->OnTap({});
    EXPECT_EQ(group_.ActiveToggle(), nullptr);
    EXPECT_EQ(journal_.entries, (std::vector<std::string>{"Boy off"}));
}

TEST_F(ToggleTest, AToggleOutsideAGroupFlipsAndShowsItsMark) {
    Toggle& music = root_.CreateChild("Music").AddComponent<Toggle>();
    GameObject& tick = music.GetGameObject().CreateChild("Tick");
    music.SetMark(&tick);
    EXPECT_FALSE(tick.ActiveSelf());
    music.OnTap({});
    EXPECT_TRUE(tick.ActiveSelf());
    music.OnTap({});
    EXPECT_FALSE(music.IsOn());
    // The toggle is off at this point, so a tap that still counted would show as on.
    music.SetInteractable(false);
    music.OnTap({});
    EXPECT_FALSE(music.IsOn());
}

TEST_F(ToggleTest, ADestroyedToggleLeavesItsGroup) {
    toggles_[1]->SetIsOn(true, false);
    Destroy(toggles_[1]->GetGameObject());
    // Runs a frame after Destroy before the group is asked for its members.
    Frames(1);
    EXPECT_EQ(group_.Toggles().size(), 2u);
    EXPECT_EQ(group_.ActiveToggle(), nullptr);
}

}  // namespace
}  // namespace engine::ui
