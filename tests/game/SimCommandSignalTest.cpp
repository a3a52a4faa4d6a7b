// `hexclash sim` stopped by SIGINT or SIGTERM while it plays: the frame in hand is finished, the
// trace ends with an "end" line marked interrupted, the statistics say so too, every output is
// whole and in place, and the program then ends by the signal it was sent.
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Testing::Quoted;
using Testing::ReadFile;

// A temporary file of an output is in the folder: the run has opened its outputs, and with them
// caught its signals.
bool HasAnOutputInTheMaking(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".partial") return true;
    return false;
}

class SimCommandSignalTest : public testing::TestWithParam<int> {
protected:
    Testing::TempDirectory _scratch{"hexclash-signal"};
    const fs::path _dir = _scratch.Path();
};

TEST_P(SimCommandSignalTest, EndsTheTraceMarkedInterruptedAndDiesByTheSignal) {
    const fs::path scenario = _dir / "day.json";
    std::ofstream(scenario) << R"({"scene": "Level_12", "duration": 86400})";
    const fs::path out = _dir / "out";
    fs::create_directories(out);
    const fs::path trace = out / "trace.jsonl", stats = out / "stats.json";
    Testing::StartedProgram sim(
        "", "sim --scenario " + Quoted(scenario) + " --trace " + Quoted(trace) + " --stats " + Quoted(stats), _dir);
    ASSERT_TRUE(sim.WaitUntil([&] { return HasAnOutputInTheMaking(out); })) << sim.Err();
    sim.Signal(GetParam());
    const int status = sim.Wait();

    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << ": " << sim.Err();
    EXPECT_EQ(WTERMSIG(status), GetParam());
    std::istringstream lines(ReadFile(trace));
    nlohmann::json last;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) last = nlohmann::json::parse(line);
    EXPECT_GT(count, 1);
    EXPECT_EQ(last["ev"], "end");
    EXPECT_EQ(last["interrupted"], true);
    EXPECT_LT(last["t"].get<double>(), 86400.0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(stats))["interrupted"], true);
    EXPECT_FALSE(HasAnOutputInTheMaking(out));
}

INSTANTIATE_TEST_SUITE_P(Signals, SimCommandSignalTest, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM"); });

}  // namespace
