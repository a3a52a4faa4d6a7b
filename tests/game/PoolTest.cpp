// The object pool: growth by a batch when empty, copies kept once made, the order copies are
// handed out in, activation and parenting, and the logged misuse.
#include "CaseName.h"
#include "Services/Pooling/Pool.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Services::Pooling::Pool;

// Drives a pool of prefab copies through takes and returns, and checks its counters, the world's
// object tree and the captured log after each stage. The fixture supplies one world, one container
// object and one prefab. Each test builds its own pool on them, takes copies through the helper or
// directly, and hands them back. Most expectations are counts worked out from the batch size. The
// long random test instead keeps a parallel list and compares it with the pool at each step.
class PooledThing : public Engine::Component {};
class OtherThing : public Engine::Component {};

// The log helpers compare whole lines, so this text must match the pool's message character for
// character.
constexpr const char* POOL_EMPTY = "pool empty => create new instance!!!";

class PoolTest : public ::testing::Test {
protected:
    // Capture starts before a test builds its pool, so lines logged during construction are caught
    // too. The prefab's position of (1, 2, 3) lets a test see that a copy keeps what the prefab
    // set.
    void SetUp() override {
        _world.GetLogger().SetEcho(false);
        _world.GetLogger().StartCapture();
        _thingPrefab = Engine::Prefab{"Thing", [](Engine::GameObject& root) {
                                          root.GetTransform().SetLocalPosition({1, 2, 3});
                                          root.AddComponent<PooledThing>();
                                      }};
    }

    Pool<PooledThing> MakePool(int startSize) {
        return Pool<PooledThing>(_thingPrefab, _container.GetTransform(), startSize);
    }

    // Pointers come back in the order the pool handed them out, and the copies stay in use even
    // when the caller drops the result.
    std::vector<PooledThing*> Take(Pool<PooledThing>& pool, int count) {
        std::vector<PooledThing*> taken;
        for (int i = 0; i < count; ++i) taken.push_back(pool.GetElement());
        return taken;
    }

    // Counts lines of any level whose whole text matches, so a test can tell one message from a
    // repeated one.
    int CountLines(const std::string& text) {
        const auto& lines = _world.GetLogger().Captured();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const Engine::LogLine& l) { return l.text == text; }));
    }

    bool HasLine(Engine::LogLevel level, const std::string& text) {
        const auto& lines = _world.GetLogger().Captured();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Engine::LogLine& l) { return l.level == level && l.text == text; });
    }

    // The world must stay declared before the container reference, whose initialiser creates an
    // object in it.
    Engine::World _world;
    Engine::GameObject& _container = _world.CreateObject("container");
    Engine::Prefab _thingPrefab;
};

// A start size below one counts as one: 0 and -3 both expect a single copy.
struct StartSizeCase {
    int startSize;
    int expectedSize;
};

class PoolStartSizeTest : public PoolTest, public ::testing::WithParamInterface<StartSizeCase> {};

