// A game played in a window (SDL's dummy video driver, fingers pushed as SDL events) and kept as a
// replay plays again in a headless run with its trace byte for byte, though the window saw its
// touches in window pixels and stepped its own frame loop.
#include "Gameplay/Map/MapController.h"

#include "ClassicAssets.h"
#include "Scenes/GameContent.h"
#include "Services/Replay/ReplayFile.h"
#include "Services/Replay/ReplayPlayer.h"
#include "Services/Replay/ReplayRecorder.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "Simulation/Scenario/ScenarioFrameDriver.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "Simulation/Scenario/SceneRun.h"
#include "Simulation/Trace/HapticsTrace.h"
#include "Simulation/Trace/TraceWriter.h"
#include "Util/CollectionExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/LogicalScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr uint32_t SEED = 11;
// Used both as the window's fixed step and as the Dt in the replay's heading, so both runs advance
// by the same value.
constexpr float FRAME = 1.0f / 60.0f;
constexpr const char* LEVEL = "Level_01";
// 900 frames of 1/60 s make 15 seconds of play.
constexpr int FRAMES = 900;

// Searches the roots of the active scene and returns the first map found, or null when the scene
// has none. Callers look it up again instead of keeping the pointer.
Gameplay::Map::MapController* ActiveMap() {
    for (const auto& root : Engine::World::Current().Scenes().ActiveScene()->Roots())
        if (auto* map = root->GetComponentInChildren<Gameplay::Map::MapController>()) return map;
    return nullptr;
}

// SDL gives finger positions as fractions of the window from 0 to 1, so the screen point is
// divided by the logical screen's size.
glm::vec2 Normalized(const glm::vec3& world) {
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world)) / Engine::LogicalScreen::Size();
}

// The touch and finger ids are the same on every call, which ties down, motion and up together as
// one finger. SDL copies the event into its queue, so a local variable is enough.
void PushFinger(Uint32 type, glm::vec2 normalized) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 1;
    event.tfinger.x = normalized.x;
    event.tfinger.y = normalized.y;
    SDL_PushEvent(&event);
}

// The player's fingers: from each of the player's nodes to a neighbour it does not own, one
// gesture every second of play.
void Touch(int frame) {
    // Leaves the first second alone, then acts in the first three frames of each second: frames
    // 120, 121 and 122 make one gesture, and 123 to 179 do nothing.
    if (frame < 60 || frame % 60 > 2) return;
    Gameplay::Map::MapController* map = ActiveMap();
    if (!map) return;
    const auto& nodes = map->Nodes();
    // frame / 60 is the same in all three frames of a gesture, so they pick the same node: 120 to
    // 122 give 2. The remainder wraps around on maps with fewer nodes than seconds played.
    const Gameplay::Map::MapNode* from = nodes[static_cast<size_t>(frame / 60) % nodes.size()];
    // The turn goes to the map's first node when the picked one does not belong to BLUE.
    if (from->MyOwner() != Core::RaceType::BLUE) from = nodes.front();
    const Gameplay::Map::INode* to = nullptr;
    // The loop does not stop at a match, so the last neighbour with another owner is the target.
    for (const Gameplay::Map::INode& neighbour : from->Neighbours())
        if (neighbour.MyOwner() != from->MyOwner()) to = &neighbour;
    // A node surrounded by nodes of its own owner has no target, and nothing is pushed in this
    // frame.
    if (!to) return;
    // Each phase falls in a frame of its own, so the game sees the finger go down, move and lift
    // over three steps.
    if (frame % 60 == 0) PushFinger(SDL_FINGERDOWN, Normalized(from->MyPosition()));
    if (frame % 60 == 1) PushFinger(SDL_FINGERMOTION, Normalized(to->MyPosition()));
    if (frame % 60 == 2) PushFinger(SDL_FINGERUP, Normalized(to->MyPosition()));
}

