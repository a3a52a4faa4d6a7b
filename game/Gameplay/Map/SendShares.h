#pragma once
// The share each race sends, once it has chosen one. The map controller owns it and shares it
// with its nodes, which read it for every send; a race without a choice sends the map's fraction.
#include "Core/RaceType.h"
#include "Gameplay/Map/SendShare.h"
#include "engine/core/Signal.h"

#include <map>
#include <optional>

namespace Gameplay::Map {

class SendShares {
public:
    void Set(Core::RaceType race, SendShare share) {
        _chosen[race] = share;
        Changed.Invoke(race, share);
    }
    std::optional<SendShare> Of(Core::RaceType race) const {
        const auto found = _chosen.find(race);
        return found == _chosen.end() ? std::nullopt : std::optional(found->second);
    }
    // The fraction of its units a node of `race` sends: its chosen share, or `mapFraction`.
    float FractionFor(Core::RaceType race, float mapFraction) const {
        const auto share = Of(race);
        return share ? ShareFraction(*share) : mapFraction;
    }

    // A race's share was set (also to the share it had).
    Engine::Signal<Core::RaceType, SendShare> Changed;

private:
    std::map<Core::RaceType, SendShare> _chosen;
};

}  // namespace Gameplay::Map
