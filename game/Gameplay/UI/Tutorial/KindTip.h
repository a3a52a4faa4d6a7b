#pragma once
// The level-start tip for the node kinds a player meets for the first time: when play starts, each
// special kind on the board that the player has not been told of yet gets its line
// (NodeKindRules::Tip) as a notice, one after another, NoticeBanner::SHOW_SECONDS apart. A kind
// is told once per player: the store keeps "KindTipShown.<KIND>" from the moment its line shows.
// The level's recipe adds it only to a level that has such kinds; it changes nothing in play.
#include "Core/NodeType.h"
#include "Services/Data/GameSettings/NodeKindSettings.h"
#include "Services/Events/GameEvents.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Gameplay::UI::Tutorial {

class KindTip : public Engine::Component {
public:
    static constexpr const char* SHOWN_KEY_PREFIX = "KindTipShown.";

    // `kinds`: the kinds of the level's nodes, in any order and with repeats.
    KindTip(const std::vector<Core::NodeType>& kinds, Services::Data::GameSettings::NodeKindSettings settings);

    // The kinds, among `kinds`, that have a tip line, each once in NodeType order.
    static std::vector<Core::NodeType> TippedKinds(const std::vector<Core::NodeType>& kinds);
    static std::string ShownKey(Core::NodeType type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartGameHandler(const Services::Events::StartGameEvent&);
    Engine::Task TellInTurn(std::vector<Core::NodeType> untold);

    std::vector<Core::NodeType> _kinds;
    Services::Data::GameSettings::NodeKindSettings _settings;
    Engine::RoutineHandle _telling;
};

}  // namespace Gameplay::UI::Tutorial
