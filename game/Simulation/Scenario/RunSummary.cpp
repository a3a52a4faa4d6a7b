// The end-of-run summary and its text form.
#include "Simulation/Scenario/RunSummary.h"

#include "Core/UnitEnumNames.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>

namespace Simulation {

using Core::NameOf;

// Turns the figures gathered during a run into node states, a result word, a JSON statistics
// document and terminal text. NodeStates copies the map's nodes in map order, so a position in the
// result is the node index that Print shows. Result reads only Levels, while PlayerUnitsLeft reads
// only Nodes and PlayerRace. StatsJson turns Samples into columns through PerRace: one list of
// times and, for each reported race, lists of equal length beside it.
std::vector<RunSummary::NodeState> RunSummary::NodeStates(const Gameplay::Map::MapController& map) {
    std::vector<NodeState> states;
    states.reserve(map.Nodes().size());
    for (const Gameplay::Map::MapNode* node : map.Nodes())
        states.push_back({node->MyOwner(), node->MyLevel(), node->UnitCount()});
    return states;
}

namespace {

using Json = nlohmann::ordered_json;
using Core::RaceType;

// Always in the statistics; any other race is, when it owned a node at some sample.
constexpr std::array CLASSIC_RACES{Core::RaceType::NEUTRAL, Core::RaceType::RED, Core::RaceType::BLUE};

// Ownership decides here, not units: one sample with a node count above zero is enough to report
// the race for the whole run.
bool IsSampled(Core::RaceType race, const std::vector<RunSummary::Sample>& samples) {
    if (std::find(CLASSIC_RACES.begin(), CLASSIC_RACES.end(), race) != CLASSIC_RACES.end()) return true;
    return std::any_of(samples.begin(), samples.end(), [race](const RunSummary::Sample& sample) {
        return sample.Nodes[static_cast<size_t>(race)] > 0;
    });
}

// An undecided level yields JSON null, so the "winner" key is present either way.
Json WinnerJson(const std::optional<Core::RaceType>& winner) {
    return winner ? Json(std::string(Core::NameOf(*winner))) : Json(nullptr);
}

// The member pointer picks Units or Nodes, so both tables are built alike.
template <typename Field>
Json PerRace(const std::vector<RunSummary::Sample>& samples, Field field) {
    Json races = Json::object();
    // An ordered_json object keeps insertion order, so this puts the classic races first; the loop
    // below then replaces their empty arrays in place.
    for (Core::RaceType race : CLASSIC_RACES) races[std::string(Core::NameOf(race))] = Json::array();
    for (size_t slot = static_cast<size_t>(Core::RaceType::NEUTRAL); slot < RunSummary::RACE_COUNT; ++slot) {
        const auto race = static_cast<Core::RaceType>(slot);
        if (!IsSampled(race, samples)) continue;
        Json values = Json::array();
        // Zeros are kept so that values line up with "t": a race owning one node only in the
        // second of three samples gets 0, 1, 0.
        for (const RunSummary::Sample& sample : samples) values.push_back((sample.*field)[static_cast<size_t>(race)]);
        races[std::string(Core::NameOf(race))] = std::move(values);
    }
    return races;
}

}  // namespace

std::string RunSummary::Result() const {
    // Undecided levels are passed over: undecided, won, lost gives "win".
    for (const LevelResult& level : Levels)
        if (level.Winner) return *level.Winner == level.PlayerRace ? "win" : "lose";
    return "none";
}

int RunSummary::PlayerUnitsLeft() const {
    int units = 0;
    for (const NodeState& node : Nodes)
        if (node.Owner == PlayerRace) units += node.Units;
    return units;
}

Json RunSummary::StatsJson() const {
    Json levels = Json::array();
    for (const LevelResult& level : Levels)
        levels.push_back({{"scene", level.Scene},
                          {"player", std::string(Core::NameOf(level.PlayerRace))},
                          {"winner", WinnerJson(level.Winner)},
                          {"time", level.Time}});
    Json times = Json::array();
    for (const Sample& sample : Samples) times.push_back(sample.T);
    Json stats{{"source", Source},
               {"seed", Seed},
               {"result", Result()},
               {"game_time", EndTime},
               {"frames", Frames},
               {"levels", std::move(levels)},
               {"samples",
                {{"t", std::move(times)},
                 {"units", PerRace(Samples, &Sample::Units)},
                 {"nodes", PerRace(Samples, &Sample::Nodes)}}}};
    // The key is written only when true, so a reader must take its absence as a run that was not
    // interrupted.
    if (Interrupted) stats["interrupted"] = true;
    return stats;
}

void RunSummary::Print(std::ostream& out) const {
    // Six significant digits keep a short step readable: the default 1/60 prints as 0.0166667.
    fmt::print(out, "{0}: {1} frames, {2:.2f} s of game time (seed {3}, dt {4:.6g} s)\n", Source, Frames, EndTime, Seed,
               Dt);
    if (Interrupted) fmt::print(out, "interrupted: the run was stopped before its time was up\n");
    // An entry without a scene name gets no line here, though Result still counts it.
    for (const LevelResult& level : Levels)
        if (!level.Scene.empty())
            fmt::print(out, "level {0}: player {1}, winner {2} at {3:.2f} s\n", level.Scene,
                       Core::NameOf(level.PlayerRace), level.Winner ? Core::NameOf(*level.Winner) : "none", level.Time);
    if (Winner)
        fmt::print(out, "winner: {0} at {1:.2f} s\n", Core::NameOf(*Winner), WinnerTime);
    else
        fmt::print(out, "winner: none\n");
    fmt::print(out, "requests: {0} sends, {1} upgrades; units launched {2}, landed {3}\n", SendRequests,
               UpgradeRequests, UnitsLaunched, UnitsLanded);
    for (size_t i = 0; i < Nodes.size(); ++i)
        fmt::print(out, "  node {0:>3}  {1:<7}  {2:<8}  {3:>4} units\n", i, Core::NameOf(Nodes[i].Owner),
                   Core::NameOf(Nodes[i].Level), Nodes[i].Units);
}

}  // namespace Simulation
