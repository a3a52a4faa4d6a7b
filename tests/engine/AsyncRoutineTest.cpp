// Routines: game-clock tasks bound to a component, stopped when its object is deactivated or
// destroyed.
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Its routine has no end of its own, so once started it ticks until something outside stops it.
// The handle is kept for the tests to query or stop.
class Ticker : public Component {
public:
    int ticks = 0;
    RoutineHandle handle;
    void Begin() { handle = StartRoutine(TickForever()); }

private:
    // A member coroutine works through `this`, so resuming it after the component is destroyed
    // would write to freed memory.
    Task TickForever() {
        for (;;) {
            co_await Delay(0.1f);
            ++ticks;
        }
    }
};

struct StopCase {
    const char* name;
    // Receives all three objects so that every case fits one signature; each uses just the one it
    // acts on.
    void (*stop)(GameObject& parent, GameObject& child, Ticker& ticker);
};

class AsyncRoutineStops : public testing::TestWithParam<StopCase> {};

TEST_P(AsyncRoutineStops, ARoutineNeverResumesAfterItsObjectStopsIt) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    auto& ticker = child.AddComponent<Ticker>();
    ticker.Begin();
    world.RunFor(0.35f);
    // Ticks fall at 0.1, 0.2 and 0.3 s. Stopping at 0.35 s, midway to the fourth, keeps the count
    // clear of frame rounding.
    ASSERT_EQ(ticker.ticks, 3);

    // Three of the cases destroy the ticker, after which the plain reference must not be used. The
    // Ref tells whether it is still there.
    Ref<Ticker> ref(ticker);
    GetParam().stop(parent, child, ticker);
    // Long enough for about ten more ticks if the routine were still running.
    world.RunFor(1.0f);
    if (ref) {
        EXPECT_EQ(ref->ticks, 3);
        EXPECT_FALSE(ref->handle.IsRunning());
    }
    // Checked in every case, including those where no ticker is left to ask.
    EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AsyncRoutineStops,
    testing::Values(
        StopCase{"DeactivateObject", [](GameObject&, GameObject& child, Ticker&) { child.SetActive(false); }},
        StopCase{"DeactivateParent", [](GameObject& parent, GameObject&, Ticker&) { parent.SetActive(false); }},
        StopCase{"DestroyObject", [](GameObject&, GameObject& child, Ticker&) { Destroy(child); }},
        StopCase{"DestroyParent", [](GameObject& parent, GameObject&, Ticker&) { Destroy(parent); }},
        StopCase{"DestroyComponent", [](GameObject&, GameObject&, Ticker& t) { Destroy(t); }},
        StopCase{"StopRoutine", [](GameObject&, GameObject&, Ticker& t) { t.StopRoutine(t.handle); }},
        StopCase{"StopAll", [](GameObject&, GameObject&, Ticker& t) { t.StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AsyncRoutine, ReactivatedObjectsRunNewRoutines) {
    World world;
    GameObject& object = world.CreateObject("ticker");
    auto& ticker = object.AddComponent<Ticker>();
    ticker.Begin();
    object.SetActive(false);
    object.SetActive(true);
    ticker.Begin();
    world.RunFor(0.25f);
    // Ticks at 0.1 and 0.2 s. Had the first routine survived the deactivation or come back with
    // the activation, the count would be 4.
    EXPECT_EQ(ticker.ticks, 2) << "only the new routine ticks";
}

// Unlike deactivating the object, disabling the component leaves the routine running: both ticks
// due within 0.25 s arrive.
TEST(AsyncRoutine, DisablingOnlyTheComponentKeepsItsRoutines) {
    World world;
    auto& ticker = world.CreateObject("ticker").AddComponent<Ticker>();
    ticker.Begin();
    ticker.SetEnabled(false);
    world.RunFor(0.25f);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST(AsyncRoutine, AnInactiveObjectCannotStartARoutine) {
    World world;
    world.GetLogger().SetEcho(false);
    world.GetLogger().StartCapture();
    GameObject& object = world.CreateObject("sleeper");
    auto& ticker = object.AddComponent<Ticker>();
    object.SetActive(false);
    ticker.Begin();
    EXPECT_FALSE(ticker.handle.IsRunning());
    EXPECT_TRUE(world.GetLogger().HasLine("Routine not started: object 'sleeper' is inactive"));
    // A refused routine is not kept for later: after activation, half a second passes without a
    // tick.
    object.SetActive(true);
    world.RunFor(0.5f);
    EXPECT_EQ(ticker.ticks, 0);
}

}  // namespace
