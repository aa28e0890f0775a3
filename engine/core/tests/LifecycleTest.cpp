/*
 * Checks the order in which components get their lifecycle calls as objects are created, stepped,
 * disabled, deactivated and destroyed. Recorder writes each call to the fixture's journal as
 * name.Method, and the tests compare the sequence. Its onUpdate hook lets a test change the scene
 * in the middle of a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/tests/EngineFixture.h"

namespace engine::testing {
namespace {

class Recorder : public Component {
public:
    explicit Recorder(Journal& journal, std::string name = "r")
        : journal_(journal), name_(std::move(name)) {}

    std::function<void()> onUpdate;

protected:
    void Awake() override { journal_.Add(name_ + ".Awake"); }
    void OnEnable() override { journal_.Add(name_ + ".OnEnable"); }
    void Start() override { journal_.Add(name_ + ".Start"); }
    void Update() override {
        journal_.Add(name_ + ".Update");
        if (onUpdate) {
            // Empties the hook before calling it, so the action runs for one Update only and may
            // set a new one meanwhile.
            std::exchange(onUpdate, nullptr)();
        }
    }
    void LateUpdate() override { journal_.Add(name_ + ".LateUpdate"); }
    void OnDisable() override { journal_.Add(name_ + ".OnDisable"); }
    void OnDestroy() override { journal_.Add(name_ + ".OnDestroy"); }

private:
    Journal& journal_;
    std::string name_;
};

// Looks up its sibling in Awake: it must already exist in a template or a scene.
class NeedsSibling : public Component {
public:
    bool sawSibling = false;

protected:
    void Awake() override { sawSibling = GetGameObject().GetComponent<Recorder>() != nullptr; }
};

using Lines = std::vector<std::string>;

TEST_F(EngineTest, StepsRunInOrderAndStartComesBeforeTheFirstUpdate) {
    Journal& journal = journal_;
    scene_.CreateObject("o").AddComponent<Recorder>(journal);
    EXPECT_EQ(journal.entries, (Lines{"r.Awake", "r.OnEnable"}));
    Frames(2);
    EXPECT_EQ(journal.entries, (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                      "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(EngineTest, AComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    Journal& journal = journal_;
    auto& first = scene_.CreateObject("o").AddComponent<Recorder>(journal, "a");
    first.onUpdate = [&] { first.GetGameObject().AddComponent<Recorder>(journal, "b"); };
    Frames(1);
    // Leaves only the second frame to compare: b starts before a updates, though a comes first in
    // the update order.
    journal.entries.clear();
    Frames(1);
    EXPECT_EQ(journal.entries,
              (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrameAndIsSafeFromAHandler) {
    Journal& journal = journal_;
    GameObject& parent = scene_.CreateObject("parent");
    auto& self = parent.AddComponent<Recorder>(journal, "p");
    parent.CreateChild("child").AddComponent<Recorder>(journal, "c");
    Frames(1);
    journal.entries.clear();

    // Runs inside p's Update, before c has had its own; the expected lines hold no c.Update and no
    // LateUpdate for either.
    self.onUpdate = [&] {
        Destroy(parent);
        Destroy(parent);  // twice is harmless
    };
    // Watches the object without owning it, so it can show after the frame that the parent is
    // gone.
    const Weak<GameObject> weakParent(&parent);
    Frames(1);
    EXPECT_EQ(journal.entries,
              (Lines{"p.Update", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}))
        << "a destroyed tree gets no more steps; children end before their parent";
    EXPECT_FALSE(weakParent);
    EXPECT_TRUE(scene_.RootObjects().empty());
}

TEST_F(EngineTest, DeactivationReachesChildrenAndAwakeWaitsForTheFirstActivation) {
    Journal& journal = journal_;
    GameObject& parent = scene_.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    // Inactive before the component is added, which is why no Awake is recorded yet.
    child.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.entries.empty());

    child.SetActive(true);
    // Turns off only the parent: the child keeps its own flag but is no longer active in the
    // hierarchy.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    // Awake appears once, at the first activation; the later round trip of the parent adds only
    // OnDisable and OnEnable.
    EXPECT_EQ(journal.entries, (Lines{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(EngineTest, ADisabledComponentGetsNoStepsUntilEnabled) {
    Journal& journal = journal_;
    auto& recorder = scene_.CreateObject("o").AddComponent<Recorder>(journal);
    recorder.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal.entries, (Lines{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    recorder.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(journal.entries.back(), "r.LateUpdate");
    // Entries 0 to 2 come from before the re-enabling. Start was not called while disabled, so it
    // follows the second OnEnable.
    EXPECT_EQ(journal.entries[3], "r.OnEnable");
    EXPECT_EQ(journal.entries[4], "r.Start");
}

TEST_F(EngineTest, ATemplateBuildsItsTreeUnderAParentBeforeAnyAwake) {
    Journal& journal = journal_;
    const Template balloon("Balloon", [&journal](GameObject& root) {
        // Added before the Recorder it looks for, so an Awake run straight from AddComponent would
        // find nothing.
        auto& needs = root.AddComponent<NeedsSibling>();
        root.AddComponent<Recorder>(journal);
        root.CreateChild("Rope").AddComponent<Recorder>(journal, "rope");
        (void)needs;
    });
    GameObject& parent = scene_.CreateObject("Sky");
    GameObject& first = balloon.Instantiate(parent);
    balloon.Instantiate(parent);

    EXPECT_TRUE(first.GetComponent<NeedsSibling>()->sawSibling);
    EXPECT_EQ(parent.ChildCount(), 2u);
    // Both copies bear the same name; the path finds the first.
    EXPECT_EQ(scene_.Find("Sky/Balloon/Rope"), &first.Child(0));
    EXPECT_EQ(first.GetComponentsInChildren<Recorder>().size(), 2u);
}

}  // namespace
}  // namespace engine::testing