TEST_P(PoolStartSizeTest, StartsWithItsBatchOfIdleCopiesUnderTheContainer) {
    Pool<PooledThing> pool = MakePool(GetParam().startSize);
    EXPECT_EQ(pool.Size(), GetParam().expectedSize);
    EXPECT_EQ(pool.UsedCount(), 0);
    ASSERT_EQ(static_cast<int>(_container.Children().size()), GetParam().expectedSize);
    for (const auto& copy : _container.Children()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoolStartSizeTest,
                         ::testing::Values(StartSizeCase{5, 5}, StartSizeCase{1, 1}, StartSizeCase{0, 1},
                                           StartSizeCase{-3, 1}),
                         [](const auto& info) { return Testing::CaseName("Start", info.param.startSize); });

TEST_F(PoolTest, EmptyPoolGrowsByOneBatchAndLogsOnce) {
    Pool<PooledThing> pool = MakePool(5);
    Take(pool, 5);
    // Using up the last idle copy is not yet growth. Only a take that finds none idle logs and
    // adds a batch, so the sixth take brings the size to 5 + 5 = 10.
    EXPECT_EQ(CountLines(POOL_EMPTY), 0);
    EXPECT_EQ(pool.Growths(), 0);

    PooledThing* sixth = pool.GetElement();
    ASSERT_NE(sixth, nullptr);
    EXPECT_TRUE(HasLine(Engine::LogLevel::Info, POOL_EMPTY));
    EXPECT_EQ(CountLines(POOL_EMPTY), 1);
    EXPECT_EQ(pool.Growths(), 1);
    EXPECT_EQ(pool.Size(), 10);
    EXPECT_EQ(pool.UsedCount(), 6);
    EXPECT_EQ(pool.MostUsed(), 6);
}

// A start size of 0 gives batches of one: the first take uses the initial copy, and the second and
// third each grow the pool, hence two growths.
TEST_F(PoolTest, PoolOfOneGrowsOneCopyAtATime) {
    Pool<PooledThing> pool = MakePool(0);
    Take(pool, 3);
    EXPECT_EQ(pool.Size(), 3);
    EXPECT_EQ(pool.Growths(), 2);
}

// A battle swings: many units out, then most of them back, then many out again. The copies made
// for the first swing serve the next ones; none is destroyed and none is made again.
TEST_F(PoolTest, CopiesMadeForOneSwingServeTheNextWithoutBeingDestroyedOrMadeAgain) {
    Pool<PooledThing> pool = MakePool(5);
    auto taken = Take(pool, 12);
    // Refs are kept beside the raw pointers because a raw pointer would still be non-null after
    // its copy was destroyed.
    std::vector<Engine::Ref<PooledThing>> copies(taken.begin(), taken.end());
    // Twelve takes from batches of five grow the pool at the sixth and the eleventh, giving 15.
    ASSERT_EQ(pool.Size(), 15);
    for (PooledThing* copy : taken) pool.ReturnToPool(*copy);
    _world.Step(1.0f / 60.0f);
    EXPECT_EQ(pool.Size(), 15);
    EXPECT_EQ(pool.UsedCount(), 0);
    for (size_t i = 0; i < copies.size(); ++i) EXPECT_TRUE(copies[i]) << i;

    Take(pool, 15);
    EXPECT_EQ(pool.Size(), 15);
    EXPECT_EQ(pool.Growths(), 2);
    // The peak was 12 in the first swing and rises to 15 now; returns do not lower it.
    EXPECT_EQ(pool.MostUsed(), 15);
}

TEST_F(PoolTest, HandsOutTheOldestIdleCopyFirst) {
    Pool<PooledThing> pool = MakePool(3);
    auto taken = Take(pool, 3);
    pool.ReturnToPool(*taken[2]);
    pool.ReturnToPool(*taken[0]);
    EXPECT_EQ(pool.GetElement(), taken[0]);  // list order, not return order
    EXPECT_EQ(pool.GetElement(), taken[2]);
}

TEST_F(PoolTest, TakenCopyIsActiveAndReturnedCopyGoesBackUnderTheContainerWhereItIs) {
    Pool<PooledThing> pool = MakePool(1);
    Engine::GameObject& elsewhere = _world.CreateObject("elsewhere");
    // The offset separates world from local position: at world x 4 the copy's local x under this
    // parent is -6, so the last check shows that the world position is what survives the return.
    elsewhere.GetTransform().SetPosition({10, 0, 0});

    Engine::GameObject& copy = pool.GetElement()->GetGameObject();
    EXPECT_TRUE(copy.ActiveSelf());
    copy.SetParent(&elsewhere);
    copy.GetTransform().SetPosition({4, 5, 6});

    pool.ReturnToPool(*copy.GetComponent<PooledThing>());
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.Parent(), &_container);
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(4, 5, 6));
}

TEST_F(PoolTest, ReturningAnIdleCopyAgainMakesNoDuplicate) {
    Pool<PooledThing> pool = MakePool(2);
    PooledThing* copy = pool.GetElement();
    pool.ReturnToPool(*copy);
    // The second return must leave the used count at 0 rather than take it to -1, and it brings no
    // warning because the copy does belong to this pool.
    pool.ReturnToPool(*copy);
    EXPECT_EQ(pool.Size(), 2);
    EXPECT_EQ(pool.UsedCount(), 0);
    EXPECT_FALSE(HasLine(Engine::LogLevel::Warning, "Object is not element of pool."));
}

