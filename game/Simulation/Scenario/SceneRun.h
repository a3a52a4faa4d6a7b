#pragma once
// The game's own scenes in a scenario run: it registers every scene of the game's content, opens
// the scenario's first scene and follows the scenes that become active. Each level is taken up
// once its entry has built it: its map is handed to the actions, tallied, sampled and traced, and
// the autoplayer joins it when the scenario asks; the bot is kept idle before the level starts
// when the scenario says so. With a trace it writes "scene" for every scene that becomes active,
// "screen" for screens shown and hidden, "vibrate" for every haptic pulse, "sound" for every sound
// the game plays, "bot" for every state the bot starts (its cycle: accumulate, then an upgrade or
// an attack pass), "notice" for every notice the banner is asked to show, and the bus and map
// lines of the levels played.
#include "Gameplay/GameProcess.h"
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "Simulation/Scenario/RunSampler.h"
#include "Simulation/Scenario/RunSummary.h"
#include "Simulation/Scenario/RunTally.h"
#include "Simulation/Protocol/ProtocolGame.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Trace/BusTrace.h"
#include "Simulation/Trace/HapticsTrace.h"
#include "Simulation/Trace/MapTrace.h"
#include "Simulation/Trace/NoticeTrace.h"
#include "Simulation/Trace/ScreenTrace.h"
#include "Simulation/Trace/SoundTrace.h"
#include "Simulation/Trace/TraceWriter.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Simulation {

class SceneRun {
public:
    // In the current World, whose preference store is already the one to play with; `seed` is the
    // run's, for the autoplayer's own draws. With `protocol`, programs play the races it seats on
    // the first level (the bot's race instead of the house bot when it seats one).
    SceneRun(const SceneScenario& scenario, uint32_t seed, ActionPlayer& actions, TraceWriter* trace,
             ProtocolGame* protocol = nullptr);
    ~SceneRun();
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    // Opens the scenario's first scene.
    void Start();
    // Call after every frame.
    void AfterFrame();
    // Whether a level played so far has been decided.
    bool IsDecided() const;
    void FillIn(RunSummary& summary);

private:
    void OnSceneLoaded(const std::string& name);
    void TakeUpBuiltLevel();
    void TraceBot(Gameplay::AI::Bot& bot);
    void CloseLevel();

    const SceneScenario& _scenario;
    uint32_t _seed;
    ActionPlayer& _actions;
    TraceWriter* _trace;
    ProtocolGame* _protocol;
    std::optional<HapticsTrace> _haptics;
    std::optional<SoundTrace> _sounds;
    std::optional<ScreenTrace> _screens;
    std::optional<BusTrace> _bus;
    std::optional<NoticeTrace> _notices;
    Engine::Ref<Gameplay::GameProcess> _process;  // of the active scene, until its level is taken up
    Engine::Ref<Gameplay::Map::MapController> _map;
    std::optional<RunTally> _tally;
    std::optional<MapTrace> _mapTrace;
    RunSampler _sampler;
    std::vector<RunSummary::LevelResult> _levels;
};

}  // namespace Simulation
