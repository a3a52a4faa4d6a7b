#pragma once
// One level of the game's content played headless by the autoplayer against the bot, frame by
// frame, in the current World: it registers the content's scenes, opens the level, and lets the
// autoplayer join on the frame the level's entry has built the map. For tests and benchmarks that
// step the frames themselves; `hexclash levels --verify` plays through the scenario runner.
//
//   Engine::World world;
//   Simulation::AutoLevelMatch match(world, content, "Level_01");
//   while (!match.IsDecided() && world.GetClock().now < 600.0f) match.Step(1.0f / 60.0f);
#include "Core/RaceType.h"
#include "Gameplay/Map/MapController.h"
#include "Scenes/GameContent.h"
#include "Simulation/AutoPlayer/AutoPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Simulation {

class AutoLevelMatch {
public:
    // Throws std::invalid_argument when `level` is neither the tutorial nor a listed level.
    AutoLevelMatch(Engine::World& world, std::shared_ptr<const Scenes::GameContent> content, const std::string& level);
    ~AutoLevelMatch();
    AutoLevelMatch(const AutoLevelMatch&) = delete;
    AutoLevelMatch& operator=(const AutoLevelMatch&) = delete;

    void Step(float dt);
    // Called right before and right after the autoplayer joins, so that a caller can place
    // components just around it in the frame's walk (a benchmark's probes).
    void SetJoinBrackets(std::function<void()> before, std::function<void()> after);

    // The level's map, once the level scene is open at the end of the first frame; the level's
    // entry initialises it on the next.
    Gameplay::Map::MapController* Map() const { return _map.Get(); }
    AutoPlayer* Player() const { return _player.Get(); }
    Core::RaceType PlayerRace() const { return _playerRace; }
    bool IsDecided() const { return _winner.has_value(); }
    std::optional<Core::RaceType> Winner() const { return _winner; }
    bool IsWon() const { return _winner == _playerRace; }
    float DecidedAt() const { return _decidedAt; }
    // Units on the player's nodes now.
    int PlayerUnits() const;

private:
    void OnSceneLoaded(const std::string& name);
    void JoinWhenBuilt();
    void OnSetWinnerHandler(Core::RaceType winner);

    Engine::World& _world;
    std::shared_ptr<const Scenes::GameContent> _content;
    Core::RaceType _playerRace = Core::RaceType::NONE;
    Engine::Ref<Gameplay::Map::MapController> _map;
    Engine::Ref<AutoPlayer> _player;
    std::function<void()> _beforeJoin;
    std::function<void()> _afterJoin;
    std::optional<Core::RaceType> _winner;
    float _decidedAt = 0.0f;
};

}  // namespace Simulation
