// Recording runs into replay files and playing them back, for the sim and play commands.
#include "ReplayOption.h"

#include "OutputFile.h"
#include "OutputTargets.h"
#include "Scenes/GameScenes.h"
#include "Services/Data/Player/PlayerDifficulty.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioLoader.h"

#include <nlohmann/json.hpp>

namespace ReplayOption {
namespace {

constexpr const char* RECORD_HELP = "Keep the run as a replay in FILE";
constexpr const char* REPLAY_HELP = "Play the replay in FILE, frame for frame";

}  // namespace

void AddToSim(CLI::App& command, std::optional<std::string>& recordFile, std::optional<std::string>& replayFile) {
    auto* record = command.add_option("--record", recordFile, RECORD_HELP);
    auto* replay = command.add_option("--replay", replayFile, REPLAY_HELP);
    replay->excludes(record);
    // get_option throws for an option that is not registered yet, so the command must add all of
    // these before calling this function.
    for (const char* played : {"--scenario", "--scene", "--player", "--profile", "--bot", "--seed", "--dt", "--duration"})
        replay->excludes(command.get_option(played));
}

void AddToPlay(CLI::App& command, std::optional<std::string>& recordFile, std::optional<std::string>& replayFile) {
    auto* record = command.add_option("--record", recordFile, RECORD_HELP);
    auto* replay = command.add_option("--replay", replayFile, REPLAY_HELP + std::string(" (Space pauses, 1, 2 and 4 set the speed)"));
    replay->excludes(record);
    for (const char* played : {"--scene", "--screenshot", "--data-dir"}) replay->excludes(command.get_option(played));
}

void CheckOutputs(OutputTargets& targets, const std::optional<std::string>& recordFile,
                  const std::optional<std::string>& replayFile) {
    if (replayFile) targets.KeepInput("the --replay file", *replayFile);
    if (!recordFile) return;
    // Refused here because ClaimStream also serves --trace and --stats, where "-" is a valid name.
    if (*recordFile == "-") throw OutputTargets::Refusal("--record -: a replay is written to a file, not standard output");
    targets.ClaimStream("--record", *recordFile);
}

void CheckRecordable(const std::string& sceneName) {
    // Only these exact names are refused; any other name, even one no scene has, passes here.
    for (const char* menu : {Scenes::GameScenes::BOOT, Scenes::GameScenes::MAIN_MENU, Scenes::GameScenes::LEVEL_SELECT})
        if (sceneName == menu)
            throw Simulation::ScenarioError("--record needs a level to start at, not " + sceneName +
                                            ": the menus play on from the saved progress, which a replay does not keep");
}

void Save(const std::string& file, const Services::Replay::Replay& replay) {
    // Finish comes last: if writing the replay throws, it is not reached and the target is not
    // replaced.
    OutputFile output("--record", file, OutputFile::StandardOutput::NOT_ALLOWED);
    Services::Replay::ReplayFile::Write(output.Stream(), replay);
    output.Finish();
}

SimRecording::SimRecording(const std::string& file, const Simulation::Scenario& scenario) {
    // The scenario is checked before the output is created at the end, so a refused run touches no
    // file. The heading gets all but the difficulty here, since that may depend on the stored
    // preferences.
    const auto* scenes = std::get_if<Simulation::SceneScenario>(&scenario.PlayedOn);
    if (!scenes)
        throw Simulation::ScenarioError("--record needs a scene run (--scene, or a scenario with \"scene\" or \"boot\")");
    CheckRecordable(scenes->SceneName);
    _heading.Scene = scenes->SceneName;
    _heading.Seed = scenario.Seed;
    _heading.Dt = scenario.Dt;
    _heading.Bot = scenes->Bot;
    _difficulty = scenes->Difficulty;
    _output = std::make_unique<OutputFile>("--record", file, OutputFile::StandardOutput::NOT_ALLOWED);
}

// Defined here because the header only declares OutputFile, and destroying the unique_ptr needs
// the complete type.
SimRecording::~SimRecording() = default;

void SimRecording::BeforeFrame(Engine::World& world) {
    // Called before each frame, but only the first call creates the recorder, as no World exists
    // when this object is made. Stop empties _recorder, so a call after it would begin a new
    // recording.
    if (_recorder) return;
    // Read when the run starts, from the store the game process reads it from.
    _heading.Difficulty = _difficulty.value_or(Services::Data::Player::PlayerDifficulty::Stored());
    _recorder.emplace(world, _heading);
}

void SimRecording::Stop() {
    // The result is moved out of the recorder before it is destroyed, so Finish can write the file
    // after the World is gone. A second Stop changes nothing.
    if (_recorder) _recorded = _recorder->Finish();
    _recorder.reset();
}

void SimRecording::Finish() {
    // Nothing is recorded when no frame was started; the output is then left unfinished.
    if (!_recorded) return;
    Services::Replay::ReplayFile::Write(_output->Stream(), *_recorded);
    _output->Finish();
}

SimReplay::SimReplay(const std::string& file) : _file(file), _player(Services::Replay::ReplayFile::Load(file)) {}

Simulation::Scenario SimReplay::Scenario() const {
    const Services::Replay::Replay& replay = _player.Played();
    Simulation::Scenario scenario =
        Simulation::ScenarioLoader::FromJson(nlohmann::json{{"scene", replay.Scene}, {"bot", replay.Bot}}, _file);
    // Seed and step come from the recording, and the length from its frame count: 600 frames of
    // 0.02 s give a Duration of 12 s.
    scenario.Seed = replay.Seed;
    scenario.Dt = replay.Dt;
    scenario.Duration = static_cast<double>(replay.Frames) * replay.Dt;
    return scenario;
}

void SimReplay::BeforeFrame(Engine::World& world) {
    // The settings are applied once, ahead of the first frame's touches, and not again on later
    // frames.
    if (!_started) _player.ApplySettings();
    _started = true;
    _player.BeforeFrame(world);
}

}  // namespace ReplayOption
