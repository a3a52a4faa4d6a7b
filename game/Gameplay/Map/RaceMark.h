#pragma once
// Shows on a node's hex the mark of the race that owns it (Models::RaceMarks: dots for blue,
// spikes for red, nothing for the neutral grey or an unowned hex), so a player who cannot tell the
// colours apart still sees whose hex it is. It sits on the node's object and follows the node's
// owner each frame; it draws and decides nothing else.
#include "Core/RaceType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Gameplay::Map {

class RaceMark final : public Engine::Component {
public:
    // `dots` and `spikes`: the node's two mark objects, both hidden until the node is owned.
    RaceMark(Engine::GameObject& dots, Engine::GameObject& spikes) : _dots(dots), _spikes(spikes) {}

    void OnFrame() override;

private:
    void Show(Core::RaceType owner);

    Engine::Ref<Engine::GameObject> _dots;
    Engine::Ref<Engine::GameObject> _spikes;
    Core::RaceType _shownFor = Core::RaceType::NONE;
};

}  // namespace Gameplay::Map