// The window's game: traced as a headless run traces its scenes, recorded as `play --record` does.
std::string PlayInTheWindow(const std::shared_ptr<const Scenes::GameContent>& content,
                            Services::Replay::Replay& replay) {
    // Declared first and so destroyed last, after the window, recorder and scene run that work
    // with it.
    Engine::World world;
    world.GetLogger().SetEcho(false);
    // The engine and the collection helpers are seeded separately; leave one out and the run could
    // no longer be repeated from the replay's seed.
    Engine::Random::Seed(SEED);
    Util::CollectionExtension::Seed(SEED);
    std::ostringstream traced;
    Simulation::TraceWriter trace(traced);
    Simulation::ActionPlayer actions({});
    // The driver object is marked to survive scene loads, since otherwise loading the level would
    // take it away along with the old scene.
    Engine::GameObject& driver = world.CreateObject("ScenarioDriver");
    driver.MarkSurvivesSceneLoad();
    driver.AddComponent<Simulation::ScenarioFrameDriver>().SetActions(actions);
    Simulation::SceneScenario scenario;
    scenario.SceneName = LEVEL;
    scenario.Content = content;
    Simulation::SceneRun scenes(scenario, SEED, actions, &trace);
    // Only the starting conditions are filled in here; the events and the number of frames come
    // from the recorder.
    Services::Replay::Replay heading;
    heading.Scene = LEVEL;
    heading.Seed = SEED;
    heading.Dt = FRAME;
    // Set up before scenes.Start, so the recorder is in place when the level begins.
    Services::Replay::ReplayRecorder recorder(world, heading);
    scenes.Start();
    Engine::SdlWindow window(world);
    Simulation::HapticsTrace pulses(trace);  // the window's pulses to the trace, not to a rumble
    window.UseHaptics(pulses);
    // The time the window measured is ignored and the world moves on by FRAME, so the trace does
    // not depend on how fast the machine runs.
    window.SetFrameStep([&world](float) { world.Step(FRAME); });
    window.BeginFrames();
    // The order matters: the finger is pushed before PumpEvents, so PlayFrame steps the world with
    // the touch of the same frame, and AfterFrame follows the finished step.
    for (int frame = 0; frame < FRAMES; ++frame) {
        Touch(frame);
        window.PumpEvents();
        window.PlayFrame();
        scenes.AfterFrame();
    }
    window.EndFrames();
    // Taken after the last frame, so the recording covers the whole game. It goes out through the
    // parameter because the return value is the trace.
    replay = recorder.Finish();
    return traced.str();
}

// The headless counterpart of PlayInTheWindow. Scene and bot go through the scenario loader as
// they would from a file; seed, step and duration are then set directly from the replay.
std::string PlayTheReplay(const Services::Replay::Replay& replay) {
    Simulation::Scenario scenario =
        Simulation::ScenarioLoader::FromJson(nlohmann::json{{"scene", replay.Scene}, {"bot", replay.Bot}},
                                             "window.hxreplay", nullptr, Testing::ClassicAssets());
    scenario.Seed = replay.Seed;
    scenario.Dt = replay.Dt;
    // Frames times step: 900 frames of 1/60 s give 15 seconds. Without this the run would last for
    // the loader's default duration.
    scenario.Duration = static_cast<double>(replay.Frames) * replay.Dt;
    Simulation::ScenarioRunner runner(std::move(scenario));
    std::ostringstream traced;
    Simulation::TraceWriter trace(traced);
    runner.SetTrace(&trace);
    Services::Replay::ReplayPlayer player(replay);
    // The recorded input is fed in ahead of each frame. The lambda holds a reference to `player`,
    // which therefore has to live until Run returns.
    runner.SetBeforeFrame([&player](Engine::World& world) { player.BeforeFrame(world); });
    runner.Run();
    return traced.str();
}

TEST(ReplayWindowTest, AWindowGameKeptAsAReplayPlaysAgainWithItsTrace) {
    // Set before the window is created, because SDL chooses its drivers when it initialises. The
    // final 1 overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto content = Testing::ClassicContent();
    Services::Replay::Replay recorded;
    const std::string windowTrace = PlayInTheWindow(content, recorded);
    std::ostringstream file;
    // The recording goes through the file format and back instead of straight to the player, so
    // anything lost in writing shows up as a different trace.
    Services::Replay::ReplayFile::Write(file, recorded);
    const Services::Replay::Replay replay = Services::Replay::ReplayFile::Parse(file.str(), "window.hxreplay");
    // Guards against an almost empty recording. The fingers can make at most 14 gestures, from
    // frame 60 to frame 840, of three events each, which is 42.
    ASSERT_GT(replay.Events.size(), 20u);
    EXPECT_NE(windowTrace.find("\"ev\":\"launch\""), std::string::npos) << "the fingers sent nothing";

    std::string replayTrace = PlayTheReplay(replay);
    // Finds the start of the last record and drops everything from there on. If no record were
    // found, erase would throw std::out_of_range.
    replayTrace.erase(replayTrace.rfind("{\"t\""));  // the run's "end" line, which the window does not write
    EXPECT_TRUE(windowTrace == replayTrace) << windowTrace.size() << " against " << replayTrace.size() << " bytes";
}

}  // namespace
