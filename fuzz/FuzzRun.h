#pragma once
// What the fuzzers share: the input read as JSON the way the game reads its files, the game's own
// content loaded once, and a short headless run of what an input loaded into. A refusal (a
// ConfigError or ScenarioError naming the input) is the right answer to a bad input and ends the
// case quietly; anything else that escapes — another exception, a crash, a sanitizer report, a
// hang — is a finding.
#include "Scenes/GameContent.h"
#include "Simulation/Scenario/Scenario.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Fuzz {

class FuzzRun {
public:
    // Game seconds a loaded input is played for, in frames of a tenth of a second: long enough
    // for the first frames, the first productions and sends, short enough to keep the rate up.
    static constexpr double PLAY_SECONDS = 2.0;
    static constexpr double PLAY_DT = 0.1;

    // The input parsed as JSON, or nullopt when the game refuses it as JSON.
    static std::optional<nlohmann::json> ParsedJson(const uint8_t* data, size_t size);
    // The game's assets (configuration, level list, layouts), loaded on first use.
    static std::shared_ptr<const Scenes::GameContent> ShippedContent();
    // Plays `scenario` for at most PLAY_SECONDS; a run it refuses (a map that cannot be set up, an
    // action naming a node the map does not have) ends quietly.
    static void PlayBriefly(Simulation::Scenario scenario);
    // Stops the fuzzer with `broken` on standard error unless `holds`: a promise of the game's
    // that an input broke is a finding like a crash.
    static void Require(bool holds, const char* broken);
    // A World of the fuzzer's own, alive for the whole process: it takes the lines logged outside
    // a run, neither echoed nor written to a file (one warning per input would flood the output),
    // and holds an in-memory preference store.
    static Engine::World& QuietWorld();
};

}  // namespace Fuzz
