// Map hooks turned into trace lines. Levels are written as numbers (BASE = 0 .. TOP = 4), races
// by their member names.
#include "Simulation/Trace/MapTrace.h"

#include "Core/UnitEnumNames.h"

#include <string>

namespace Simulation {
namespace {

using Core::RaceType;
using Core::WarriorLevel;
using Gameplay::Map::INode;
using Gameplay::Map::INodeInfo;
using Gameplay::Map::MapNode;
using Json = nlohmann::ordered_json;

// The trace carries the enumerator's value, so reordering WarriorLevel would change the meaning of
// the numbers in traces.
int LevelNumber(WarriorLevel level) { return static_cast<int>(level); }
std::string RaceName(RaceType race) { return std::string(Core::NameOf(race)); }

// The one form of a node's state, shared by "init", "stats" and "end", so a reader can compare the
// three directly. Braces around key and value pairs make a JSON object here, not an array.
Json NodeStateJson(RaceType owner, WarriorLevel level, int units) {
    return {{"owner", RaceName(owner)}, {"level", LevelNumber(level)}, {"units", units}};
}

}  // namespace

// "init" goes out before any hook is added, so no change reported by this object can come ahead of
// the starting state it applies to.
MapTrace::MapTrace(TraceWriter& writer, Gameplay::Map::MapController& map) : _writer(writer), _map(map) {
    WriteInit();
    ListenToMap();
    for (MapNode* node : map.Nodes()) ListenToNode(*node);
}

MapTrace::~MapTrace() { Unsubscribe(); }

void MapTrace::WriteInit() {
    Json nodes = Json::array();
    // An entry does not carry its own index: entries follow the order of Nodes(), while neighbours
    // are given by Index().
    for (const MapNode* node : _map->Nodes()) {
        // Starting from an explicit array makes a node without neighbours come out as [] and not
        // as null.
        Json neighbours = Json::array();
        for (const INode& neighbour : node->Neighbours()) neighbours.push_back(neighbour.Index());
        Json entry{{"x", TraceWriter::Distance(node->MyPosition().x)},
                   {"z", TraceWriter::Distance(node->MyPosition().z)},
                   {"neighbours", std::move(neighbours)}};
        // Merges the owner, level and units into the same object, after the position and
        // neighbours, instead of nesting them.
        entry.update(NodeStateJson(node->MyOwner(), node->MyLevel(), node->UnitCount()));
        nodes.push_back(std::move(entry));
    }
    _writer.Write("init", {{"nodes", std::move(nodes)}});
}

// Each handler is added under `this` as its owner, which is how Unsubscribe finds it again. The
// first three hooks pass no arguments, so their lines can only name the event.
void MapTrace::ListenToMap() {
    auto& map = *_map;
    map.MoveUnitsEvent().Add(this, [this] { _writer.Write("map", {{"type", "MoveUnitsEvent"}}); });
    map.MoveGroupUnitsEvent().Add(this, [this] { _writer.Write("map", {{"type", "MoveGroupUnitsEvent"}}); });
    map.UpgradeUnitEvent().Add(this, [this] { _writer.Write("map", {{"type", "UpgradeUnitEvent"}}); });
    map.SetWinnerEvent().Add(this, [this](RaceType race) { _writer.Write("winner", {{"race", RaceName(race)}}); });
    map.UnitLaunched().Add(this, [this](int from, int to, RaceType race, WarriorLevel level) {
        _writer.Write("launch", {{"node", from}, {"to", to}, {"race", RaceName(race)}, {"level", LevelNumber(level)}});
    });
    map.UnitLanding().Add(this, [this](int node, RaceType race, WarriorLevel level) {
        _writer.Write("land", {{"node", node}, {"race", RaceName(race)}, {"level", LevelNumber(level)}});
    });
}

void MapTrace::ListenToNode(MapNode& node) {
    // Captured by value, because the statistics and cool-down hooks below are not handed the
    // index, and the handlers run long after this call has returned.
    const int index = node.Index();
    node.Stats().UpdateStatsEvent().Add(this, [this, index](INodeInfo& stats) {
        Json fields{{"node", index}};
        // Level() is cast to the enumeration only to fit NodeStateJson, which writes it as a
        // number again.
        fields.update(NodeStateJson(stats.RaceOwner(), static_cast<WarriorLevel>(stats.Level()), stats.UnitCount()));
        _writer.Write("stats", fields);
    });
    node.ChangeRestoreTimeEvent().Add(this, [this, index](int seconds) {
        _writer.Write("restoreTime", {{"node", index}, {"time", seconds}});
    });
    node.ChangeRestoreStateEvent().Add(this, [this, index](INode& changed) {
        _writer.Write("restoreState", {{"node", index}, {"restored", changed.IsRestored()}});
    });
}

// Works from the summary alone, so it needs neither a live map nor a MapTrace object.
void MapTrace::WriteEnd(TraceWriter& writer, const RunSummary& summary) {
    Json nodes = Json::array();
    for (const RunSummary::NodeState& state : summary.Nodes)
        nodes.push_back(NodeStateJson(state.Owner, state.Level, state.Units));
    // Without a winner the key is still written, with null. Both branches are made Json explicitly
    // because a conditional expression needs one common type.
    Json winner = summary.Winner ? Json(RaceName(*summary.Winner)) : Json(nullptr);
    Json fields{{"winner", std::move(winner)}, {"nodes", std::move(nodes)}};
    // The key appears only for an interrupted run; a reader should take its absence as false.
    if (summary.Interrupted) fields["interrupted"] = true;
    writer.Write("end", fields);
}

// Must mirror ListenToMap and ListenToNode: the handlers capture `this`, so a hook added there but
// not removed here would call into a destroyed object.
void MapTrace::Unsubscribe() {
    // The reference is empty once the map is gone; its events and nodes must not be touched then.
    if (!_map) return;
    auto& map = *_map;
    map.MoveUnitsEvent().RemoveAllOf(this);
    map.MoveGroupUnitsEvent().RemoveAllOf(this);
    map.UpgradeUnitEvent().RemoveAllOf(this);
    map.SetWinnerEvent().RemoveAllOf(this);
    map.UnitLaunched().RemoveAllOf(this);
    map.UnitLanding().RemoveAllOf(this);
    for (MapNode* node : map.Nodes()) {
        node->Stats().UpdateStatsEvent().RemoveAllOf(this);
        node->ChangeRestoreTimeEvent().RemoveAllOf(this);
        node->ChangeRestoreStateEvent().RemoveAllOf(this);
    }
}

}  // namespace Simulation
