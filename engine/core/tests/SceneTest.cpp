/*
 * Checks scene loading, unloading, asset release and the single-instance lookup by driving a real
 * engine frame by frame. The fixture registers three scenes whose builders make one root object
 * named after the scene, so a test can tell what is loaded by looking for that object. Requests
 * return an operation, Frames() then steps the engine until the work has been carried out, and
 * changes_ keeps the active-scene switches in order as "from->to". The last two tests use scenes
 * made directly and destroy objects to see when the registered instance is kept or cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/tests/EngineFixture.h"

namespace engine::testing {
namespace {

class Marker : public Component {};

class Loader : public Component {
public:
    Journal* journal = nullptr;
    // The name is taken by value because a coroutine keeps its own copy of such parameters, so it
    // is still valid after the co_await. journal must be set before the routine starts, as it is
    // used unchecked.
    Routine LoadAndReport(std::string name, LoadMode mode) {
        AsyncOperation operation = GetEngine().Scenes().LoadAsync(name, mode);
        co_await operation;
        journal->Add("loaded " + name);
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        for (const char* name : {"main", "loading", "game"}) {
            scenes().Register(name, [name](Scene& scene) {
                scene.CreateObject(std::string(name) + "-root").AddComponent<Marker>();
            });
        }
        scenes().OnActiveSceneChanged.Subscribe(
            [this](const std::string& from, const std::string& to) {
                changes_.Add(from + "->" + to);
            });
    }
    SceneManager& scenes() { return engine_.Scenes(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Step(kFrame);
        }
    }

    Engine engine_;
    Journal changes_;
};

TEST_F(SceneTest, LoadsAreCarriedOutOnALaterFrameAndObservableFromARoutine) {
    scenes().LoadAsync("main", LoadMode::Single);
    EXPECT_EQ(scenes().FindObject("main-root"), nullptr);
    Frames(1);
    ASSERT_NE(scenes().ActiveScene(), nullptr);
    EXPECT_EQ(scenes().ActiveScene()->Name(), "main");

    Journal journal;
    auto& loader = engine_.CreateObject("loader").AddComponent<Loader>();
    loader.journal = &journal;
    // The single load below removes the other scenes' objects, and the routine waiting for it runs
    // on this component, so the loader has to outlive it.
    scenes().SurviveSceneLoads(loader.GetGameObject());
    loader.StartRoutine(loader.LoadAndReport("loading", LoadMode::Additive));
    Frames(1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"loaded loading"}));
    EXPECT_EQ(scenes().ActiveScene()->Name(), "main") << "an additive load keeps the active scene";
    EXPECT_NE(scenes().FindObject("main-root"), nullptr);
    EXPECT_NE(scenes().FindObject("loading-root"), nullptr);

    loader.StartRoutine(loader.LoadAndReport("game", LoadMode::Single));
    Frames(1);
    EXPECT_EQ(scenes().FindObject("main-root"), nullptr);
    EXPECT_EQ(scenes().FindObject("loading-root"), nullptr);
    EXPECT_NE(scenes().FindObject("game-root"), nullptr);
    EXPECT_NE(scenes().FindObject("loader"), nullptr) << "it survives scene loads";
    EXPECT_EQ(journal.entries.back(), "loaded game");
    // The first switch has an empty left side because no scene was active before it; the additive
    // load adds no entry.
    EXPECT_EQ(changes_.entries, (std::vector<std::string>{"->main", "main->game"}));
}

TEST_F(SceneTest, UnloadingTheActiveSceneHandsActivityToAnotherLoadedOne) {
    scenes().LoadAsync("main", LoadMode::Single);
    scenes().LoadAsync("loading", LoadMode::Additive);
    // The unload is requested before main has been loaded, yet it succeeds, since the earlier load
    // is carried out first.
    AsyncOperation unload = scenes().UnloadAsync("main");
    EXPECT_FALSE(unload.IsDone());
    Frames(3);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_TRUE(unload.Succeeded());
    EXPECT_EQ(scenes().ActiveScene()->Name(), "loading");
    EXPECT_EQ(changes_.entries, (std::vector<std::string>{"->main", "main->loading"}));
}

TEST_F(SceneTest, UnknownScenesFailCleanlyAndAssetReleaseCompletesWithoutListeners) {
    LogCapture log;
    AsyncOperation load = scenes().LoadAsync("nowhere", LoadMode::Single);
    AsyncOperation unload = scenes().UnloadAsync("nowhere");
    // No frame is stepped here: an unregistered name fails at the call itself.
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Succeeded());
    EXPECT_FALSE(unload.Succeeded());
    EXPECT_TRUE(log.Contains("\"nowhere\""));

    AsyncOperation release = scenes().ReleaseUnreferencedAssets();
    Frames(1);
    EXPECT_TRUE(release.Succeeded());
}

class Manager : public Component, public SingleInstance<Manager> {
protected:
    void Awake() override { ClaimInstance(); }
};

// A component of the same kind that never claims: found by the lookup, not registered itself.
class Unclaimed : public Component, public SingleInstance<Unclaimed> {};

TEST_F(SceneTest, ALaterDuplicateOfASingleInstanceDestroysItsOwnObject) {
    Scene& scene = scenes().CreateScene("test");
    Manager& first = scene.CreateObject("first").AddComponent<Manager>();
    scene.CreateObject("second").AddComponent<Manager>();
    // Destruction waits for the end of a frame, so the duplicate is gone after this step.
    Frames(1);
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(scene.Find("second"), nullptr);

    Destroy(first.GetGameObject());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SceneTest, InstanceFindsAndRegistersTheFirstLiveObjectOfItsKind) {
    Scene& scene = scenes().CreateScene("test");
    EXPECT_EQ(Unclaimed::Instance(), nullptr);
    Unclaimed& found = scene.CreateObject("a").AddComponent<Unclaimed>();
    Unclaimed& other = scene.CreateObject("b").AddComponent<Unclaimed>();
    // Neither object claimed the place, so the lookup has to settle on one: a, created before b.
    EXPECT_EQ(Unclaimed::Instance(), &found);

    Destroy(other.GetGameObject());
    Frames(1);
    EXPECT_EQ(Unclaimed::Instance(), &found) << "only the registered one's end clears it";
    Destroy(found.GetGameObject());
    Frames(1);
    EXPECT_EQ(Unclaimed::Instance(), nullptr);
}

}  // namespace
}  // namespace engine::testing
