// A battle played on the rules alone and the same battle with its unit figures drawn write the
// same trace, line for line; only the drawn one makes unit figures at all.
#include "PlayedRun.h"
#include "Gameplay/Units/Unit.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

struct BattleCase {
    const char* Name;
    // A scenario file of the test data, or a scene played by the autoplayer.
    const char* File;
    const char* Scene;
    double Duration;
};

Simulation::Scenario ScenarioOf(const BattleCase& battle) {
    if (battle.File) return Simulation::ScenarioLoader::Load(std::string(HEXCLASH_TEST_DATA) + battle.File);
    Simulation::Scenario scenario = Simulation::ScenarioLoader::FromJson(
        nlohmann::json{{"scene", battle.Scene}, {"player", "auto"}, {"seed", 11}}, battle.Scene);
    scenario.Duration = battle.Duration;
    return scenario;
}

size_t UnitsIn(const Engine::Scene* scene) {
    if (!scene) return 0;
    size_t units = 0;
    for (const auto& root : scene->Roots()) units += root->GetComponentsInChildren<Gameplay::Units::Unit>().size();
    return units;
}

struct Played {
    Testing::PlayedRun Run;
    size_t Units = 0;  // unit figures in the World after the last frame
};

Played Play(const BattleCase& battle, bool drawsUnits) {
    Simulation::ScenarioRunner runner(ScenarioOf(battle));
    runner.SetDrawsUnits(drawsUnits);
    size_t units = 0;
    runner.SetLastFrameView([&units](Engine::World& world) {
        units = UnitsIn(world.Scenes().ActiveScene()) + UnitsIn(&world.Scenes().PersistentScene());
    });
    Testing::PlayedRun run = Testing::PlayedRun::Of(runner);
    return {std::move(run), units};
}

class BattleClockTest : public ::testing::TestWithParam<BattleCase> {};

TEST_P(BattleClockTest, TheRulesAlonePlayTheBattleTheDrawnFiguresShow) {
    const Played drawn = Play(GetParam(), true);
    const Played headless = Play(GetParam(), false);
    EXPECT_GT(drawn.Run.Lines("land").size(), 10u) << "units landed";
    EXPECT_EQ(headless.Run.text, drawn.Run.text);
    EXPECT_GT(drawn.Units, 0u);
    EXPECT_EQ(headless.Units, 0u);
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleClockTest,
                         ::testing::Values(BattleCase{"Duel", "/scenarios/duel.json", nullptr, 0.0},
                                           BattleCase{"Level_12", nullptr, "Level_12", 90.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
