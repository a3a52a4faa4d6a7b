// Reading and writing the run's choices in a snapshot, reading a snapshot file, finding the battle.
#include "SnapshotOption.h"

#include "NumberCheck.h"
#include "OutputFile.h"
#include "Gameplay/Map/MapController.h"
#include "Simulation/Scenario/Scenario.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

using Gameplay::Rules::SnapshotError;

// Leaves an unset choice out of the object altogether instead of storing a null, since Take treats
// a missing key as "not chosen" but refuses a null as the wrong kind.
template <typename T>
void Put(nlohmann::json& run, const char* name, const std::optional<T>& value) {
    if (value) run[name] = *value;
}

// The counterpart of Put: an absent key leaves `value` untouched, so it stays unset in a fresh
// SimRunChoice.
template <typename T>
void Take(const nlohmann::json& run, const char* name, std::optional<T>& value) {
    const auto found = run.find(name);
    if (found == run.end()) return;
    // The JSON library reports a type mismatch with its own exception; turning it into
    // SnapshotError lets Read catch it and add the file name.
    try {
        value = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw SnapshotError(std::string("the snapshot is damaged: \"") + name + "\" of its run has the wrong kind");
    }
}

// Looks through the scene's roots in order and takes the first map that is already initialised; a
// root whose map is not yet initialised is passed over.
const Gameplay::Map::MapController* FindIn(const Engine::Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (const auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>(); map && map->IsInit())
            return map;
    return nullptr;
}

}  // namespace

// The keys must match those in FromJson, or a choice would be dropped silently on the way back. A
// run with only a scene and seed 7 gives an object with just "scene" and "seed".
nlohmann::json SimRunChoice::ToJson() const {
    nlohmann::json run = nlohmann::json::object();
    Put(run, "scenario", ScenarioFile);
    Put(run, "scene", SceneName);
    Put(run, "player", Player);
    Put(run, "profile", Profile);
    Put(run, "difficulty", Difficulty);
    Put(run, "seed", Seed);
    Put(run, "dt", Dt);
    Put(run, "duration", Duration);
    Put(run, "assets", Assets);
    return run;
}

SimRunChoice SimRunChoice::FromJson(const nlohmann::json& run) {
    SimRunChoice choice;
    Take(run, "scenario", choice.ScenarioFile);
    Take(run, "scene", choice.SceneName);
    Take(run, "player", choice.Player);
    Take(run, "profile", choice.Profile);
    Take(run, "difficulty", choice.Difficulty);
    Take(run, "seed", choice.Seed);
    Take(run, "dt", choice.Dt);
    Take(run, "duration", choice.Duration);
    Take(run, "assets", choice.Assets);
    // Every other choice may be missing, but without one of these two there is nothing to play. A
    // `run` that is not a JSON object also ends here, because find() on it finds nothing.
    if (!choice.ScenarioFile && !choice.SceneName)
        throw SnapshotError("the snapshot is damaged: its run names no scenario and no scene");
    return choice;
}

namespace SnapshotOption {

void AddToSim(CLI::App& command, std::optional<std::string>& outFile, std::optional<double>& at,
              std::optional<std::string>& inFile) {
    auto* out = command.add_option("--snapshot-out", outFile, "Write a snapshot of the battle at game time --at");
    auto* time = command.add_option("--at", at, "Game seconds at which --snapshot-out is written")
                     ->check(NumberCheck::Between(0.0, Simulation::Scenario::MAX_DURATION));
    // Each option needs the other, so on the command line both are given or neither; SimSnapshots
    // relies on this when it reads the time without checking it.
    out->needs(time);
    time->needs(out);
    auto* in = command.add_option("--snapshot", inFile, "Play on from the battle snapshot in FILE");
    in->excludes(out);
    // The snapshot brings its own choices, so options that would change them are refused. The
    // names are looked up at once, so these options must already be on `command` when AddToSim is
    // called.
    for (const char* own : {"--scenario", "--scene", "--player", "--profile", "--difficulty", "--seed", "--dt",
                            "--duration", "--assets", "--replay", "--record", "--data-dir"})
        in->excludes(own);
}

Gameplay::Rules::BattleSnapshot Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Simulation::ScenarioError("--snapshot " + file + ": the file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        Gameplay::Rules::BattleSnapshot snapshot = Gameplay::Rules::BattleSnapshot::Read(text.str());
        // The result is dropped on purpose: the call only checks the run's choices, so that damage
        // is reported here with the file's name.
        SimRunChoice::FromJson(snapshot.Run);
        return snapshot;
    } catch (const SnapshotError& error) {
        throw Simulation::ScenarioError("--snapshot " + file + ": " + error.what());
    }
}

// The active scene goes first; the persistent one is searched only when that has no initialised
// map.
const Gameplay::Map::MapController* FindMap(Engine::World& world) {
    if (const auto* map = FindIn(world.Scenes().ActiveScene())) return map;
    return FindIn(&world.Scenes().PersistentScene());
}

}  // namespace SnapshotOption

// `restoredFrom` is kept as a bare pointer, so the snapshot must outlive this object.
SimSnapshots::SimSnapshots(std::optional<std::string> outFile, std::optional<double> at,
                           const Gameplay::Rules::BattleSnapshot* restoredFrom, std::string restoredFile,
                           nlohmann::json run)
    : _outFile(std::move(outFile)),
      _at(at),
      _restoredFrom(restoredFrom),
      _restoredFile(std::move(restoredFile)),
      _run(std::move(run)) {}

// The frame whose clock first reaches --at is the one written.
void SimSnapshots::AfterFrame(Engine::World& world) {
    const Engine::Clock& clock = world.GetClock();
    // The comparison is made on the exact frame number, and before any writing, so a replay that
    // went astray throws before it can write a snapshot on that frame.
    if (_restoredFrom && clock.frameCount == _restoredFrom->Frame) {
        const auto* map = SnapshotOption::FindMap(world);
        const auto reached = map ? Gameplay::Rules::BattleSnapshot::Capture(*map, _run) : Gameplay::Rules::BattleSnapshot{};
        if (const auto difference = _restoredFrom->Difference(reached))
            throw Simulation::ScenarioError("--snapshot " + _restoredFile +
                                            ": the battle played again is not the one written: " + *difference);
    }
    // The small tolerance absorbs rounding in the clock: ten steps of 0.1 add up to
    // 0.9999999999999999, which still counts as reaching --at 1.
    if (!_outFile || _written || clock.nowSeconds + 1e-9 < *_at) return;
    const auto* map = SnapshotOption::FindMap(world);
    if (!map) throw Simulation::ScenarioError(fmt::format("--at {0}: no battle is being played then", *_at));
    // Opened only once a map is found, so a run without a battle at that time fails before
    // touching the output.
    OutputFile output("--snapshot-out", *_outFile, OutputFile::StandardOutput::NOT_ALLOWED);
    output.Stream() << Gameplay::Rules::BattleSnapshot::Capture(*map, _run).Write();
    output.Finish();
    // Set only after Finish returns, so a write that throws is not taken for done.
    _written = true;
}

// With --at 30 and a run that ended at 12.5, the error gives the end as 12.500 s. Without
// --snapshot-out this does nothing.
void SimSnapshots::Finish(double endSeconds) const {
    if (_outFile && !_written)
        throw Simulation::ScenarioError(
            fmt::format("--at {0}: the run ended at {1:.3f} s, before the snapshot's time", *_at, endSeconds));
}
