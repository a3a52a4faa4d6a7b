// Callback lists: removal by owner and handler, changes made while raising, and handlers of
// destroyed scene objects being skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Exercises Signal with component methods and with plain lambdas as handlers. An entry is
// identified by its owner's address together with the handler or a number, and removal has to
// match both. The tests subscribe, change the list from outside or from within a running handler,
// raise the signal, and then compare what was recorded. Component listeners need a World that owns
// them, and their destruction takes a step of that World to complete.
class Listener : public Component {
public:
    std::vector<int> heard;
    void OnValue(int v) { heard.push_back(v); }
    void OnOther(int v) { heard.push_back(-v); }
};

TEST(CoreSignal, HandlersAreRemovedByTheSameOwnerAndHandler) {
    World world;
    auto& a = world.CreateObject("a").AddComponent<Listener>();
    auto& b = world.CreateObject("b").AddComponent<Listener>();
    Signal<int> changed;
    changed.Invoke(0);  // nobody subscribed: nothing happens
    changed.Add(&a, &Listener::OnValue);
    changed.Add(&a, &Listener::OnOther);
    changed.Add(&b, &Listener::OnValue);
    changed.Remove(&a, &Listener::OnValue);
    changed.Remove(&b, &Listener::OnOther);  // not subscribed: no effect
    // Only OnOther of a and OnValue of b are left, so the value 3 is heard as -3 by a and as 3 by
    // b.
    changed.Invoke(3);
    EXPECT_EQ(a.heard, (std::vector<int>{-3}));
    EXPECT_EQ(b.heard, (std::vector<int>{3}));
    changed.RemoveAllOf(&a);
    EXPECT_EQ(changed.Count(), 1u);
}

TEST(CoreSignal, HandlersMayChangeTheListWhileItIsRaised) {
    World world;
    Signal<> raised;
    std::vector<std::string> calls;
    // Owners need not be components; here just the addresses of these two integers matter.
    int owner = 0, other = 0;
    raised.Add(&owner, [&] {
        calls.push_back("first");
        raised.Remove(&owner);  // removes itself
        raised.Add(&other, [&] { calls.push_back("added"); });
    });
    // The trailing 1 tells this handler from the other one of the same owner, so Remove(&owner)
    // without a number leaves it subscribed.
    raised.Add(
        &owner, [&] { calls.push_back("second"); }, 1);
    raised.Invoke();
    // A handler added during a raise is still called in that same raise, after those already
    // listed.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
    calls.clear();
    raised.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST(CoreSignal, HandlersOfDestroyedObjectsAreSkipped) {
    World world;
    GameObject& object = world.CreateObject("listener");
    auto& listener = object.AddComponent<Listener>();
    Signal<int> changed;
    changed.Add(&listener, &Listener::OnValue);
    Destroy(object);
    world.Step(1.0f / 60.0f);
    changed.Invoke(1);  // would touch freed memory if it were called
    // Being skipped does not take the entry off the list, so the signal still reports a
    // subscriber.
    EXPECT_TRUE(changed.HasSubscribers());
}

}  // namespace
