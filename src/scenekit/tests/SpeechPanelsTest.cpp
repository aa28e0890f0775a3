/*
 * Builds a small scene with the speech recognizer menu and the word spelling panel, then tests its
 * wiring, its animators and its layout. The menu and panel pointers are filled by the build
 * callback, so a test has to call BuildSpeakingScene before it touches them.
 */
#include "src/scenekit/SpeechPanels.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/tests/SceneBuildTest.h"
#include "src/speech/SpeechRecognitionManager.h"
#include "src/speech/SpeechRecognizerMenu.h"
#include "src/speech/WordSpelling.h"
#include "src/ui/Widgets.h"

namespace tovik {
namespace {

class SpeechPanelsTest : public testing::SceneBuildTest {
protected:
    engine::Scene& BuildSpeakingScene() {
        return Build("speaking", [this](engine::Scene& scene, const SceneKit& kit) {
            AddGameMenus(scene, kit, kCanvas);
            menu_ = &AddSpeechRecognizerMenu(scene, kit);
            engine::GameObject& hud = scene.CreateObject("Hud");
            ui::ScreenCanvas(hud, kCanvas);
            // Right edge 1300 + 500 = 1800 and top 300 + 600 = 900, so the panel fits the 1920 by
            // 1080 canvas.
            spelling_ = &AddWordSpellingPanel(hud, kit, {1300, 300, 500, 600});
        });
    }

    static engine::render::Rect Where(const engine::GameObject& object) {
        return object.GetComponent<engine::ui::RectTransform>()->Rect();
    }

    static constexpr engine::Vec2 kCanvas{1920, 1080};
    // Null until BuildSpeakingScene has run; both point at components that live in the built
    // scene.
    SpeechRecognizerMenu* menu_ = nullptr;
    WordSpelling* spelling_ = nullptr;
};

TEST_F(SpeechPanelsTest, TheCheckAndTheSayingStepHaveAllTheyNeedAndTheService) {
    engine::Scene& scene = BuildSpeakingScene();
    ExpectFullyWired(scene);
    EXPECT_NE(scene.Find("SpeechRecognition")->GetComponent<SpeechRecognitionManager>(), nullptr);
    EXPECT_EQ(menu_->GetMenuType(), MenuType::SpeechRecognizer);
    EXPECT_EQ(menu_->_decibelBars.size(), 10u);
    EXPECT_NE(spelling_->_wordImage, nullptr);
}

TEST_F(SpeechPanelsTest, TheAnimationsKnowEveryParameterTheStepsSet) {
    BuildSpeakingScene();
    // Started after the build, so only messages from the calls below count.
    engine::LogCapture log;
    menu_->_robotAnimator->SetBool("IsTalking", true);
    menu_->_robotAnimator->SetTrigger("Exit");
    menu_->_decibelMeterAnimator->SetBool("Show", true);
    menu_->_microphoneAnimator->SetBool("Show", true);
    spelling_->_animator->SetBool("Show", true);
    // The message after << is evaluated only when the check fails, so front() is never asked of an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(SpeechPanelsTest, TheRobotTheMeterAndTheStatusLineStandApartOnTheCanvas) {
    engine::Scene& scene = BuildSpeakingScene();
    const engine::GameObject& panel = menu_->GetGameObject();
    const engine::render::Rect robot = Where(*panel.Find("Robot"));
    const engine::render::Rect meter = Where(*panel.Find("DecibelMeter"));
    const engine::render::Rect microphone = Where(*panel.Find("Microphone"));
    const engine::render::Rect status = Where(menu_->_statusText->GetGameObject());
    // Touching the canvas edge is allowed here, while the comparisons after the loop are strict
    // and need a real gap.
    for (const engine::render::Rect rect : {robot, meter, microphone, status}) {
        EXPECT_GE(rect.x, 0);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.x + rect.width, kCanvas.x);
        EXPECT_LE(rect.y + rect.height, kCanvas.y);
    }
    EXPECT_LT(robot.x + robot.width, meter.x) << "the robot stands left of the meter";
    // Here y is the bottom edge and grows upwards, so "above" means a y greater than the other
    // rectangle's y plus height.
    EXPECT_GT(status.y, meter.y + meter.height) << "the status line is above the meter";
    EXPECT_GT(status.y, robot.y + robot.height) << "and above the robot";
    EXPECT_NE(scene.Find("Menus/SpeechRecognizer/Robot/Head/Mouth"), nullptr);
}

}  // namespace
}  // namespace tovik
