// The scenario runner's command: check the outputs against the files the run keeps, read the
// scenario, apply the command line over it, open the outputs, run, report. Every output is written
// beside its target and put in place once checked, so a bad or failed run never truncates an
// earlier trace, and a full disk or a closed pipe is a failed run, not a quiet success with a
// cut-off trace. SIGINT and SIGTERM end the run after its frame, with its outputs written.
#include "SimCommand.h"

#include "AssetsOption.h"
#include "ExitStatus.h"
#include "FontOption.h"
#include "InterruptSignals.h"
#include "NumberCheck.h"
#include "OutputError.h"
#include "OutputFile.h"
#include "OutputTargets.h"
#include "DifficultyOption.h"
#include "ProfileOption.h"
#include "ReplayOption.h"
#include "Services/Data/ConfigError.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/HeadlessScreenshot.h"
#include "engine/platform/sdl/SdlUiPainter.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace {

constexpr const char* STANDARD_OUTPUT = "-";

}  // namespace

// The order of registration matters: the protocol options need --player's variable, AddToSim looks
// up the options a replay excludes, and --assets names --record and --replay, so each must come
// after those it refers to. The options write into this object's members, so it must stay at its
// address until parsing is done.
SimCommand::SimCommand(CLI::App& app) {
    _command = app.add_subcommand("sim", "Play a scenario or a scene of the game headless and report or trace it");
    auto* scenario = _command->add_option("--scenario", _choice.ScenarioFile, "Scenario file (JSON)");
    auto* scene =
        _command->add_option("--scene", _choice.SceneName, "Scene of the game to play (Boot: the whole application)");
    scenario->excludes(scene);
    _command->add_option("--player", _choice.Player, "Who plays the player's race: idle, auto or stdio (a program)")
        ->check(CLI::IsMember({"idle", "auto", "stdio"}));
    _protocol.emplace(*_command, _choice.Player);
    ProfileOption::Add(*_command, _choice.Profile);
    DifficultyOption::Add(*_command, _choice.Difficulty);
    _command->add_option("--data-dir", _dataDirectory, "Directory for the preferences and the log of a scene run");
    _command->add_option("--trace", _traceFile, "Write the trace as JSON Lines to FILE, or to standard output with -");
    _command->add_option("--stats", _statsFile,
                         "Write the run's statistics as JSON to FILE, or to standard output with -");
    _command->add_option("--seed", _choice.Seed, "Random seed (overrides the scenario)");
    _command->add_option("--screenshot", _screenshotFile, "PNG file of the last frame, drawn on the software renderer");
    _command->add_option("--font", _fontFile, "TrueType font for the --screenshot's interface (default: DejaVu Sans)");
    _command->add_option("--dt", _choice.Dt, "Seconds per frame (overrides the scenario)")
        ->check(NumberCheck::Between(Simulation::Scenario::MIN_DT, Simulation::Scenario::MAX_DT));
    _command->add_option("--duration", _choice.Duration, "Seconds to run (overrides the scenario)")
        ->check(NumberCheck::Between(0.0, Simulation::Scenario::MAX_DURATION));
    ReplayOption::AddToSim(*_command, _recordFile, _replayFile);
    auto* assets = _command->add_option("--assets", _choice.Assets, "Assets folder to play instead of the game's own")
                       ->check(CLI::ExistingDirectory);
    // A replay names a scene and its touches, not the content it was played on.
    assets->excludes("--record")->excludes("--replay");
    SnapshotOption::AddToSim(*_command, _snapshotOutFile, _snapshotAt, _snapshotFile);
}

