/*
 * Checks MainManager on a bare engine, without a save manager or menus of its own making. One test
 * goes through the orientations and reads back the four rotation permissions. The other creates a
 * second manager and sees that the first stays the instance.
 */
#include "src/root/MainManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"

namespace tovik {
namespace {

using engine::services::ScreenOrientation;

class MainManagerTest : public engine::testing::EngineTest {
protected:
    // Members are built in order of declaration, so the screen exists before the manager and is
    // destroyed after it.
    engine::services::Screen screen_;
    MainManager& main_ = engine_.CreateObject("App").AddComponent<MainManager>();
};

TEST_F(MainManagerTest, AnOrientationLetsTheScreenRotateOnlyWithinItsPair) {
    struct Allowed {
        bool landscapeLeft, landscapeRight, portrait, portraitUpsideDown;
        bool operator==(const Allowed&) const = default;
    };
    const auto allowed = [this] {
        return Allowed{screen_.AutorotateToLandscapeLeft(), screen_.AutorotateToLandscapeRight(),
                       screen_.AutorotateToPortrait(), screen_.AutorotateToPortraitUpsideDown()};
    };
    // `before` is set first so that the permissions start out different from the expected ones.
    // Portrait is requested after LandscapeLeft, for example, so a call that changed nothing would
    // fail. The Unknown case is the exception, as there the old permissions must stay.
    const struct {
        ScreenOrientation before, requested;
        Allowed expected;
    } cases[] = {
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait, {false, false, true, true}},
        {ScreenOrientation::LandscapeLeft,
         ScreenOrientation::PortraitUpsideDown,
         {false, false, true, true}},
        {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, {true, true, false, false}},
        {ScreenOrientation::Portrait,
         ScreenOrientation::LandscapeRight,
         {true, true, false, false}},
        {ScreenOrientation::Portrait, ScreenOrientation::AutoRotation, {true, true, true, true}},
        // Anything else changes nothing: the permissions stay those of the portrait before.
        {ScreenOrientation::Portrait, ScreenOrientation::Unknown, {false, false, true, true}},
    };
    for (const auto& c : cases) {
        main_.SetOrientation(c.before);
        main_.SetOrientation(c.requested);
        // This holds for Unknown too: the orientation itself is passed on, and only the
        // permissions are left alone.
        EXPECT_EQ(screen_.Orientation(), c.requested);
        EXPECT_TRUE(allowed() == c.expected) << static_cast<int>(c.requested);
    }
}

TEST_F(MainManagerTest, TheRootSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    Frames(1);
    EXPECT_EQ(main_.GetGameObject().GetScene().Name(), "DontDestroyOnLoad");
    // The copy cannot claim the instance, and a frame later its object can no longer be found by
    // name.
    engine_.CreateObject("AppAgain").AddComponent<MainManager>();
    Frames(1);
    EXPECT_EQ(MainManager::Instance(), &main_);
    EXPECT_EQ(engine_.Scenes().FindObject("AppAgain"), nullptr);
}

}  // namespace
}  // namespace tovik
