// Following a run through the game's scenes.
#include "Simulation/Scenario/SceneRun.h"

#include "Core/UnitEnumNames.h"
#include "Scenes/GameScenes.h"
#include "Simulation/AutoPlayer/AutoPlayer.h"
#include "Util/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <typeinfo>

namespace Simulation {
namespace {

// The first component of type T in the active scene, or null.
template <typename T>
T* FindInActiveScene() {
    Engine::Scene* scene = Engine::World::Current().Scenes().ActiveScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

double Now() { return Engine::World::Current().GetClock().nowSeconds; }

}  // namespace

SceneRun::SceneRun(const SceneScenario& scenario, uint32_t seed, ActionPlayer& actions, TraceWriter* trace,
                   ProtocolGame* protocol)
    : _scenario(scenario), _seed(seed), _actions(actions), _trace(trace), _protocol(protocol) {
    Engine::World& world = Engine::World::Current();
    if (_trace) {
        _haptics.emplace(*_trace);
        world.SetHaptics(&*_haptics);
        _sounds.emplace(*_trace);
        _screens.emplace(*_trace);
        _bus.emplace(*_trace);
        _notices.emplace(*_trace);
    }
    Scenes::GameScenes::Register(world.Scenes(), _scenario.Content);
    world.Scenes().SceneLoaded.Add(this, &SceneRun::OnSceneLoaded);
}

SceneRun::~SceneRun() {
    Engine::World& world = Engine::World::Current();
    world.Scenes().SceneLoaded.RemoveAllOf(this);
    if (_haptics) world.SetHaptics(nullptr);
}

void SceneRun::Start() { Engine::World::Current().Scenes().LoadScene(_scenario.SceneName); }

// The new scene is built and about to have its first frame: the level entry has not started
// the level yet, so this is the moment to keep its bot idle or name its difficulty.
void SceneRun::OnSceneLoaded(const std::string& name) {
    CloseLevel();
    if (_trace) _trace->Write("scene", {{"name", name}});
    if (_screens) _screens->OnSceneLoaded();
    _process = FindInActiveScene<Gameplay::GameProcess>();
    if (!_process) return;
    if (!_scenario.Bot || (_protocol && _protocol->PlaysBot())) _process->SetBotEnabled(false);
    _process->SetDifficulty(_scenario.Difficulty);
    _process->OnInitializeEvent().Add(this, &SceneRun::TakeUpBuiltLevel);
}

// Screens are watched once the level has built and hidden them.
void SceneRun::AfterFrame() {
    if (_map) _sampler.Update(*_map, Now());
    if (_screens && (!_process || _map)) _screens->Update();
}

// The level is built and about to start: the map is set up, the bot not yet going.
void SceneRun::TakeUpBuiltLevel() {
    Gameplay::Map::MapController* map = FindInActiveScene<Gameplay::Map::MapController>();
    if (!map) return;
    _map = *map;
    _actions.SetMap(*map);
    _tally.emplace(*map);
    if (_scenario.Player == ScenarioPlayer::AUTO)
        map->GetGameObject()
            .AddComponent<AutoPlayer>(*map, _process->PlayerRace())
            .SetProfile(_scenario.AutoProfile, _seed);
    if (_protocol) _protocol->TakeUpLevel(*map, *_process);
    if (_trace) {
        _mapTrace.emplace(*_trace, *map);
        if (Gameplay::AI::Bot* bot = _process->GetBot()) TraceBot(*bot);
    }
    _levels.push_back({Engine::World::Current().Scenes().ActiveSceneName(), _process->PlayerRace(), std::nullopt, 0.0});
}

void SceneRun::TraceBot(Gameplay::AI::Bot& bot) {
    const std::string race(Core::NameOf(bot.MyRace()));
    bot.StateStartedEvent().Add(this, [this, race](const Gameplay::AI::FSM::BaseState& state) {
        const std::string name = Util::TypeName::Of(typeid(state));
        _trace->Write("bot", {{"race", race}, {"state", name.substr(name.rfind(':') + 1)}});
    });
}

// The level's result as it stands when its scene goes (or the run ends).
void SceneRun::CloseLevel() {
    if (!_tally) return;
    RunSummary::LevelResult& level = _levels.back();
    level.Winner = _tally->Winner();
    level.Time = level.Winner ? _tally->WinnerTime() : Now();
    _mapTrace.reset();
    _tally.reset();
    _map = {};
}

bool SceneRun::IsDecided() const {
    if (_tally && _tally->Winner()) return true;
    for (const RunSummary::LevelResult& level : _levels)
        if (level.Winner) return true;
    return false;
}

void SceneRun::FillIn(RunSummary& summary) {
    summary.Scene = Engine::World::Current().Scenes().ActiveSceneName();
    if (_map) {
        summary.Nodes = RunSummary::NodeStates(*_map);
        summary.PlayerRace = _levels.back().PlayerRace;
        _tally->FillIn(summary);
    }
    CloseLevel();
    summary.Levels = _levels;
    _sampler.FillIn(summary);
}

}  // namespace Simulation
