// The scheduler's recycling pool: blocks come back per size class up to the cap, and blocks that
// outlive their pool (or their World) are still released safely.
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/RecyclingPool.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/TaskVector.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two requests made one after the other, with the first block released in between.
struct SizeCase {
    const char* name;
    std::size_t first;
    std::size_t second;
    bool sameBlock;  // the second request reuses the first's released block
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class RecyclingPoolSizes : public ::testing::TestWithParam<SizeCase> {};

// Comparing addresses is enough to tell reuse. The first block is already released when the second
// request is made, so `first` may only be compared and not released again.
TEST_P(RecyclingPoolSizes, AReleasedBlockIsReusedOnlyWithinItsSizeClass) {
    const SizeCase& c = GetParam();
    RecyclingPool pool;
    void* first = RecyclingPool::Allocate(&pool, c.first);
    RecyclingPool::Release(first);
    void* second = RecyclingPool::Allocate(&pool, c.second);
    EXPECT_EQ(second == first, c.sameBlock);
    RecyclingPool::Release(second);
}

// Size classes are 64 bytes wide: 130 and 190 both fall into 129..192 and share a block, while 64
// and 65 lie on either side of a class edge. "Larger" and "Smaller" show that a cached block
// serves neither a bigger class nor a smaller one.
INSTANTIATE_TEST_SUITE_P(Sizes, RecyclingPoolSizes,
                         ::testing::Values(SizeCase{"SameSize", 200, 200, true}, SizeCase{"SameClass", 130, 190, true},
                                           SizeCase{"ClassEdge", 64, 65, false}, SizeCase{"Larger", 100, 300, false},
                                           SizeCase{"Smaller", 300, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecyclingPool, KeepsNoMoreThanItsCapPerSizeAndBlocksAreUsable) {
    // The cap counts bytes per size class, not blocks: 256 bytes hold two 128-byte blocks of this
    // class.
    RecyclingPool pool(2 * 128);  // two blocks of the 65..128 byte class
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i) {
        auto* bytes = static_cast<unsigned char*>(RecyclingPool::Allocate(&pool, 100));
        // Writes every byte that was asked for, so a block that is too small or overlaps its
        // bookkeeping can show up.
        std::fill(bytes, bytes + 100, static_cast<unsigned char>(i));
        // All five blocks are held at once, so none of them can be served from the cache.
        // Releasing them then offers five blocks to a class that keeps two.
        blocks.push_back(bytes);
    }
    EXPECT_EQ(pool.OutstandingCount(), 5u);
    for (void* block : blocks) RecyclingPool::Release(block);
    EXPECT_EQ(pool.CachedCount(100), 2u);
    EXPECT_EQ(pool.CachedCount(300), 0u);
    RecyclingPool::Release(RecyclingPool::Allocate(&pool, 300));
    EXPECT_EQ(pool.CachedCount(300), 0u);  // one 320-byte block is already over the cap
    EXPECT_EQ(pool.OutstandingCount(), 0u);

    RecyclingPool::Release(RecyclingPool::Allocate(&pool, RecyclingPool::kLargest + 1));
    EXPECT_EQ(pool.CachedCount(RecyclingPool::kLargest + 1), 0u);  // large blocks go back to the heap
}

// Release receives only the block and no pool, so it must work for blocks that never had one.
// Releasing null is allowed and does nothing the test has to undo.
TEST(RecyclingPool, BlocksWithoutAPoolAreHeapBlocks) {
    void* block = RecyclingPool::Allocate(nullptr, 48);
    ASSERT_NE(block, nullptr);
    RecyclingPool::Release(block);
    RecyclingPool::Release(nullptr);
}

TEST(RecyclingPool, BlocksOutstandingWhenThePoolGoesAreReleasedLater) {
    void* kept;
    {
        RecyclingPool pool;
        kept = RecyclingPool::Allocate(&pool, 100);
        // This block is back in the pool before the pool goes, so the destructor meets both a
        // cached block and the outstanding one in `kept`.
        RecyclingPool::Release(RecyclingPool::Allocate(&pool, 100));
    }
    RecyclingPool::Release(kept);  // runs under the sanitizers: neither a leak nor a double free
}

Task WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

// Creates no run of the task: the frame is destroyed before its body starts. Release takes the
// handle out of the Task, so the frame must be destroyed by hand here. The returned address is
// dangling and good only for comparing.
void* FrameAddress(Task task) {
    Task::Handle handle = task.Release();
    void* address = handle.address();
    handle.destroy();
    return address;
}

TEST(RecyclingPool, CoroutineFramesAndTaskRecordsOfAWorldAreReused) {
    World world;
    Lifetime owner;
    void* frame = FrameAddress(WaitFrames(1));
    EXPECT_EQ(FrameAddress(WaitFrames(1)), frame);

    // A first task runs to its end before the baseline is read, so anything that stays allocated
    // after first use counts as baseline and not as growth.
    Async::Start(WaitFrames(1), owner);
    world.Step(kFrame);
    world.Step(kFrame);
    const RecyclingPool& pool = world.GetScheduler().Pool();
    const std::size_t outstanding = pool.OutstandingCount();
    for (int round = 0; round < 20; ++round) {
        Async::Start(WaitFrames(2), owner);
        CancellationTokenSource cancellation;
        // A two-frame wait ends in the second step, and the third leaves a frame to spare. After
        // each round nothing of the task may remain, or the count would rise over the 20 rounds.
        world.Step(kFrame);
        world.Step(kFrame);
        world.Step(kFrame);
    }
    EXPECT_EQ(pool.OutstandingCount(), outstanding);
}

TEST(RecyclingPool, ATaskVectorReusesTheBlockOfTheOneBefore) {
    World world;
    const std::vector<int> path{1, 2, 3, 4};
    // The temporary vector dies at the end of this statement, which frees its block for the next
    // one. `first` dangles from here on and is only compared.
    const int* first = MakeTaskVector<int>(path.begin(), path.end()).data();
    const auto again = MakeTaskVector<int>(path.begin(), path.end());
    EXPECT_EQ(again.data(), first);
    EXPECT_EQ(again, TaskVector<int>(path.begin(), path.end()));
    // Only `again` still holds a block, as the temporaries of the lines above are gone.
    EXPECT_EQ(world.GetScheduler().Pool().OutstandingCount(), 1u);
}

TEST(RecyclingPool, TasksHandlesAndTokensMayOutliveTheirWorld) {
    // Declared outside the block so that they are destroyed after the World. They cover a frame
    // that was never started, the handle of a task cut off in its wait, and a token whose source
    // is gone.
    std::optional<Task> unstarted;
    TaskHandle handle;
    CancellationToken token;
    {
        World world;
        Lifetime owner;
        unstarted.emplace(WaitFrames(3));
        handle = Async::Start(WaitFrames(3), owner);
        CancellationTokenSource source;
        token = source.Token();
        source.Cancel();
    }
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(token.IsCancellationRequested());
    // Each one gives up its memory here, with the World already destroyed.
    unstarted.reset();
    handle = {};
    token = {};
}

}  // namespace
