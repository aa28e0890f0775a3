/*
 * Checks how Event behaves when its listener list changes: during a raise, by listener and method,
 * and when a bound component is destroyed. Handlers write to a Journal, and the tests compare its
 * entries, so they check the order of calls as well as their number.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"

namespace engine::testing {
namespace {

struct Listener {
    Journal* journal;
    std::string name;
    void HandleRaised(int value) { journal->Add(name + std::to_string(value)); }
};

TEST(EventTest, RaisingWithoutListenersDoesNothing) {
    Event<int> event;
    EXPECT_FALSE(event.HasListeners());
    event.Raise(1);
}

TEST(EventTest, AHandlerMayUnsubscribeItselfAndAnotherDuringTheRaise) {
    Event<int> event;
    Journal journal;
    SubscriptionId first = 0, second = 0;
    // The handler captures both ids by reference because they get their values only after
    // Subscribe returns. In the first raise it removes second before its turn, so only third
    // follows; the next raise calls third alone.
    first = event.Subscribe([&](int) {
        journal.Add("first");
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { journal.Add("second"); });
    event.Subscribe([&](int) { journal.Add("third"); });

    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"first", "third", "third"}));
}

TEST(EventTest, AHandlerSubscribedDuringTheRaiseIsFirstCalledOnTheNextOne) {
    Event<> event;
    Journal journal;
    event.Subscribe([&] {
        journal.Add("outer");
        event.Subscribe([&] { journal.Add("added"); });
    });
    event.Raise();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"outer"}));
    // This raise subscribes another handler too, but calls only the one added by the first raise:
    // outer once more, added once.
    event.Raise();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"outer", "outer", "added"}));
}

TEST(EventTest, MemberHandlersAreUnsubscribedByListenerAndMethod) {
    Event<int> event;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    event.Subscribe(&a, &Listener::HandleRaised);
    event.Subscribe(&b, &Listener::HandleRaised);
    event.Unsubscribe(&a, &Listener::HandleRaised);
    event.Raise(7);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"b7"}));
}

class Subscriber : public Component {
public:
    Journal* journal = nullptr;
    void HandleRaised() { journal->Add("called"); }
};

TEST_F(EngineTest, ASubscriptionBoundToAComponentEndsWithIt) {
    Event<> event;
    Journal journal;
    auto& member = scene_.CreateObject("member").AddComponent<Subscriber>();
    auto& bound = scene_.CreateObject("bound").AddComponent<Subscriber>();
    member.journal = bound.journal = &journal;
    event.Subscribe(&member, &Subscriber::HandleRaised);
    event.Subscribe(bound, [&journal] { journal.Add("lambda"); });

    // Destroy takes effect at the end of the frame, so one frame must pass before the raise shows
    // that both subscriptions are gone.
    Destroy(member.GetGameObject());
    Destroy(bound.GetGameObject());
    Frames(1);
    event.Raise();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace engine::testing
