// Stepping a replay by the viewer's speed, or drawing it still.
#include "Services/Replay/ReplayViewer.h"

#include "engine/core/World.h"

#include <ostream>

namespace Services::Replay {

ReplayViewer::ReplayViewer(Engine::World& world, ReplayPlayer& player, std::ostream& report, std::string leaving)
    : _world(world), _player(player), _report(report), _leaving(std::move(leaving)) {}

void ReplayViewer::OnKey(const std::string& key) {
    if (key == "Space") _paused = !_paused;
    if (key == "1" || key == "2" || key == "4") _speed = key[0] - '0';
}

void ReplayViewer::Frame() {
    bool stepped = false;
    for (int i = 0; i < _speed && !_paused && !_player.IsOver(_world); ++i) {
        _player.BeforeFrame(_world);
        _world.Step(static_cast<float>(_player.Played().Dt));
        stepped = true;
    }
    if (!stepped) Draw();
    if (_player.IsOver(_world) && !_reportedOver) {
        _reportedOver = true;
        _report << "replay over: " << _player.Played().Frames << " frames played; " << _leaving << " to leave"
                << std::endl;
    }
}

// A frame not stepped is drawn as it stands, so the window keeps showing it.
void ReplayViewer::Draw() {
    if (Engine::FrameRenderer* renderer = _world.Renderer()) renderer->DrawFrame(_world);
}

}  // namespace Services::Replay