TEST_F(PoolTest, ObjectOfAnotherPoolIsRefusedWithAWarningAndChangesNeither) {
    Pool<PooledThing> mine = MakePool(2);
    // Both pools share the prefab and the container, so neither component type nor parent can tell
    // their copies apart.
    Pool<PooledThing> theirs = MakePool(2);
    PooledThing* foreign = theirs.GetElement();

    mine.ReturnToPool(*foreign);
    EXPECT_TRUE(HasLine(Engine::LogLevel::Warning, "Object is not element of pool."));
    EXPECT_EQ(mine.UsedCount(), 0);
    EXPECT_EQ(theirs.UsedCount(), 1);
    EXPECT_TRUE(foreign->GetGameObject().ActiveSelf());
}

// Long random runs of takes and returns against a plain model of the rules (copies in creation
// order, the oldest idle one handed out, growth by a batch, no copy ever destroyed), so that the
// pool's own bookkeeping always names the same copy the rules do.
TEST_F(PoolTest, FollowsTheRulesOverLongRunsOfTakesAndReturns) {
    // A fixed seed makes each run repeat the same sequence, so a reported step number can be
    // reproduced.
    std::mt19937 random(11);
    Pool<PooledThing> pool = MakePool(3);
    std::vector<std::pair<PooledThing*, bool>> model;  // copy, used; in creation order
    // Taking the whole first batch reveals its addresses in creation order, and the next line
    // returns them all so the run starts idle.
    for (int i = 0; i < 3; ++i) model.push_back({pool.GetElement(), true});
    for (auto& [copy, used] : model) pool.ReturnToPool(*copy), used = false;
    for (int step = 0; step < 3000; ++step) {
        std::vector<size_t> used;
        for (size_t i = 0; i < model.size(); ++i)
            if (model[i].second) used.push_back(i);
        // With nothing out, a return is impossible, so the step must take. This also keeps the
        // modulo by used.size() below from dividing by zero.
        if (used.empty() || random() % 2 == 0) {
            // The expected copy is looked up before the pool is asked, from the model alone.
            auto idle = std::find_if(model.begin(), model.end(), [](const auto& e) { return !e.second; });
            PooledThing* taken = pool.GetElement();
            if (idle == model.end()) {
                ASSERT_EQ(std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == taken; }),
                          model.end())
                    << "step " << step << ": a grown pool hands out a new copy";
                model.push_back({taken, true});
                // The pool does not show its idle copies, so the other two of a batch of three
                // enter as null placeholders that hold their places in the order.
                for (int i = 1; i < 3; ++i) model.push_back({nullptr, false});  // the rest of the batch
            } else {
                if (!idle->first) idle->first = taken;  // a copy of the last batch, seen for the first time
                ASSERT_EQ(taken, idle->first) << "step " << step;
                idle->second = true;
            }
        } else {
            // A used entry has its address filled in by the take that marked it, so no placeholder
            // is dereferenced here.
            auto& [copy, isUsed] = model[used[random() % used.size()]];
            pool.ReturnToPool(*copy);
            isUsed = false;
        }
        ASSERT_EQ(pool.Size(), static_cast<int>(model.size())) << "step " << step;
        ASSERT_EQ(pool.UsedCount(), std::count_if(model.begin(), model.end(), [](const auto& e) { return e.second; }));
    }
}

TEST_F(PoolTest, MissingTemplateIsLoggedAndLeavesAnUnusablePool) {
    Pool<PooledThing> pool(Engine::Prefab{}, _container.GetTransform(), 3);
    EXPECT_TRUE(HasLine(Engine::LogLevel::Error, "Template is NULL"));
    EXPECT_FALSE(pool.IsUsable());
    // An unusable pool answers a take with null instead of trying to grow.
    EXPECT_EQ(pool.GetElement(), nullptr);
    EXPECT_TRUE(_container.Children().empty());
}

TEST_F(PoolTest, TemplateWithoutTheComponentIsLoggedWithTheTypeName) {
    Engine::Prefab other{"Other", [](Engine::GameObject& root) { root.AddComponent<OtherThing>(); }};
    Pool<PooledThing> pool(other, _container.GetTransform(), 3);
    EXPECT_TRUE(_world.GetLogger().HasLineContaining("Template must contain"));
    EXPECT_TRUE(_world.GetLogger().HasLineContaining("PooledThing component."));
    EXPECT_FALSE(pool.IsUsable());
    EXPECT_EQ(pool.GetElement(), nullptr);
    // The container is checked only after a frame, so the probe copy has until the end of that
    // step to disappear.
    _world.Step(1.0f / 60.0f);
    EXPECT_TRUE(_container.Children().empty());  // the probe copy is not left behind
}

}  // namespace
