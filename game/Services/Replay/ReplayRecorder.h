#pragma once
// Records a run as a replay while it plays: every event the World's input receives, with the
// frame that takes it, and every pause asked for outside the touches. It only watches, so a run
// recorded is the run it would have been. Made before the run's first frame, with its preference
// store open (the settings are read then), and kept until the run ends.
//
//   ReplayRecorder recorder(world, {.Scene = "Level_12", .Seed = 7});
//   // ... the run's frames; a key that pauses: recorder.NotePause(), then raise the pause ...
//   ReplayFile::Write(out, recorder.Finish());
#include "Services/Replay/Replay.h"

namespace Engine {
class World;
}

namespace Services::Replay {

class ReplayRecorder {
public:
    // `heading` gives the scene, seed, time step and bot; the rest is filled in as the run goes.
    ReplayRecorder(Engine::World& world, Replay heading);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // A pause the player asked for outside the touches (a key, the window losing focus), about to
    // be raised.
    void NotePause();
    // The replay of the frames played so far.
    Replay Finish() const;

private:
    int64_t NextFrame() const;

    Engine::World& _world;
    Replay _replay;
};

}  // namespace Services::Replay
