#pragma once
// The --snapshot-out FILE --at T and --snapshot FILE options of `hexclash sim`: a battle written
// as a snapshot at game time T, and a battle played on from one. The snapshot keeps the run's own
// choices (scenario or scene, player, profile, difficulty, seed, step, duration, assets), so that
// `--snapshot FILE` needs nothing else; the restored run plays its start again to the snapshot's
// frame, checks that it reached the written state, and traces only what follows.
#include "Gameplay/Rules/BattleSnapshot.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class World;
}
namespace Gameplay::Map {
class MapController;
}

// What a sim run plays, as its command line chose it.
struct SimRunChoice {
    std::optional<std::string> ScenarioFile;
    std::optional<std::string> SceneName;
    std::optional<std::string> Player;
    std::optional<std::string> Profile;
    std::optional<std::string> Difficulty;
    std::optional<uint32_t> Seed;
    std::optional<double> Dt;
    std::optional<double> Duration;
    std::optional<std::string> Assets;

    nlohmann::json ToJson() const;
    // Throws Gameplay::Rules::SnapshotError for a field of the wrong kind.
    static SimRunChoice FromJson(const nlohmann::json& run);
};

namespace SnapshotOption {

void AddToSim(CLI::App& command, std::optional<std::string>& outFile, std::optional<double>& at,
              std::optional<std::string>& inFile);
// The snapshot in `file`; throws Simulation::ScenarioError naming the file and what is wrong.
Gameplay::Rules::BattleSnapshot Read(const std::string& file);
// The map of the battle being played in `world`, or null.
const Gameplay::Map::MapController* FindMap(Engine::World& world);

}  // namespace SnapshotOption

// The snapshots of one sim run: the one it writes at --at, and the one it was restored from,
// checked at the frame it was taken.
class SimSnapshots {
public:
    // `run`: the run's choices, kept in a snapshot written.
    // `restoredFrom`: the snapshot read from `restoredFile`, or null.
    SimSnapshots(std::optional<std::string> outFile, std::optional<double> at,
                 const Gameplay::Rules::BattleSnapshot* restoredFrom, std::string restoredFile, nlohmann::json run);
    // Throws Simulation::ScenarioError when the restored battle reached another state, or there
    // is no battle to write at --at.
    void AfterFrame(Engine::World& world);
    // After the run; throws Simulation::ScenarioError when it ended before --at.
    void Finish(double endSeconds) const;

private:
    std::optional<std::string> _outFile;
    std::optional<double> _at;
    const Gameplay::Rules::BattleSnapshot* _restoredFrom;
    std::string _restoredFile;
    nlohmann::json _run;
    bool _written = false;
};
