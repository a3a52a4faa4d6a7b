#pragma once
// The --record and --replay options of `hexclash sim` and `hexclash play`: a run kept as a replay
// file, and a replay file played again, headless or in the window.
//
// A recorded run is seeded, stepped and set up as its replay will be: `sim` on its scenario's
// seed and fixed step, the window on a seed of its own, drawn at the start and written in the
// file, and on the fixed step of the headless runs (1/60 s a frame) instead of the measured frame
// time, so its frames and touches are all the replay needs. A replay plays on a World of its own
// with its preferences in memory, so watching one never changes the player's progress.
#include "Services/Replay/ReplayError.h"
#include "Services/Replay/ReplayFile.h"
#include "Services/Replay/ReplayPlayer.h"
#include "Services/Replay/ReplayRecorder.h"
#include "Simulation/Scenario/Scenario.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

class OutputFile;
class OutputTargets;

namespace ReplayOption {

constexpr float WINDOW_FRAME_TIME = 1.0f / 60.0f;

void AddToSim(CLI::App& command, std::optional<std::string>& recordFile, std::optional<std::string>& replayFile);
void AddToPlay(CLI::App& command, std::optional<std::string>& recordFile, std::optional<std::string>& replayFile);
// The replay is read, the record written: neither may replace the player's files or another output.
void CheckOutputs(OutputTargets& targets, const std::optional<std::string>& recordFile,
                  const std::optional<std::string>& replayFile);
// A replay starts at a level: a run opening the menus plays on from the player's saved progress,
// which a replay does not carry. Throws Simulation::ScenarioError naming the scene otherwise.
void CheckRecordable(const std::string& sceneName);

// A sim run recorded: the recorder starts before its first frame, the file is written at its end.
class SimRecording {
public:
    // Throws Simulation::ScenarioError when the scenario is not a scene run.
    SimRecording(const std::string& file, const Simulation::Scenario& scenario);
    ~SimRecording();
    void BeforeFrame(Engine::World& world);
    // After the last frame, while the run's World stands.
    void Stop();
    // Writes the file.
    void Finish();

private:
    std::unique_ptr<OutputFile> _output;
    Services::Replay::Replay _heading;
    std::optional<Services::Data::GameSettings::Difficulty> _difficulty;  // the run's own, over the stored one
    std::optional<Services::Replay::Replay> _recorded;
    std::optional<Services::Replay::ReplayRecorder> _recorder;
};

// A replay played by sim: its scenario, and its touches before each frame.
class SimReplay {
public:
    // Throws Services::Replay::ReplayError naming the file when it cannot be played.
    explicit SimReplay(const std::string& file);
    Simulation::Scenario Scenario() const;
    void BeforeFrame(Engine::World& world);

private:
    std::string _file;
    Services::Replay::ReplayPlayer _player;
    bool _started = false;
};

// Writes `replay` to `file` whole or not at all; throws OutputError naming the option.
void Save(const std::string& file, const Services::Replay::Replay& replay);

}  // namespace ReplayOption
