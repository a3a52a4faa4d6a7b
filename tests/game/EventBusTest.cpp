// The event bus: delivery order, what a delivery does when listeners come and go during it,
// instant notification, duplicates, independent channels, listeners of destroyed objects, and
// channels that belong to one World.
#include "CaseName.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Services::Events;
using Core::TutorialType;

// Listeners that write their name into one shared call log.
struct Recorder {
    std::string name;
    // Points at the fixture's log and is not owned. Recorders made by one fixture append to the
    // same vector, so its contents show the call order across listeners.
    std::vector<std::string>* calls;
    void OnStartGameHandler(const StartGameEvent&) { calls->push_back(name); }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { _world.GetLogger().SetEcho(false); }

    // The bus is given the recorder's address, so the returned value has to be stored in a named
    // variable before Add, and that variable must stay put for as long as raises can reach it.
    Recorder Make(const std::string& name) { return Recorder{name, &_calls}; }
    static void Raise() { EventBus<StartGameEvent>::RaiseRegistrationInfo(StartGameEvent{}); }
    static void Add(Recorder& r, bool instantNotify = false) {
        EventBus<StartGameEvent>::AddListener(&r, &Recorder::OnStartGameHandler, instantNotify);
    }
    static void Remove(Recorder& r) { EventBus<StartGameEvent>::RemoveListener(&r, &Recorder::OnStartGameHandler); }

    // The static EventBus calls act on the channels of the current World, which is this one. The
    // test framework builds a new fixture for each test, so no listener or last record carries
    // over from one test to the next.
    Engine::World _world;
    std::vector<std::string> _calls;
};

using Calls = std::vector<std::string>;

TEST_F(EventBusTest, DeliversInOrderOfAddingAndDuplicatesAreCalledTwice) {
    Recorder a = Make("a"), b = Make("b");
    Add(a);
    Add(b);
    Add(a);
    Raise();
    EXPECT_EQ(_calls, (Calls{"a", "b", "a"}));

    _calls.clear();
    Remove(a);  // only the first equal entry goes
    Raise();
    // The entries a, b, a lose their first a and become b, a. Had the removal taken the last equal
    // entry or both, the log would read a, b or just b.
    EXPECT_EQ(_calls, (Calls{"b", "a"}));
}

TEST_F(EventBusTest, ListenersAreEqualByOwnerAndHandler) {
    Recorder a = Make("a"), b = Make("b");
    Add(a);
    Add(b);
    Remove(b);
    Remove(b);  // no longer registered: nothing happens
    Raise();
    EXPECT_EQ(_calls, (Calls{"a"}));
    // The count shows that the second removal of b did not take a's entry in its place.
    EXPECT_EQ(EventBus<StartGameEvent>::ListenerCount(), 1u);
}

// A listener that takes itself off the channel while it is being called.
struct SelfRemover {
    std::vector<std::string>* calls;
    void OnStartGameHandler(const StartGameEvent&) {
        calls->push_back("self");
        // This shortens the listener list while the delivery is still walking through it.
        EventBus<StartGameEvent>::RemoveListener(this, &SelfRemover::OnStartGameHandler);
    }
};

// Worked through by position: the list is before, self, next, last. When self at position 1
// leaves, next moves into position 1, but the delivery goes on to position 2, which is now last.
// The second raise starts from an unchanging list of three and reaches next again.
TEST_F(EventBusTest, RemovalDuringDeliverySkipsTheNextListenerForThatDeliveryOnly) {
    Recorder before = Make("before"), next = Make("next"), last = Make("last");
    SelfRemover self{&_calls};
    Add(before);
    EventBus<StartGameEvent>::AddListener(&self, &SelfRemover::OnStartGameHandler);
    Add(next);
    Add(last);

    Raise();
    EXPECT_EQ(_calls, (Calls{"before", "self", "last"}));

    _calls.clear();
    Raise();
    EXPECT_EQ(_calls, (Calls{"before", "next", "last"}));
}

// A listener that subscribes another one the first time it hears a record.
struct Subscriber {
    Recorder* toAdd;
    std::vector<std::string>* calls;
    void OnStartGameHandler(const StartGameEvent&) {
        calls->push_back("subscriber");
        if (toAdd) EventBus<StartGameEvent>::AddListener(toAdd, &Recorder::OnStartGameHandler);
        // Clearing the pointer makes the subscription happen once. Otherwise every further raise
        // would add a duplicate entry for the same recorder.
        toAdd = nullptr;
    }
};

TEST_F(EventBusTest, ListenerAddedDuringDeliveryIsCalledInThatDelivery) {
    Recorder late = Make("late");
    Subscriber subscriber{&late, &_calls};
    EventBus<StartGameEvent>::AddListener(&subscriber, &Subscriber::OnStartGameHandler);
    Raise();
    // The list grows from one entry to two during the raise, and the delivery goes on to the new
    // end instead of stopping at the length it started with.
    EXPECT_EQ(_calls, (Calls{"subscriber", "late"}));
}

struct InstantNotifyCase {
    bool raisedBefore;
    bool instantNotify;
    // Calls expected right after Add, before the test raises again.
    int callsAtAdd;
};

class EventBusInstantNotifyTest : public EventBusTest, public ::testing::WithParamInterface<InstantNotifyCase> {};

TEST_P(EventBusInstantNotifyTest, CallsAtOnceOnlyWhenAskedAndARecordExists) {
    const InstantNotifyCase c = GetParam();
    // Nobody is listening at this point, yet the channel still keeps the record for a later
    // instant notification.
    if (c.raisedBefore) Raise();
    Recorder a = Make("a");
    Add(a, c.instantNotify);
    EXPECT_EQ(static_cast<int>(_calls.size()), c.callsAtAdd);

    Raise();  // afterwards it hears every raise
    EXPECT_EQ(static_cast<int>(_calls.size()), c.callsAtAdd + 1);
}

