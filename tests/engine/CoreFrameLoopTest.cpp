// The World's frame loop: the order of the steps inside one frame, the fixed physics steps, and
// hooks that create or destroy things while the World walks its components.
#include "CaseName.h"
#include "CoreTestSupport.h"

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using EngineTests::HookRecorder;
using EngineTests::Journal;

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

class JournalRenderer : public FrameRenderer {
public:
    explicit JournalRenderer(Journal& journal) : _journal(journal) {}
    void DrawFrame(World&) override { _journal.push_back("draw"); }

private:
    Journal& _journal;
};

Task NoteAfterNextFrame(Journal& journal) {
    co_await NextFrame();
    journal.push_back("task");
}

TEST(CoreFrameLoop, OneFrameRunsItsStepsInOrder) {
    Journal journal;
    World world;
    JournalRenderer renderer(journal);
    world.SetRenderer(&renderer);
    world.Scenes().Register("Next", [&](Scene&) { journal.push_back("scene"); });

    GameObject& object = world.CreateObject("recorder");
    auto& recorder = object.AddComponent<HookRecorder>(journal, "");
    object.MarkSurvivesSceneLoad();
    GameObject& doomed = world.CreateObject("doomed");
    doomed.AddComponent<HookRecorder>(journal, "doomed");
    EXPECT_EQ(journal, (Journal{"create", "enable", "doomed:create", "doomed:enable"}));
    world.Step(1.0f / 50.0f);
    EXPECT_EQ(journal[4], "first") << "physics waits for a component's first frame";

    journal.clear();
    Async::Start(NoteAfterNextFrame(journal), recorder);
    Destroy(doomed);
    world.Scenes().LoadScene("Next");
    world.Step(1.0f / 50.0f);  // exactly one physics step
    EXPECT_EQ(journal, (Journal{"physics", "doomed:physics", "frame", "doomed:frame", "task", "late", "doomed:late",
                                "doomed:disable", "doomed:destroy", "scene", "draw"}));
}

// A component that adds another component (and a new object) from its frame hook.
class Spawner : public Component {
public:
    explicit Spawner(Journal& journal) : _journal(journal) {}
    void OnFrame() override {
        if (_spawned) return;
        _spawned = true;
        GetGameObject().AddComponent<HookRecorder>(_journal, "added");
        GameObject::Create("spawned").AddComponent<HookRecorder>(_journal, "spawned");
    }

private:
    Journal& _journal;
    bool _spawned = false;
};

TEST(CoreFrameLoop, ComponentsAddedDuringAFrameStartOnTheNextFrame) {
    Journal journal;
    World world;
    world.GetClock().fixedDelta = 1000.0f;  // no physics steps in this test
    world.CreateObject("spawner").AddComponent<Spawner>(journal);

    world.Step(kFrameTime);
    EXPECT_EQ(journal, (Journal{"added:create", "added:enable", "spawned:create", "spawned:enable"}));

    journal.clear();
    world.Step(kFrameTime);
    EXPECT_EQ(journal,
              (Journal{"added:first", "spawned:first", "added:frame", "spawned:frame", "added:late", "spawned:late"}));
}

// Destroys its victims and itself, and creates objects, from every hook it gets.
class Havoc : public Component {
public:
    std::vector<Ref<GameObject>> victims;
    int frames = 0;
    void OnFrame() override { Wreck(); }
    void OnLateFrame() override { Wreck(); }
    void OnDestroy() override { GameObject::Create("debris").AddComponent<Havoc>(); }

private:
    void Wreck() {
        ++frames;
        for (auto& victim : victims)
            if (victim) Destroy(*victim);
        if (frames > 3) Destroy(GetGameObject());
    }
};

TEST(CoreFrameLoop, HooksMayDestroyAndCreateWhileTheWorldWalksComponents) {
    World world;
    Havoc* first = &world.CreateObject("havoc").AddComponent<Havoc>();
    for (int i = 0; i < 5; ++i) {
        GameObject& victim = world.CreateObject("victim");
        victim.AddComponent<Havoc>();
        first->victims.emplace_back(victim);
    }
    std::vector<Ref<GameObject>> victims = first->victims;
    Ref<Havoc> firstRef(first);
    world.RunFor(0.5f);
    EXPECT_FALSE(firstRef);
    for (auto& victim : victims) EXPECT_FALSE(victim);
    // The debris objects keep destroying themselves and leaving new debris; nothing leaks.
    EXPECT_LE(world.Scenes().ActiveScene()->Roots().size(), 7u);
}