int SimCommand::Run(bool verbose) const {
    try {
        // Runs before the replay or snapshot is read and before any output is opened, so a clash
        // of names costs nothing.
        CheckOutputs();
        if (_screenshotFile) FontOption::Check(_fontFile);
        // The replay, the recording and the protocol are declared before the runner, which holds
        // references to them through its hooks and the game pointer, so they are destroyed after
        // it.
        std::optional<ReplayOption::SimReplay> replay;
        if (_replayFile) replay.emplace(*_replayFile);
        std::optional<Gameplay::Rules::BattleSnapshot> restored;
        if (_snapshotFile) restored = SnapshotOption::Read(*_snapshotFile);
        // A restored battle is played by the choices stored in its snapshot, not by those on this
        // command line. The same choice is handed to SimSnapshots below.
        const SimRunChoice choice = restored ? SimRunChoice::FromJson(restored->Run) : _choice;
        // A replay's scenario skips ApplyOverrides, so nothing on the command line changes the
        // recorded seed, step or length.
        Simulation::Scenario scenario = replay ? replay->Scenario() : ChosenScenario(choice);
        // These refusals come before the recording creates its output and before the protocol
        // starts any program.
        if (_snapshotOutFile && (_replayFile || _dataDirectory || _protocol->IsUsed()))
            throw Simulation::ScenarioError(
                "--snapshot-out: a battle replayed, kept in a data directory or played on the bot protocol cannot "
                "be played again from a snapshot");
        if (_recordFile && _protocol->IsUsed())
            throw Simulation::ScenarioError("--record: a race played on the bot protocol is not kept in a replay");
        std::optional<ReplayOption::SimRecording> recording;
        // The recording and the protocol both read the scenario, so they must come before it is
        // moved into the runner. Start returns null when no race is played on the protocol.
        if (_recordFile) recording.emplace(*_recordFile, scenario);
        const auto protocol = _protocol->Start(scenario);
        Simulation::ScenarioRunner runner(std::move(scenario));
        if (protocol) runner.SetProtocol(protocol->Game.get());
        // --record and --replay exclude each other at parsing, so at most one of these two hooks
        // is set.
        if (recording) runner.SetBeforeFrame([&recording](Engine::World& world) { recording->BeforeFrame(world); });
        if (replay) runner.SetBeforeFrame([&replay](Engine::World& world) { replay->BeforeFrame(world); });
        runner.SetLogEcho(verbose);
        if (_dataDirectory) runner.SetDataDirectory(*_dataDirectory);
        // Set up before the trace, statistics and screenshot outputs are opened, so an interrupt
        // from here on becomes a stop request that still lets them be finished.
        InterruptSignals::Catch();
        runner.SetStopRequest(InterruptSignals::Caught);
        std::optional<OutputFile> traceOutput;
        std::optional<Simulation::TraceWriter> trace;
        if (_traceFile) {
            // The writer uses the stream of traceOutput, which is therefore opened first and,
            // being declared first, destroyed last.
            traceOutput.emplace("--trace", *_traceFile, OutputFile::StandardOutput::ALLOWED);
            trace.emplace(traceOutput->Stream());
            // The trace goes on from the snapshot's count: one taken at frame 120 gives a trace
            // that starts at 121.
            if (restored) trace->SetFirstFrame(restored->Frame + 1);
            runner.SetTrace(&*trace);
        }
        SimSnapshots snapshots(_snapshotOutFile, _snapshotAt, restored ? &*restored : nullptr,
                               _snapshotFile.value_or(""), choice.ToJson());
        runner.SetAfterFrame([&snapshots](Engine::World& world) { snapshots.AfterFrame(world); });
        std::optional<OutputFile> statsOutput;
        if (_statsFile) statsOutput.emplace("--stats", *_statsFile, OutputFile::StandardOutput::ALLOWED);
        std::optional<OutputFile> screenshotOutput;
        std::optional<Engine::HeadlessScreenshot> screenshot;
        std::optional<Engine::SdlUiPainter> painter;
        if (_screenshotFile) {
            // Opened before the run, so a target that cannot be written is found before any frame
            // is played.
            screenshotOutput.emplace("--screenshot", *_screenshotFile, OutputFile::StandardOutput::NOT_ALLOWED);
            screenshot.emplace();
            painter.emplace(FontOption::File(_fontFile));
            // The renderer keeps a pointer to the painter, which is declared after the screenshot
            // and so destroyed before it. The pointer is cleared again once the run is over.
            screenshot->Renderer().SetOverlayPainter(&*painter);
            runner.SetDrawsUnits(true);
        }
        // Both steps need the World, which is gone once Run returns: the recorder takes its result
        // and the picture is captured here, while their files are written afterwards.
        runner.SetLastFrameView([&screenshot, &recording](Engine::World& world) {
            if (recording) recording->Stop();
            if (screenshot) screenshot->Capture(world);
        });
        const Simulation::RunSummary summary = runner.Run();
        snapshots.Finish(summary.EndTime);
        if (screenshot) {
            screenshot->Renderer().SetOverlayPainter(nullptr);
            screenshot->WritePng(screenshotOutput->Stream());
            screenshotOutput->Finish();
        }
        // Standard output carries JSON alone when a trace or the statistics go there.
        const bool jsonOnStandardOutput =
            _traceFile == STANDARD_OUTPUT || _statsFile == STANDARD_OUTPUT || _protocol->UsesStandardOutput();
        // With --trace - the summary goes to standard error. With --trace run.jsonl and no other
        // use of standard output it goes to standard output.
        summary.Print(jsonOnStandardOutput ? std::cerr : std::cout);
        // Each output is finished on its own, so when a later one fails, those finished before it
        // stay in place. With --stats failing, the trace is already there.
        if (traceOutput) traceOutput->Finish();
        if (recording) recording->Finish();
        if (statsOutput) {
            statsOutput->Stream() << summary.StatsJson().dump(2) << '\n';
            statsOutput->Finish();
        }
        // Tested last, so the outputs are complete even though the command reports a failure.
        if (summary.UnsavedProgress) {
            std::cerr << "hexclash sim: " << *summary.UnsavedProgress << '\n';
            return ExitStatus::FAILURE;
        }
        return ExitStatus::OK;
    } catch (const Simulation::ScenarioError& error) {
        // The specific types come before std::runtime_error, since the first matching handler
        // wins: the general one placed earlier would take any of them derived from it and turn bad
        // input into FAILURE.
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const AssetsOption::Error& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const OutputTargets::Refusal& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const Services::Replay::ReplayError& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::BAD_INPUT;
    } catch (const FontOption::Error& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        // A font error brings its own status, because it can be bad input or a failure to start.
        return error.status;
    } catch (const Services::Data::ConfigError& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "hexclash sim: " << error.what() << '\n';
        return ExitStatus::FAILURE;
    }
}

