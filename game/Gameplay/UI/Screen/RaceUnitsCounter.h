#pragma once
// The in-game unit counters: one text per entry, each showing the units of one race. Several
// entries may show the same race.
#include "Gameplay/Units/RaceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace Gameplay::UI::Screen {

class RaceUnitsCounter final : public Engine::Component {
public:
    struct RaceCounter {
        Units::RaceType Type = Units::RaceType::NONE;
        Engine::Ref<Engine::Text> _counterText;
    };

    // The entries, set once by the recipe.
    void SetCounters(std::vector<RaceCounter> counters);

    // Writes `amount` as a plain decimal number into every entry of race `type`.
    void UpdateCount(Units::RaceType type, int32_t amount);

private:
    std::vector<RaceCounter> _counters;
};

} // namespace Gameplay::UI::Screen