// From its frame hook, switches other objects on or off.
class Switcher : public Component {
public:
    std::vector<std::pair<Ref<GameObject>, bool>> switches;
    void OnFrame() override {
        for (auto& [object, active] : switches) object->SetActive(active);
        switches.clear();
    }
};

// Its frame hook is a private override, which the World cannot see from outside the class.
class PrivateFrame : public Component {
public:
    int frames = 0;

private:
    void OnFrame() override { ++frames; }
};

// A walk reaches the components that are active when it gets to them: a started component switched
// on ahead of the walker runs in the same walk, one switched off before its turn does not, and one
// switched off and on again behind the walker is not reached twice.
TEST(CoreFrameLoop, ObjectsSwitchedOnOrOffDuringAWalkAreSeenWhenTheWalkReachesThem) {
    Journal journal;
    World world;
    world.GetClock().fixedDelta = 1000.0f;  // no physics steps in this test
    GameObject& before = world.CreateObject("before");
    before.AddComponent<HookRecorder>(journal, "before");
    auto& switcher = world.CreateObject("switcher").AddComponent<Switcher>();
    GameObject& woken = world.CreateObject("woken");
    woken.AddComponent<HookRecorder>(journal, "woken");
    GameObject& stopped = world.CreateObject("stopped");
    stopped.AddComponent<HookRecorder>(journal, "stopped");
    world.Step(kFrameTime);
    woken.SetActive(false);

    journal.clear();
    switcher.switches = {{Ref<GameObject>(woken), true},
                         {Ref<GameObject>(stopped), false},
                         {Ref<GameObject>(before), false},
                         {Ref<GameObject>(before), true}};
    world.Step(kFrameTime);
    EXPECT_EQ(journal, (Journal{"before:frame", "woken:enable", "stopped:disable", "before:disable", "before:enable",
                                "woken:frame", "before:late", "woken:late"}));
}

// Pooled objects leave the walks and come back to their old place many times a frame; a walk
// running meanwhile still reaches each enabled component once, also when so many left that the
// list is tidied under the walk.
TEST(CoreFrameLoop, ManyObjectsSwitchedOffAndOnDuringAWalkAreEachReachedOnce) {
    struct Counter : Component {
        int frames = 0;
        void OnFrame() override { ++frames; }
    };
    struct Flipper : Component {
        std::vector<GameObject*> all;
        void OnFrame() override {
            for (GameObject* o : all) o->SetActive(false);
            for (size_t i = 0; i < all.size(); i += 2) all[i]->SetActive(true);
        }
    };
    constexpr int kObjects = 300;
    constexpr int kFlipperAfter = 150;
    World world;
    world.GetClock().fixedDelta = 1000.0f;  // no physics steps in this test
    std::vector<GameObject*> objects;
    std::vector<Counter*> counters;
    Flipper* flipper = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        if (i == kFlipperAfter) flipper = &world.CreateObject("flipper").AddComponent<Flipper>();
        objects.push_back(&world.CreateObject("counted"));
        counters.push_back(&objects.back()->AddComponent<Counter>());
    }
    flipper->all = objects;
    world.Step(kFrameTime);
    world.Step(kFrameTime);
    for (int i = 0; i < kObjects; ++i) {
        // Before the flipper every object had its first frame; after it, only the ones turned back on.
        const int expected = i % 2 == 0 ? 2 : (i < kFlipperAfter ? 1 : 0);
        EXPECT_EQ(counters[static_cast<size_t>(i)]->frames, expected) << "object " << i;
    }
}

TEST(CoreFrameLoop, APrivateFrameHookStillRuns) {
    World world;
    auto& component = world.CreateObject("private").AddComponent<PrivateFrame>();
    world.RunFor(3 * kFrameTime, kFrameTime);
    EXPECT_EQ(component.frames, 3);
}

struct PhysicsCase {
    float frameTime;
    int frames;
    int expectedSteps;
};

class CoreFixedSteps : public testing::TestWithParam<PhysicsCase> {};