// Before anything is read or opened: no output may replace the player's files, the scenario or
// another output.
void SimCommand::CheckOutputs() const {
    // Comparing an empty optional with "-" gives false, so an option that was not given never
    // counts as standard output.
    if (_traceFile == STANDARD_OUTPUT && _statsFile == STANDARD_OUTPUT)
        throw OutputTargets::Refusal("--trace - and --stats -: only one of them can go to standard output");
    // A race without its own command already uses standard output for its messages, and a trace or
    // statistics mixed into them would break the exchange.
    if (_protocol->UsesStandardOutput() && (_traceFile == STANDARD_OUTPUT || _statsFile == STANDARD_OUTPUT))
        throw OutputTargets::Refusal("--trace - and --stats -: standard output carries the bot protocol");
    OutputTargets targets;
    targets.KeepPlayerData(_dataDirectory);
    if (_choice.ScenarioFile) targets.KeepInput("the scenario file itself", *_choice.ScenarioFile);
    ReplayOption::CheckOutputs(targets, _recordFile, _replayFile);
    if (_fontFile) targets.KeepInput("the --font file", *_fontFile);
    if (_traceFile) targets.ClaimStream("--trace", *_traceFile);
    if (_statsFile) targets.ClaimStream("--stats", *_statsFile);
    if (_screenshotFile) targets.ClaimPng("--screenshot", *_screenshotFile);
    if (_snapshotFile) targets.KeepInput("the --snapshot file", *_snapshotFile);
    if (_snapshotOutFile) targets.ClaimStream("--snapshot-out", *_snapshotOutFile);
}

