#pragma once
// The in-game unit counters: one text per entry, each showing the units of one race. Several
// entries may show the same race. A counter's first number is written at once (the level's
// starting units); after that each change counts up or down to the new number over at most
// COUNT_SECONDS of game time, one whole number at a time, so a battle's swings read as motion.
#include "Core/RaceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Gameplay::UI::Screen {

class RaceUnitsCounter final : public Engine::Component {
public:
    static constexpr float COUNT_SECONDS = 0.4f;

    struct RaceCounter {
        Core::RaceType Type = Core::RaceType::NONE;
        Engine::Ref<Engine::Text> _counterText;
    };

    // The entries, set once by the recipe.
    void SetCounters(std::vector<RaceCounter> counters);

    // Every entry of race `type` goes to `amount`, written as a plain decimal number.
    void UpdateCount(Core::RaceType type, int32_t amount);

    void OnFrame() override;

private:
    // Where an entry's text is on its way.
    struct Count {
        std::optional<double> Shown;  // the number on the text, once one was written
        int32_t Target = 0;
        double Speed = 0.0;  // numbers per second towards the target
    };
    static void Write(const RaceCounter& counter, Count& count, double value);

    std::vector<RaceCounter> _counters;
    std::vector<Count> _counts;  // one per entry
};

}  // namespace Gameplay::UI::Screen
