// The shared parts of the fuzzers. The content is loaded once per process: a fuzzer runs
// millions of inputs and the assets never change between them.
#include "FuzzRun.h"

#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Fuzz {

std::optional<nlohmann::json> FuzzRun::ParsedJson(const uint8_t* data, size_t size) {
    try {
        // The input has no terminating zero, so its length travels with it in the view.
        return Services::Data::ConfigLoader::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size),
                                                       "input");
    } catch (const Services::Data::ConfigError&) {
        return std::nullopt;
    }
}

std::shared_ptr<const Scenes::GameContent> FuzzRun::ShippedContent() {
    // Initialised on the first call only; a load that throws leaves it unset, and the next call
    // tries again.
    static const std::shared_ptr<const Scenes::GameContent> content =
        Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
    return content;
}

void FuzzRun::PlayBriefly(Simulation::Scenario scenario) {
    scenario.Dt = PLAY_DT;
    // Only shortens: a duration of 60 becomes 2.0, about 20 frames at PLAY_DT, while 0.5 stays
    // 0.5.
    scenario.Duration = std::min(scenario.Duration, PLAY_SECONDS);
    try {
        Simulation::ScenarioRunner(std::move(scenario)).Run();
    } catch (const Simulation::ScenarioError&) {
    }
}

void FuzzRun::Require(bool holds, const char* broken) {
    if (holds) return;
    std::fprintf(stderr, "FINDING: %s\n", broken);
    // An abort, unlike an exception, cannot be swallowed by a caller's catch block.
    std::abort();
}

Engine::World& FuzzRun::QuietWorld() {
    // Built by the first call, so a fuzzer calls this before anything that may log.
    static Engine::World quiet;
    return quiet;
}

}  // namespace Fuzz
