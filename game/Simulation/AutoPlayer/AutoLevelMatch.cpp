// Opening the level, joining it once built, and hearing its winner.
#include "Simulation/AutoPlayer/AutoLevelMatch.h"

#include "Scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace Simulation {

using Core::RaceType;

namespace {

// Drives one level through the world's own frames. The constructor registers the scenes,
// subscribes and requests the level; OnSceneLoaded finds the map, each Step then tries to join
// until an autoplayer exists, and the winner arrives through the map's event. The tutorial takes
// its race from the test settings, the other levels from their list entry.
std::optional<RaceType> PlayerRaceOf(const Scenes::GameContent& content, const std::string& level) {
    if (level == Scenes::GameScenes::TUTORIAL) return content.ScenesDataConfig->TestLevelSettings().PlayerRace;
    for (const auto& scene : content.ScenesDataConfig->Scenes())
        if (scene.SceneName() == level) return scene.LevelSettings().PlayerRace;
    return std::nullopt;
}

}  // namespace

AutoLevelMatch::AutoLevelMatch(Engine::World& world, std::shared_ptr<const Scenes::GameContent> content,
                               const std::string& level)
    : _world(world), _content(std::move(content)) {
    const auto playerRace = PlayerRaceOf(*_content, level);
    // Thrown before anything is subscribed: the destructor does not run for a constructor that
    // throws, so a listener added earlier would be left pointing at a dead object.
    if (!playerRace) throw std::invalid_argument("'" + level + "' is not a level of the game");
    _playerRace = *playerRace;
    Scenes::GameScenes::Register(_world.Scenes(), _content);
    // Subscribed before the load is requested, so that its completion cannot be missed.
    _world.Scenes().SceneLoaded.Add(this, &AutoLevelMatch::OnSceneLoaded);
    _world.Scenes().LoadScene(level);
}

AutoLevelMatch::~AutoLevelMatch() {
    _world.Scenes().SceneLoaded.RemoveAllOf(this);
    // Both events hold this object's address and may outlive it. The map may already be gone with
    // its scene, hence the test.
    if (_map) _map->SetWinnerEvent().Remove(this, &AutoLevelMatch::OnSetWinnerHandler);
}

void AutoLevelMatch::OnSceneLoaded(const std::string&) {
    for (const auto& root : _world.Scenes().ActiveScene()->Roots())
        if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>()) _map = map;
}

void AutoLevelMatch::Step(float dt) {
    _world.Step(dt);
    // Checked after the world has stepped, so a map initialised during this frame is joined at the
    // end of the same frame.
    JoinWhenBuilt();
}

void AutoLevelMatch::SetJoinBrackets(std::function<void()> before, std::function<void()> after) {
    _beforeJoin = std::move(before);
    _afterJoin = std::move(after);
}

void AutoLevelMatch::JoinWhenBuilt() {
    if (_player || !_map || !_map->IsInit()) return;
    // The winner is listened for before the autoplayer exists, so no result of its play can go
    // unheard.
    _map->SetWinnerEvent().Add(this, &AutoLevelMatch::OnSetWinnerHandler);
    if (_beforeJoin) _beforeJoin();
    _player = &_world.CreateObject("[AutoPlayer]").AddComponent<AutoPlayer>(*_map, _playerRace);
    if (_afterJoin) _afterJoin();
}

void AutoLevelMatch::OnSetWinnerHandler(RaceType winner) {
    _winner = winner;
    _decidedAt = Engine::Time::Now();
}

int AutoLevelMatch::PlayerUnits() const { return _map ? _map->GetUnitsCount(_playerRace) : 0; }

}  // namespace Simulation
