// The level's tick dispatcher: which passes reach an entity, id clashes, removal, Clear, failing
// handlers and entities whose scene object is gone.
#include "Gameplay/Level/GameEntity/GameEntityManager.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Gameplay::Level::GameEntity;

// Counts the calls of every pass; implements all three interfaces.
struct AllTicks : ITick, IFixedTick, ITickLate {
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    void OnUpdate() override { ++updates; }
    void OnFixedUpdate() override { ++fixedUpdates; }
    void OnLateUpdate() override { ++lateUpdates; }
};

// Leaves out the fixed pass, so a test can tell apart the registries an entity joins.
struct FrameAndLate : ITick, ITickLate {
    int updates = 0, lateUpdates = 0;
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lateUpdates; }
};

// Has no tick interface. The virtual destructor makes the type polymorphic, which a dynamic_cast
// to an interface requires.
struct NoTicks {
    virtual ~NoTicks() = default;
};

class TickDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { _manager.Clear(); }  // the registries are static: start empty
    // The entities are locals of the test bodies and are gone by now, so the static registries
    // must not keep them for the next test.
    void TearDown() override { _manager.Clear(); }

    // Runs each pass once, so an entity in all three registries gains three calls.
    void RunAllPasses() {
        _manager.OnUpdate();
        _manager.OnFixedUpdate();
        _manager.OnLateUpdate();
    }

    Engine::World _world;
    GameEntityManager _manager;
};

TEST_F(TickDispatchTest, EntityIsCalledByThePassesOfItsInterfacesUntilRemoved) {
    FrameAndLate entity;
    GameEntityManager::AddEntity(entity, 3);
    RunAllPasses();
    EXPECT_EQ(entity.updates, 1);
    EXPECT_EQ(entity.lateUpdates, 1);

    GameEntityManager::RemoveEntity(3);
    RunAllPasses();
    EXPECT_EQ(entity.updates, 1);
    EXPECT_EQ(entity.lateUpdates, 1);
}

// The second AddEntity under a taken id neither replaces the first entity nor throws, and it is
// not remembered: b has to be added again once id 7 is free.
TEST_F(TickDispatchTest, TakenIdKeepsTheFirstEntityUntilItIsRemoved) {
    AllTicks a, b;
    GameEntityManager::AddEntity(a, 7);
    GameEntityManager::AddEntity(b, 7);
    RunAllPasses();
    EXPECT_EQ(a.updates + a.fixedUpdates + a.lateUpdates, 3);
    EXPECT_EQ(b.updates + b.fixedUpdates + b.lateUpdates, 0);

    GameEntityManager::RemoveEntity(7);
    GameEntityManager::AddEntity(b, 7);
    RunAllPasses();
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates + b.fixedUpdates + b.lateUpdates, 3);
}

// The clash is settled for each registry by itself. Id 1 is held by the first entity in the frame
// and late registries, so the second gets in only where that one has no interface.
TEST_F(TickDispatchTest, IdTakenInOneRegistryStillRegistersTheOthers) {
    FrameAndLate first;
    AllTicks second;
    GameEntityManager::AddEntity(first, 1);
    GameEntityManager::AddEntity(second, 1);  // only the physics-step registry is free for id 1
    RunAllPasses();
    EXPECT_EQ(second.updates, 0);
    EXPECT_EQ(second.fixedUpdates, 1);
    EXPECT_EQ(second.lateUpdates, 0);
}

// The entity without tick interfaces checks that adding one is accepted and does no harm to the
// passes. Clearing also frees the ids, so a can return under id 1.
TEST_F(TickDispatchTest, ClearStopsEveryPassUntilEntitiesRegisterAgain) {
    AllTicks a;
    NoTicks none;
    GameEntityManager::AddEntity(a, 1);
    GameEntityManager::AddEntity(none, 2);
    _manager.Clear();
    RunAllPasses();
    EXPECT_EQ(a.updates + a.fixedUpdates + a.lateUpdates, 0);

    GameEntityManager::AddEntity(a, 1);
    RunAllPasses();
    EXPECT_EQ(a.updates + a.fixedUpdates + a.lateUpdates, 3);
}

// Writes its name into a shared log; throws when asked to.
struct NamedTick : ITick {
    std::string name;
    // Not owned; the log must outlive the entity.
    std::vector<std::string>* calls;
    bool fail = false;
    NamedTick(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
    void OnUpdate() override {
        // Logged before the throw, so a failing handler still shows up in the log.
        calls->push_back(name);
        if (fail) throw std::runtime_error("tick failed");
    }
};

TEST_F(TickDispatchTest, FailingHandlerEndsThePassAndTheNextPassStartsOver) {
    std::vector<std::string> calls;
    NamedTick a("a", &calls), b("b", &calls), c("c", &calls);
    b.fail = true;
    GameEntityManager::AddEntity(a, 1);
    GameEntityManager::AddEntity(b, 2);
    GameEntityManager::AddEntity(c, 3);
    // The exception reaches the caller of the pass, and c, which comes after b, is not called.
    EXPECT_THROW(_manager.OnUpdate(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    b.fail = false;
    calls.clear();
    // The new pass begins at a again rather than resuming at c, and the failure has not removed b.
    _manager.OnUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

// Takes itself out of the registries from inside its own pass.
struct SelfRemovingTick : ITick {
    int updates = 0;
    void OnUpdate() override {
        ++updates;
        GameEntityManager::RemoveEntity(1);
    }
};

TEST_F(TickDispatchTest, RemovingFromInsideAPassIsSafe) {
    SelfRemovingTick self;
    AllTicks other;
    GameEntityManager::AddEntity(self, 1);
    GameEntityManager::AddEntity(other, 2);
    _manager.OnUpdate();
    _manager.OnUpdate();
    EXPECT_EQ(self.updates, 1);
    // At least one call is asked, not two: whether the other entity is still reached in the pass
    // where the first removes itself is left open, but the second pass must reach it.
    EXPECT_GE(other.updates, 1);
}

// A scene component ticked by the level, registered under its object's instance id.
class TickedComponent : public Engine::Component, public ITickLate {
public:
    // The counter belongs to the test, so it can still be read after the component has been
    // destroyed.
    explicit TickedComponent(int* calls) : _calls(calls) {}
    void OnLateUpdate() override { ++*_calls; }

private:
    int* _calls;
};

TEST_F(TickDispatchTest, EntityOfADestroyedSceneObjectIsSkipped) {
    int calls = 0;
    Engine::GameObject& object = _world.CreateObject("ticked");
    auto& component = object.AddComponent<TickedComponent>(&calls);
    // RemoveEntity is deliberately not called later, so the manager has to notice by itself that
    // the object behind this id is gone.
    GameEntityManager::AddEntity(component, object.GetInstanceID());
    _manager.OnLateUpdate();
    Engine::Destroy(object);
    // The step lets the world carry out the requested destruction before the next late pass.
    _world.Step(1.0f / 60.0f);

    _manager.OnLateUpdate();  // must not reach freed memory
    EXPECT_EQ(calls, 1);
}

}  // namespace
