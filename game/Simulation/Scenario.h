#pragma once
// A scenario: a map, the settings and configuration it is played with, the fixed time step, how
// long it runs and the requests made at set times of the game clock. It is what `hexclash sim`
// plays headless; ScenarioLoader reads it from JSON and checks every field.
#include "Gameplay/Units/RaceType.h"
#include "Scenes/LevelLayout.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Simulation {

// IMapController::TryMoveUnitsToNode(From, To), by node index.
struct SendAction {
    int From = 0;
    int To = 0;
};

// IMapController::TryUpgradeNode(Node, Race), by node index.
struct UpgradeAction {
    int Node = 0;
    Gameplay::Units::RaceType Race = Gameplay::Units::RaceType::NONE;
};

struct ScenarioAction {
    // Runs at the start of the first frame whose game clock is at least T, before its updates.
    double T = 0.0;
    std::variant<SendAction, UpgradeAction> Request;
};

struct Scenario {
    static constexpr uint32_t DEFAULT_SEED = 1;
    static constexpr double DEFAULT_DT = 1.0 / 60.0;
    static constexpr double DEFAULT_DURATION = 60.0;

    std::string Source;  // the file it came from, for messages and the summary
    Scenes::LevelLayout Layout;
    Services::Data::GameSettings::LevelSettings Settings;
    Services::Data::GameSettings::GameProcessConfig Config;
    uint32_t Seed = DEFAULT_SEED;
    double Dt = DEFAULT_DT;              // game seconds per frame
    double Duration = DEFAULT_DURATION;  // game seconds; the run goes on after a winner
    std::vector<ScenarioAction> Actions;  // by T; actions with equal T keep the file's order
};

} // namespace Simulation
