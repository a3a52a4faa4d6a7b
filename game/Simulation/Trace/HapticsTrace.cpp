// Pulses as trace lines.
#include "Simulation/Trace/HapticsTrace.h"

namespace Simulation {
namespace {

// Each pulse becomes one line through the shared writer, written as it arrives with nothing
// stored. A value outside the four named cases falls past the switch and is written as UNKNOWN.
const char* PulseName(Engine::HapticPulse pulse) {
    switch (pulse) {
    case Engine::HapticPulse::Selection: return "SELECTION";
    case Engine::HapticPulse::Light: return "LIGHT";
    case Engine::HapticPulse::Medium: return "MEDIUM";
    case Engine::HapticPulse::Heavy: return "HEAVY";
    }
    return "UNKNOWN";
}

}  // namespace

void HapticsTrace::Pulse(Engine::HapticPulse pulse) { _writer.Write("vibrate", {{"type", PulseName(pulse)}}); }

}  // namespace Simulation
