/*
 * Drives the button through a real toggle, menu manager and sound manager, and judges it by
 * whether the voice source is playing. The fixture builds the scene in its member initialisers and
 * wires the fields in its constructor, then runs a frame so that the button starts. The tests
 * cover the toggle's two directions, the reset by a menu and the silence after destruction.
 */
#include "src/subtitles/PlayAudioButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "src/audio/tests/VoiceOverTest.h"
#include "src/menustack/BaseMenu.h"
#include "src/menustack/MenuManager.h"

namespace tovik {
namespace {

// An explanation button on a scene with two menus that show and hide at once.
class PlayAudioButtonTest : public testing::VoiceOverTest {
protected:
    PlayAudioButtonTest() {
        for (MenuType type : {MenuType::Main, MenuType::About}) {
            auto& menu =
                menusRoot_.CreateChild(std::string(EnumName(type))).AddComponent<BaseMenu>();
            menu._menuType = type;
            menus_._menus.push_back(&menu);
        }
        button_._toggle = &toggle_;
        button_._sound = SoundName::VO_GENERIC_FINISH;
        // The fields must be set before this frame, since Start subscribes only to a toggle it
        // finds there.
        Frames(1);
    }

    bool ExplanationPlays() {
        // Checked first, so that the current voice-over is dereferenced only while one plays.
        return sounds_.VOSource().IsPlaying() &&
               sounds_.CurrentVoiceover()->Name() == SoundName::VO_GENERIC_FINISH;
    }

    // Members are built in this order: each object before its components, and the menu manager
    // before the button that looks for it.
    engine::GameObject& menusRoot_ = scene_.CreateObject("Menus");
    MenuManager& menus_ = menusRoot_.AddComponent<MenuManager>();
    engine::GameObject& buttonObject_ = scene_.CreateObject("AudioButton");
    engine::ui::Toggle& toggle_ = buttonObject_.AddComponent<engine::ui::Toggle>();
    PlayAudioButton& button_ = buttonObject_.AddComponent<PlayAudioButton>();
};

TEST_F(PlayAudioButtonTest, SwitchingOnPlaysTheExplanationAndOffStopsIt) {
    toggle_.SetIsOn(true);
    EXPECT_TRUE(ExplanationPlays());
    Frames(10);
    toggle_.SetIsOn(false);
    EXPECT_FALSE(sounds_.VOSource().IsPlaying());
}

TEST_F(PlayAudioButtonTest, AnyMenuShownSilencesTheExplanationAndSwitchesTheButtonOff) {
    menus_.ShowMenu(MenuType::Main);
    toggle_.SetIsOn(true);
    ASSERT_TRUE(ExplanationPlays());
    menus_.ShowMenu(MenuType::About);
    Frames(2);
    EXPECT_FALSE(toggle_.IsOn());
    EXPECT_FALSE(sounds_.VOSource().IsPlaying());

    toggle_.SetIsOn(true);
    EXPECT_TRUE(ExplanationPlays()) << "the button works again after the reset";
}

TEST_F(PlayAudioButtonTest, AMenuShownAfterTheButtonIsGoneTouchesNothing) {
    engine::Destroy(buttonObject_);
    Frames(1);
    // The button's own sound is played on purpose: a subscription left behind would stop it when
    // the menu shows.
    sounds_.PlaySound(SoundName::VO_GENERIC_FINISH, 0, true);
    menus_.ShowMenu(MenuType::About);
    Frames(2);
    EXPECT_TRUE(sounds_.VOSource().IsPlaying());
}

}  // namespace
}  // namespace tovik