class StepCounter : public Component {
public:
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

TEST_P(CoreFixedSteps, AccumulateTheGameClockIntoFixedSteps) {
    const PhysicsCase& c = GetParam();
    World world;
    auto& counter = world.CreateObject("counter").AddComponent<StepCounter>();
    world.Step(0.0f);  // first frame: the counter starts
    for (int i = 0; i < c.frames; ++i) world.Step(c.frameTime);
    EXPECT_EQ(counter.steps, c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, CoreFixedSteps,
                         testing::Values(PhysicsCase{1.0f / 60.0f, 60, 50},  // slower than the frames
                                         PhysicsCase{1.0f / 50.0f, 10, 10},  // one per frame
                                         PhysicsCase{0.1f, 3, 15},           // several per frame
                                         PhysicsCase{0.0f, 5, 0}),
                         [](const auto& info) {
                             return Testing::CaseName("Frame", info.param.frameTime, "Times", info.param.frames);
                         });

TEST(CoreFrameLoop, PauseStopsTheGameClockAndPhysicsButNotTheApplicationClock) {
    World world;
    auto& counter = world.CreateObject("counter").AddComponent<StepCounter>();
    world.Step(0.0f);
    Time::SetPaused(true);
    world.RunFor(1.0f, 0.1f);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_FLOAT_EQ(Time::Now(), 0.0f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.0f);
    EXPECT_NEAR(Time::Unscaled(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledDelta(), 0.1f, 1e-6f);
    EXPECT_EQ(Time::FrameCount(), 11);

    Time::SetPaused(false);
    world.Step(0.1f);
    EXPECT_NEAR(Time::Now(), 0.1f, 1e-6f);
    EXPECT_EQ(counter.steps, 5);
}

TEST(CoreFrameLoop, RunForRefusesAFrameTimeOfZero) {
    World world;
    EXPECT_THROW(world.RunFor(1.0f, 0.0f), std::invalid_argument);
}

// Throws from its first frame hook, once.
class FaultyStarter : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
    void OnFirstFrame() override {
        HookRecorder::OnFirstFrame();
        if (!_thrown) {
            _thrown = true;
            throw std::runtime_error("bad start");
        }
    }

private:
    bool _thrown = false;
};

TEST(CoreFrameLoop, AnExceptionFromAHookLeavesTheWorldSteppable) {
    Journal journal;
    World world;
    world.GetClock().fixedDelta = 1000.0f;
    world.CreateObject("faulty").AddComponent<FaultyStarter>(journal, "faulty");
    world.CreateObject("next").AddComponent<HookRecorder>(journal, "next");
    journal.clear();
    EXPECT_THROW(world.Step(kFrameTime), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"faulty:first"}));
    journal.clear();
    world.Step(kFrameTime);
    EXPECT_EQ(journal, (Journal{"next:first", "faulty:frame", "next:frame", "faulty:late", "next:late"}));
}

TEST(CoreHeadless, RunsFixedFramesOrUntilAConditionHolds) {
    World world;
    HeadlessRunner runner(world);
    runner.RunFrames(30);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_NEAR(Time::Now(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::Unscaled(), 0.5f, 1e-5f);

    EXPECT_TRUE(runner.RunUntil([] { return Time::Now() >= 1.0f - 1e-5f; }, 100));
    EXPECT_EQ(runner.FramesRun(), 60);
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 5));
    EXPECT_EQ(runner.FramesRun(), 65);
    EXPECT_THROW(HeadlessRunner(world, 0.0f), std::invalid_argument);
}

TEST(CoreWorldStack, TheNewestLiveWorldIsCurrent) {
    EXPECT_FALSE(World::HasCurrent());
    EXPECT_THROW(World::Current(), std::logic_error);
    auto outer = std::make_unique<World>();
    {
        auto middle = std::make_unique<World>();
        World inner;
        EXPECT_EQ(&World::Current(), &inner);
        middle.reset();  // out of order: the stack skips it
        EXPECT_EQ(&World::Current(), &inner);
    }
    EXPECT_EQ(&World::Current(), outer.get());
    outer.reset();
    EXPECT_FALSE(World::HasCurrent());
}

TEST(CoreWorldStack, ObjectsBelongToTheWorldThatMadeThem) {
    World outer;
    GameObject* made = nullptr;
    {
        World inner;
        made = &outer.CreateObject("outer's");
        made->AddComponent<StepCounter>();
    }
    EXPECT_EQ(&made->GetWorld(), &outer);
    outer.RunFor(0.1f);
    EXPECT_EQ(made->GetComponent<StepCounter>()->steps, 5);
}

}  // namespace
