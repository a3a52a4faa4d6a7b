// The World's log, random generator and clock facades, and its slots of run-wide state.
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

// Exercises the static Debug, Random and Time facades and the typed slots of a World. No facade
// call is given a World: constructing one makes it the current World of its thread, so each test
// builds its World before the first static call. Log tests read results back through the World's
// own logger, either from its captured lines or from a file. Slot tests use inner scopes and a
// second thread to show that values belong to one World and end with it.
TEST(CoreLog, LinesUseTheCompositeFormatAndAreCapturedWithTheirLevel) {
    World world;
    world.GetLogger().SetEcho(false);
    world.GetLogger().StartCapture();
    Debug::Log("[SAVE SCENE]: {0} index: {1}", "Level_3", 2);
    Debug::LogWarning("pool empty => create new instance!!!");
    Debug::LogError("A VFX with this type {0} is not found.", 4);
    const auto& lines = world.GetLogger().Captured();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[SAVE SCENE]: Level_3 index: 2");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_TRUE(world.GetLogger().HasLineContaining("type 4"));
    // HasLine compares the whole text, while HasLineContaining also accepts a part of a line, so
    // the same fragment gives opposite answers.
    EXPECT_FALSE(world.GetLogger().HasLine("type 4"));
}

TEST(CoreLog, TheLogFileGetsEveryLineAndABadPathOnlyWarns) {
    World world;
    Logger& logger = world.GetLogger();
    logger.SetEcho(false);
    logger.StartCapture();
    // The process id in the name keeps test processes that run side by side from writing to the
    // same file.
    auto path = std::filesystem::temp_directory_path() / ("hexclash-log-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(logger.OpenFile(path.string()));
    Debug::Log("one");
    Debug::LogError("two {0}", 2);
    EXPECT_FALSE(logger.OpenFile("/nonexistent-dir/x/log.txt"));
    EXPECT_TRUE(logger.HasLineContaining("Cannot open the log file /nonexistent-dir/x/log.txt"));
    // The logger is still alive here, so both lines must have reached the file without waiting for
    // its teardown.
    std::ifstream in(path);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "one");
    // A line in the file has no level field, so an error carries its level as a prefix, while an
    // info line is written bare.
    EXPECT_EQ(second, "Error: two 2");
    std::filesystem::remove(path);
}

TEST(CoreRandom, TheSameSeedGivesTheSameRun) {
    auto draw = [](uint32_t seed) {
        World world;
        Random::Seed(seed);
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) values.push_back(static_cast<float>(Random::Range(0, 100)) + Random::Value());
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(CoreRandom, RangesStayInsideTheirBounds) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        int n = Random::Range(3, 6);
        EXPECT_GE(n, 3);
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // below may return its upper bound.
        EXPECT_LT(n, 6);
        float f = Random::Range(-2.0f, 2.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range yields its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(CoreTime, SettingsAreKeptOnTheWorldClock) {
    World world;
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 1.0f / 50.0f);
    Time::SetTargetFrameRate(30);
    Time::SetVSync(true);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_TRUE(Time::VSync());
    // The newest World becomes the current one, so the static read below goes to this clock and
    // not to the one set to 30.
    World other;
    EXPECT_EQ(Time::TargetFrameRate(), 60) << "a new World starts from the defaults";
}

}  // namespace

namespace {

// Slot values that note in `order` when they go.
struct Later {
    std::vector<std::string>* order = nullptr;
    ~Later() {
        if (order) order->push_back("later");
    }
};
struct Earlier {
    std::vector<std::string>* order = nullptr;
    ~Earlier() {
        if (order) order->push_back("earlier");
    }
};

TEST(CoreWorldSlots, EachWorldHoldsOneValueOfATypeUntilItEnds) {
    std::vector<std::string> order;
    {
        World world;
        world.Slots().Get<int>() = 7;
        EXPECT_EQ(&world.Slots().Get<int>(), &world.Slots().Get<int>());
        {
            World other;
            EXPECT_EQ(other.Slots().Get<int>(), 0);  // value-initialised, not the first World's
        }
        EXPECT_EQ(world.Slots().Get<int>(), 7);
        // Slots are destroyed in the reverse of the order in which they were first asked for, so
        // Earlier has to be fetched before Later. The vector lives outside the block because both
        // destructors write to it as the World ends.
        world.Slots().Get<Earlier>().order = &order;
        world.Slots().Get<Later>().order = &order;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"later", "earlier"}));
}

TEST(CoreWorldSlots, TheCurrentWorldIsPerThread) {
    World world;
    // Starts as true so that the check below fails unless the thread really ran and stored false.
    bool otherThreadHadOne = true;
    std::thread([&] {
        otherThreadHadOne = World::HasCurrent();
        World own;
        own.Slots().Get<int>() = 3;
    }).join();
    EXPECT_FALSE(otherThreadHadOne);
    EXPECT_EQ(&World::Current(), &world);
    EXPECT_EQ(world.Slots().Get<int>(), 0);
}

}  // namespace
