#pragma once
// The trace lines of a map: "init" once it is set up (every node's position, neighbours and
// starting state), then as they happen "stats" (every statistics update of a node), "map" (sends
// and upgrades the map accepted or tried), "winner", "restoreTime" and "restoreState" (cool-downs),
// "launch" (a travelling unit put on one hop) and "land" (a unit about to be handed to its
// target), and last "end". It listens through the map's own hooks and removes what it added
// when it goes, if the map is still there.
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/RunSummary.h"
#include "Simulation/Trace/TraceWriter.h"
#include "engine/core/Ref.h"

namespace Simulation {

class MapTrace {
public:
    // Writes "init" at once, then listens. `map` must be initialised.
    MapTrace(TraceWriter& writer, Gameplay::Map::MapController& map);
    ~MapTrace();
    MapTrace(const MapTrace&) = delete;
    MapTrace& operator=(const MapTrace&) = delete;

    // "end": the winner (or null) and the node states of `summary`, and "interrupted": true when
    // the run was stopped before its time was up.
    static void WriteEnd(TraceWriter& writer, const RunSummary& summary);

private:
    void WriteInit();
    void ListenToMap();
    void ListenToNode(Gameplay::Map::MapNode& node);
    void Unsubscribe();

    TraceWriter& _writer;
    Engine::Ref<Gameplay::Map::MapController> _map;
};

}  // namespace Simulation
