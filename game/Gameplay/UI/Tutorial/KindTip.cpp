// Telling the new kinds of a level when it starts.
#include "Gameplay/UI/Tutorial/KindTip.h"

#include "Gameplay/Map/NodeKindRules.h"
#include "Gameplay/Map/NodeTypeNames.h"
#include "Gameplay/UI/Notice/NoticeBanner.h"
#include "Services/Events/EventBus.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

namespace Gameplay::UI::Tutorial {

using Core::NodeType;
using StartBus = Services::Events::EventBus<Services::Events::StartGameEvent>;

// Reduces the level's kinds once, at construction, to those that have a tip line, then on each
// start event picks the ones with no stored key and runs a routine that announces them one by one.
// The listener lives only while the component is enabled, and the stored keys carry what was told
// from one level to the next.
KindTip::KindTip(const std::vector<Core::NodeType>& kinds, Services::Data::GameSettings::NodeKindSettings settings)
    : _kinds(TippedKinds(kinds)), _settings(settings) {}

std::vector<Core::NodeType> KindTip::TippedKinds(const std::vector<Core::NodeType>& kinds) {
    std::vector<Core::NodeType> tipped;
    // Walking the enum rather than the input gives NodeType order and drops repeats. Default
    // settings suffice here, since only the presence of a line is tested.
    for (const auto& [type, name] : Core::EnumNames<Core::NodeType>::Members)
        if (!Map::NodeKindRules::Tip(type, {}).empty() && std::find(kinds.begin(), kinds.end(), type) != kinds.end())
            tipped.push_back(type);
    return tipped;
}

std::string KindTip::ShownKey(Core::NodeType type) { return SHOWN_KEY_PREFIX + std::string(Core::NameOf(type)); }

void KindTip::OnEnable() { StartBus::AddListener(this, &KindTip::OnStartGameHandler); }

void KindTip::OnDisable() { StartBus::RemoveListener(this, &KindTip::OnStartGameHandler); }

void KindTip::OnStartGameHandler(const Services::Events::StartGameEvent&) {
    std::vector<Core::NodeType> untold;
    std::copy_if(_kinds.begin(), _kinds.end(), std::back_inserter(untold),
                 [](Core::NodeType type) { return !Engine::Prefs::HasKey(ShownKey(type)); });
    // A start during a running round adds nothing; kinds not yet announced have no key, so a later
    // start can pick them up.
    if (untold.empty() || _telling.IsRunning()) return;
    _telling = StartRoutine(TellInTurn(std::move(untold)));
}

Engine::Task KindTip::TellInTurn(std::vector<Core::NodeType> untold) {
    for (const Core::NodeType type : untold) {
        // Marked one at a time, so a round cut short leaves the remaining kinds untold.
        Engine::Prefs::SetInt(ShownKey(type), 1);
        Services::Events::EventBus<Services::Events::ShowNoticeEvent>::RaiseRegistrationInfo(
            {Map::NodeKindRules::Tip(type, _settings)});
        co_await Engine::Delay(Notice::NoticeBanner::SHOW_SECONDS);
    }
}

}  // namespace Gameplay::UI::Tutorial
