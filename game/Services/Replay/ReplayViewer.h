#pragma once
// A replay watched in the window or the page: the recorded frames stepped at 1x, 2x or 4x (one, two or four
// frames of the replay's time step for each frame of the window), or held while paused, and the
// last frame held once the replay is over. Space pauses and resumes, 1, 2 and 4 set the speed.
#include "Services/Replay/ReplayPlayer.h"

#include <iosfwd>
#include <string>

namespace Engine {
class World;
}

namespace Services::Replay {

class ReplayViewer {
public:
    // `report` is told when the replay is over, and how to leave (`leaving`: "close the window").
    ReplayViewer(Engine::World& world, ReplayPlayer& player, std::ostream& report, std::string leaving);

    void OnKey(const std::string& key);
    // One frame of the window.
    void Frame();
    int Speed() const { return _speed; }
    bool IsPaused() const { return _paused; }

private:
    void Draw();

    Engine::World& _world;
    ReplayPlayer& _player;
    std::ostream& _report;
    std::string _leaving;
    int _speed = 1;
    bool _paused = false;
    bool _reportedOver = false;
};

}  // namespace Services::Replay
