#pragma once
// The send share control by the unit counters: one tap turns the share of its units each of the
// player's sends takes from 25 % to 50 % to 100 % and round again. Its label shows the share the
// map holds for the player's race, whoever set it (a tap, a scenario), from the start of play
// (StartGameEvent, once the map has its settings) on: the game's own half until it is changed. It sits under the in-game screen's counters and shows and
// hides with them.
#include "Core/RaceType.h"
#include "Gameplay/Map/MapController.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Gameplay::UI::Screen {

class SendShareControl : public Engine::Component {
public:
    static constexpr const char* NAME = "SendShareButton";

    // "SEND 50%".
    static std::string Label(Map::SendShare share);

    // Set once by the recipe.
    void SetParts(Engine::Button& button, Engine::Text& label);
    // The map to set the share on, and who tells the player's race (known once the level started).
    void Setup(Map::MapController& map, std::function<Core::RaceType()> playerRace);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnShareChanged(Core::RaceType race, Map::SendShare share);
    void OnStartGameHandler(const Services::Events::StartGameEvent&);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Map::MapController> _map;
    std::function<Core::RaceType()> _playerRace;
};

}  // namespace Gameplay::UI::Screen
