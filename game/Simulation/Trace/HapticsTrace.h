#pragma once
// The haptics device of a traced scene run: every pulse the game gives becomes a "vibrate" line
// with its strength by the game's own names (SELECTION, LIGHT, MEDIUM, HEAVY).
#include "Simulation/Trace/TraceWriter.h"
#include "engine/core/HapticsDevice.h"

namespace Simulation {

class HapticsTrace final : public Engine::HapticsDevice {
public:
    explicit HapticsTrace(TraceWriter& writer) : _writer(writer) {}

    void Pulse(Engine::HapticPulse pulse) override;

private:
    TraceWriter& _writer;
};

}  // namespace Simulation
