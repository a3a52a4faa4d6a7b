#pragma once
// Plays a replay into a World made for it: the recorded settings go into its preference store
// (an in-memory one: a replay never touches the player's own progress) and, before each frame,
// what the input received before that frame is queued again, and a recorded pause raised.
//
//   ReplayPlayer player(replay);
//   player.ApplySettings();
//   while (!player.IsOver(world)) { player.BeforeFrame(world); world.Step(replay.Dt); }
#include "Services/Replay/Replay.h"

namespace Engine {
class World;
}

namespace Services::Replay {

class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : _replay(std::move(replay)) {}

    // Seeds the game's random draws of the current World as a run with `seed` is seeded (a
    // recorded run and its replay alike).
    static void SeedRun(uint32_t seed);

    const Replay& Played() const { return _replay; }
    // The recorded settings and difficulty into the current World's preference store.
    void ApplySettings() const;
    // Before each frame of `world`: the events its input is to take in that frame.
    void BeforeFrame(Engine::World& world);
    // Whether every recorded frame has been played.
    bool IsOver(Engine::World& world) const;

private:
    Replay _replay;
    size_t _next = 0;
};

}  // namespace Services::Replay