Simulation::Scenario SimCommand::ChosenScenario(const SimRunChoice& choice) const {
    Simulation::Scenario scenario = ReadScenario(choice);
    // The overrides come second, so they win over both a scenario file's values and the defaults
    // ReadScenario sets for --scene.
    ApplyOverrides(scenario, choice);
    return scenario;
}

// A folder named by --assets is loaded up front, so that a broken one is said as bad input.
Simulation::Scenario SimCommand::ReadScenario(const SimRunChoice& choice) const {
    // Without --assets the content is null and the path empty, and both are passed on like that.
    const auto content = choice.Assets ? AssetsOption::Load(choice.Assets) : nullptr;
    const std::filesystem::path assets = choice.Assets.value_or("");
    if (choice.ScenarioFile) return Simulation::ScenarioLoader::Load(*choice.ScenarioFile, content, assets);
    if (!choice.SceneName) throw Simulation::ScenarioError("needs --scenario FILE or --scene NAME");
    // The scene name is wrapped in the JSON of a scenario file, so --scene goes through the same
    // loader as --scenario. Such a run also stops once the battle is decided.
    Simulation::Scenario scenario = Simulation::ScenarioLoader::FromJson(
        nlohmann::json{{"scene", *choice.SceneName}, {"stop_when_decided", true}}, "--scene " + *choice.SceneName, content);
    // These defaults apply to --scene alone; a scenario file keeps its own duration and difficulty
    // unless an option overrides them.
    scenario.Duration = SCENE_DURATION;
    if (auto* scenes = std::get_if<Simulation::SceneScenario>(&scenario.PlayedOn))
        scenes->Difficulty = DifficultyOption::COMMAND_DEFAULT;
    return scenario;
}

void SimCommand::ApplyOverrides(Simulation::Scenario& scenario, const SimRunChoice& choice) const {
    // Null when the scenario is not a scene run; --player, --difficulty and --data-dir are then
    // refused rather than ignored.
    auto* scenes = std::get_if<Simulation::SceneScenario>(&scenario.PlayedOn);
    if (choice.Player) {
        if (!scenes)
            throw Simulation::ScenarioError(
                "--player needs a scene run (--scene, or a scenario with \"scene\" or \"boot\")");
        // A program on the protocol plays through gestures of its own; the scene run's player stays idle.
        scenes->Player = *choice.Player == "auto" ? Simulation::ScenarioPlayer::AUTO : Simulation::ScenarioPlayer::IDLE;
    }
    // Tested after --player is applied, so the player that will really play counts: a scenario
    // file that asks for the autoplayer gets a profile even without --player, while --profile with
    // --player idle is refused. The profile is assigned while the loaded profiles, a temporary,
    // still exist.
    if (scenes && scenes->Player == Simulation::ScenarioPlayer::AUTO)
        scenes->AutoProfile = *ProfileOption::Load(choice.Assets).Named(choice.Profile.value_or(ProfileOption::DEFAULT));
    else if (choice.Profile)
        throw Simulation::ScenarioError("--profile needs the autoplayer (--player auto)");
    if (choice.Difficulty) {
        if (!scenes)
            throw Simulation::ScenarioError(
                "--difficulty needs a scene run (--scene, or a scenario with \"scene\" or \"boot\")");
        scenes->Difficulty = DifficultyOption::Of(choice.Difficulty);
    }
    if (_dataDirectory && !scenes)
        throw Simulation::ScenarioError(
            "--data-dir needs a scene run (--scene, or a scenario with \"scene\" or \"boot\")");
    // What counts is whether a value was given, not what it is, so --seed 0 and --duration 0
    // override the scenario too.
    if (choice.Seed) scenario.Seed = *choice.Seed;
    if (choice.Dt) scenario.Dt = *choice.Dt;
    if (choice.Duration) scenario.Duration = *choice.Duration;
}
