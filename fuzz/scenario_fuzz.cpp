// Scenario files as `hexclash sim --scenario` reads them: an input that loads is played briefly,
// a bare map or the game's own scenes with its touches.
#include "FuzzRun.h"

#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioLoader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::FuzzRun::QuietWorld();
    const auto document = Fuzz::FuzzRun::ParsedJson(data, size);
    if (!document) return 0;
    try {
        Fuzz::FuzzRun::PlayBriefly(
            Simulation::ScenarioLoader::FromJson(*document, "input", Fuzz::FuzzRun::ShippedContent()));
    } catch (const Simulation::ScenarioError&) {
    }
    return 0;
}