// Only the case with both flags set expects a call at once; with either one false, adding the
// listener stays silent.
INSTANTIATE_TEST_SUITE_P(Cases, EventBusInstantNotifyTest,
                         ::testing::Values(InstantNotifyCase{true, true, 1}, InstantNotifyCase{true, false, 0},
                                           InstantNotifyCase{false, true, 0}),
                         [](const auto& info) {
                             return Testing::CaseName("RaisedBefore", info.param.raisedBefore, "Instant",
                                                      info.param.instantNotify);
                         });

// Records every record of the channels it listens to.
struct ChannelProbe {
    int completed = 0;
    int lost = 0;
    std::vector<TutorialType> stages;
    std::string sceneName;
    void OnGameCompletedHandler(const GameCompletedEvent&) { ++completed; }
    void OnGameLoseHandler(const GameLoseEvent&) { ++lost; }
    void OnChangeTutorialStageHandler(const ChangeTutorialStageEvent& e) { stages.push_back(e.TutorType); }
    void OnGameInitCompleteHandler(const GameInitCompleteEvent& e) { sceneName = e.SceneName; }
};

TEST_F(EventBusTest, ChannelsOfDifferentRecordsAreIndependent) {
    ChannelProbe probe;
    // Raised before anyone listens. The lose handler is added without instant notification and so
    // misses this record, which is why lost ends at 1 and not 2. The completed handler does ask
    // for it, but a record on another channel does not count.
    EventBus<GameLoseEvent>::RaiseRegistrationInfo(GameLoseEvent{});
    EventBus<GameCompletedEvent>::AddListener(&probe, &ChannelProbe::OnGameCompletedHandler, true);
    EventBus<GameLoseEvent>::AddListener(&probe, &ChannelProbe::OnGameLoseHandler);
    EventBus<ChangeTutorialStageEvent>::AddListener(&probe, &ChannelProbe::OnChangeTutorialStageHandler);

    EventBus<GameLoseEvent>::RaiseRegistrationInfo(GameLoseEvent{});
    EventBus<ChangeTutorialStageEvent>::RaiseRegistrationInfo({TutorialType::GROUP_ATTACK});
    EventBus<ChangeTutorialStageEvent>::RaiseRegistrationInfo({TutorialType::NONE});

    EXPECT_EQ(probe.completed, 0);
    EXPECT_EQ(probe.lost, 1);
    EXPECT_EQ(probe.stages, (std::vector{TutorialType::GROUP_ATTACK, TutorialType::NONE}));
}

TEST_F(EventBusTest, InstantNotifyHandsOverTheLastRecordWithItsFields) {
    EventBus<GameInitCompleteEvent>::RaiseRegistrationInfo({"Level_1"});
    EventBus<GameInitCompleteEvent>::RaiseRegistrationInfo({"Level_2"});
    ChannelProbe probe;
    EventBus<GameInitCompleteEvent>::AddListener(&probe, &ChannelProbe::OnGameInitCompleteHandler, true);
    EXPECT_EQ(probe.sceneName, "Level_2");
}

struct Thrower {
    void OnStartGameHandler(const StartGameEvent&) { throw std::runtime_error("listener failed"); }
};

TEST_F(EventBusTest, FailingListenerStopsTheDeliveryAndReachesTheRaiser) {
    Recorder before = Make("before"), after = Make("after");
    Thrower thrower;
    Add(before);
    EventBus<StartGameEvent>::AddListener(&thrower, &Thrower::OnStartGameHandler);
    Add(after);
    // The exception passes through the raise to its caller. The entry already logged by before
    // stays, and after is never reached.
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(_calls, (Calls{"before"}));
}

// A scene component that listens to the bus, as the game's screens and controllers do.
class ListeningComponent : public Engine::Component {
public:
    explicit ListeningComponent(int* calls) : _calls(calls) {}
    void OnStartGameHandler(const StartGameEvent&) { ++*_calls; }

private:
    // The counter belongs to the test, so it can still be read once the component is gone.
    int* _calls;
};

TEST_F(EventBusTest, ListenerOfADestroyedSceneObjectIsNoLongerCalled) {
    int calls = 0;
    Engine::GameObject& object = _world.CreateObject("listener");
    auto& component = object.AddComponent<ListeningComponent>(&calls);
    EventBus<StartGameEvent>::AddListener(&component, &ListeningComponent::OnStartGameHandler);
    Raise();
    // No RemoveListener is called here: destroying the object has to be enough. The world is
    // stepped one frame before the next raise so that the destruction has taken effect.
    Engine::Destroy(object);
    _world.Step(1.0f / 60.0f);

    Raise();  // the forgotten listener must not reach freed memory
    EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, EachWorldHasItsOwnChannelsAndObserver) {
    Recorder a = Make("a");
    Add(a);
    Raise();
    int observed = 0;
    // Set while the fixture's world is current, so the observer belongs to that world and does not
    // see raises made in the second one.
    EventBusObserver::Set([&observed](const std::type_info&, const void*) { ++observed; });
    {
        Engine::World second;  // current on this thread while it lives
        Recorder b = Make("b");
        Add(b, true);  // no last record here to notify with
        // Only b is counted, since a is registered in the fixture's world.
        EXPECT_EQ(EventBus<StartGameEvent>::ListenerCount(), 1u);
        Raise();
        EXPECT_EQ(observed, 0);
        Remove(b);
    }
    // With the second world gone, the fixture's world is current again, its listener and observer
    // intact. This raise adds the final a and the single observed record.
    Raise();
    EXPECT_EQ(_calls, (Calls{"a", "b", "a"}));
    EXPECT_EQ(observed, 1);
}

}  // namespace
