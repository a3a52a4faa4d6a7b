// The end-of-run summary and its text form.
#include "Simulation/RunSummary.h"

#include "Gameplay/Units/UnitEnumNames.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

namespace Simulation {

using Services::Data::NameOf;

// Copies owner, level and unit count out of the live map nodes into plain values, and writes a
// filled summary as text. The list keeps the order of map.Nodes(), so an entry's position is the
// node index that Print shows.
std::vector<RunSummary::NodeState> RunSummary::NodeStates(const Gameplay::Map::MapController& map) {
    std::vector<NodeState> states;
    states.reserve(map.Nodes().size());
    for (const Gameplay::Map::MapNode* node : map.Nodes())
        states.push_back({node->MyOwner(), node->MyLevel(), node->UnitCount()});
    return states;
}

void RunSummary::Print(std::ostream& out) const {
    // The step is cut to six significant digits: 1/60 prints as 0.0166667.
    fmt::print(out, "{0}: {1} frames, {2:.2f} s of game time (seed {3}, dt {4:.6g} s)\n", Source, Frames, EndTime,
               Seed, Dt);
    // WinnerTime has a meaning only beside a winner, so it is left out without one.
    if (Winner)
        fmt::print(out, "winner: {0} at {1:.2f} s\n", NameOf(*Winner), WinnerTime);
    else
        fmt::print(out, "winner: none\n");
    fmt::print(out, "requests: {0} sends, {1} upgrades; units launched {2}, landed {3}\n", SendRequests,
               UpgradeRequests, UnitsLaunched, UnitsLanded);
    for (size_t i = 0; i < Nodes.size(); ++i)
        fmt::print(out, "  node {0:>3}  {1:<7}  {2:<8}  {3:>4} units\n", i, NameOf(Nodes[i].Owner),
                   NameOf(Nodes[i].Level), Nodes[i].Units);
}

} // namespace Simulation
