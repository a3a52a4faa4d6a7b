// The game's sounds: every recipe renders a clean clip, and a level played through touches sounds
// its moments (a grip, a whoosh per wave, landings, captures, the end phrase and the summary's
// loop after it) in the trace; the busiest battle's sounds, mixed as the device mixes them, never
// reach full scale.
#include "Gameplay/FX/GameSounds.h"

#include "ClassicAssets.h"
#include "Gameplay/FX/SoundFXController.h"
#include "PlayedRun.h"
#include "Simulation/Scenario/ScenarioLoader.h"
#include "Simulation/Scenario/ScenarioRunner.h"
#include "TinyGameContent.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Core::RaceType;
using Gameplay::FX::GameSounds;
using Json = nlohmann::ordered_json;
using Testing::PlayedRun;

// Keeps every clip loaded into it.
class ClipDevice final : public Engine::AudioDevice {
public:
    // Keyed by name, so a clip loaded twice counts once and the size is the number of distinct
    // sounds.
    std::map<std::string, Engine::SoundClip> clips;

    bool NeedsSamples() const override { return true; }
    void Load(const std::string& name, const Engine::SoundClip& clip) override { clips[name] = clip; }
    void PlayEffect(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void StopMusic() override {}
    void SetVolumes(float, float) override {}
};

bool IsMusic(const std::string& name) {
    return name == GameSounds::MENU_MUSIC || name == GameSounds::LEVEL_MUSIC || name == GameSounds::SUMMARY_MUSIC;
}

// Effects start and end in silence; a music loop's last sample leads smoothly into its first.
TEST(GameSoundsTest, EverySoundRendersAudibleWithoutAClickAtItsEdges) {
    Engine::World world;
    ClipDevice device;
    Gameplay::FX::GameSounds::Register(world.GetAudio());
    world.GetAudio().SetDevice(&device);
    // Stops the test if a sound did not arrive; otherwise the loop below would pass without having
    // looked at it.
    ASSERT_EQ(device.clips.size(), GameSounds::ALL.size());
    for (const auto& [name, clip] : device.clips) {
        const std::vector<int16_t>& samples = clip.Samples;
        ASSERT_FALSE(samples.empty()) << name;
        // The samples are compared by magnitude, so a deep negative swing counts too. std::abs
        // works on int here, so -32768 gives 32768 without overflow.
        const int peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                    [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
        // 32767 / 20 is 1638, so the loudest sample must exceed about 5 percent of full scale.
        EXPECT_GT(peak, 32767 / 20) << name;
        EXPECT_LT(peak, 32767) << name << " is clipped";
        if (IsMusic(name)) {
            // A loop may start and end away from zero; only the jump from its last sample to its
            // first is limited, to less than 655.
            EXPECT_LT(std::abs(samples.back() - samples.front()), 32767 / 50) << name;
        } else {
            EXPECT_LT(std::abs(samples.front()), 32767 / 50) << name;
            // The end is held to a tighter limit than the start: below 163 against below 655.
            EXPECT_LT(std::abs(samples.back()), 32767 / 200) << name;
        }
    }
    // The device is declared after the World and is destroyed first, so it is detached here to
    // leave the audio system no pointer to a dead object.
    world.GetAudio().SetDevice(nullptr);
}

class GameSoundsRunTest : public ::testing::Test {
protected:
    // The runner ends with this call, and only the returned PlayedRun is left to inspect.
    static PlayedRun Play(const std::string& scenario, RaceType strongRace) {
        Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
            nlohmann::json::parse(scenario), "test", Testing::TinyGameContent({"Tiny_1"}, strongRace)));
        return PlayedRun::Of(runner);
    }

    static std::vector<std::string> Names(const PlayedRun& run) {
        std::vector<std::string> names;
        // A line without a name is listed by its kind, which is how "stop" gets among the sound
        // names. The fallback is evaluated for named lines as well, so every sound line must have
        // a kind.
        for (const Json& line : run.Lines("sound"))
            names.push_back(line.value("name", line["kind"].get<std::string>()));
        return names;
    }
};

// With the bot off, the three drags from node 0 to node 1 are the only scripted moves. The run
// ends when the level is decided, or after 30 seconds.
constexpr const char* WON_LEVEL = R"({"scene": "Tiny_1", "bot": false, "stop_when_decided": true, "duration": 30,
    "actions": [{"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]}]})";

// The names must be adjacent, not merely in order: stop, hit, win does not contain the run stop,
// win.
bool HasInOrder(const std::vector<std::string>& names, const std::vector<std::string>& run) {
    return std::search(names.begin(), names.end(), run.begin(), run.end()) != names.end();
}

// The autoplayer's first level has every moment of a fight: grips, sends, hits and reinforcements,
// captures, upgrades and cool-downs.
TEST_F(GameSoundsRunTest, AWonLevelPlaysItsMusicEveryMomentOfTheFightAndEndsOnTheWinPhrase) {
    Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
        nlohmann::json::parse(R"({"scene": "Level_01", "player": "auto", "stop_when_decided": true, "duration": 90})"),
        "test", nullptr, Testing::ClassicAssets()));
    const PlayedRun run = PlayedRun::Of(runner);
    ASSERT_EQ(run.summary.Result(), "win");
    const std::vector<std::string> names = Names(run);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), GameSounds::LEVEL_MUSIC);
    const std::set<std::string> heard(names.begin(), names.end());
    for (const char* moment :
         {GameSounds::NODE_PRESS, GameSounds::SEND, GameSounds::HIT, GameSounds::REINFORCE, GameSounds::CAPTURE,
          GameSounds::UPGRADE_START, GameSounds::UPGRADE_COMPLETE, GameSounds::COOLDOWN_READY})
        EXPECT_TRUE(heard.contains(moment)) << moment;
    EXPECT_TRUE(HasInOrder(names, {"stop", GameSounds::WIN}));
    EXPECT_FALSE(heard.contains(GameSounds::LOSE));
}

TEST_F(GameSoundsRunTest, ALostLevelEndsOnTheLosePhrase) {
    const std::vector<std::string> names =
        Names(Play(R"({"scene": "Tiny_1", "stop_when_decided": true, "duration": 120})", RaceType::RED));
    EXPECT_TRUE(HasInOrder(names, {"stop", GameSounds::LOSE}));
    EXPECT_EQ(std::count(names.begin(), names.end(), GameSounds::WIN), 0);
    // The scenario scripts no player action, so a press sound here would have come from someone
    // other than the player.
    EXPECT_EQ(std::count(names.begin(), names.end(), GameSounds::NODE_PRESS), 0);
}

// A wave is several units leaving in one frame; it whooshes once, in that frame.
TEST_F(GameSoundsRunTest, EachWaveWhooshesOnceNotOncePerUnit) {
    const PlayedRun run = Play(WON_LEVEL, RaceType::BLUE);
    // The set merges launches of the same frame into one wave and keeps the frames in ascending
    // order for the comparison at the end.
    std::set<int> waveFrames;
    for (const Json& launch : run.Lines("launch")) waveFrames.insert(launch["frame"].get<int>());
    // A vector, unlike the set, keeps repeats, so two whooshes in one frame would make the lists
    // differ.
    std::vector<int> whooshFrames;
    for (const Json& sound : run.Lines("sound"))
        if (sound.value("name", "") == GameSounds::SEND) whooshFrames.push_back(sound["frame"].get<int>());
    ASSERT_FALSE(waveFrames.empty());
    // Fewer frames than launches means at least one wave had several units. With single-unit waves
    // only, one sound per unit would pass as well.
    EXPECT_LT(waveFrames.size(), run.Lines("launch").size());
    EXPECT_EQ(whooshFrames, (std::vector<int>(waveFrames.begin(), waveFrames.end())));
}

// A tap on the bot's node is refused aloud, and it grips nothing.
TEST_F(GameSoundsRunTest, ATapOnANodeThatIsNotThePlayersSoundsTheRefusal) {
    const PlayedRun run =
        Play(R"({"scene": "Tiny_1", "bot": false, "duration": 2, "actions": [{"t": 1, "tap": 1}]})", RaceType::BLUE);
    const std::vector<std::string> names = Names(run);
    EXPECT_EQ(std::count(names.begin(), names.end(), GameSounds::REFUSED), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), GameSounds::NODE_PRESS), 0);
    EXPECT_EQ(run.Values("bus", "SendReason", "type", "GestureRefusedEvent"), std::vector<Json>{"NOT_OWN_NODE"});
}

// After the end phrase the screen is not silent: the summary's soft loop follows once the phrase
// has rung out, and plays on until the player leaves.
struct EndCase {
    const char* name;
    const char* scenario;
    RaceType strongRace;
    const char* phrase;
};

class GameSoundsEndTest : public GameSoundsRunTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameSoundsEndTest, TheSummaryLoopPlaysUnderTheEndScreen) {
    const PlayedRun run = Play(GetParam().scenario, GetParam().strongRace);
    ASSERT_TRUE(run.First("winner"));
    double phraseAt = -1.0, loopAt = -1.0;
    std::vector<std::string> afterLoop;
    for (const Json& line : run.Lines("sound")) {
        const std::string name = line.value("name", line["kind"].get<std::string>());
        if (loopAt >= 0.0) afterLoop.push_back(name);
        if (name == GetParam().phrase) phraseAt = line["t"].get<double>();
        if (name == GameSounds::SUMMARY_MUSIC) loopAt = line["t"].get<double>();
    }
    ASSERT_GE(phraseAt, 0.0);
    ASSERT_GE(loopAt, 0.0) << "the end screen went silent";
    EXPECT_NEAR(loopAt - phraseAt, Gameplay::FX::SoundFXController::SUMMARY_MUSIC_DELAY, 0.05);
    EXPECT_EQ(std::count(afterLoop.begin(), afterLoop.end(), "stop"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, GameSoundsEndTest,
                         ::testing::Values(EndCase{"Won", R"({"scene": "Tiny_1", "bot": false, "duration": 30,
                                 "actions": [{"t": 1, "drag": [0, 1]}, {"t": 5, "drag": [0, 1]}, {"t": 9, "drag": [0, 1]}]})",
                                                   RaceType::BLUE, GameSounds::WIN},
                                           EndCase{"Lost", R"({"scene": "Tiny_1", "duration": 120})", RaceType::RED,
                                                   GameSounds::LOSE}),
                         [](const auto& info) { return std::string(info.param.name); });

// The busiest battle the game has (its largest level, played to a finish by the autoplayer) with
// its music, mixed offline by the device's own mixer from the trace's sound lines at their
// times: no sample reaches full scale (summed plainly, this battle peaks at about 1.35).
TEST(GameSoundsMixTest, TheBusiestBattleNeverReachesFullScale) {
    Simulation::ScenarioRunner runner(Simulation::ScenarioLoader::FromJson(
        nlohmann::json::parse(R"({"scene": "Level_13", "player": "auto", "difficulty": "easy", "duration": 240})"),
        "test", nullptr, Testing::ClassicAssets()));
    const PlayedRun run = PlayedRun::Of(runner);

    Engine::World world;
    ClipDevice clips;
    GameSounds::Register(world.GetAudio());
    world.GetAudio().SetDevice(&clips);
    world.GetAudio().SetDevice(nullptr);
    Engine::Mixer mixer(Engine::SoundClip::DEFAULT_SAMPLE_RATE);
    for (const auto& [name, clip] : clips.clips) mixer.Load(name, clip);

    std::vector<float> block;
    size_t rendered = 0, effects = 0;
    float peak = 0.0f;
    const auto renderTo = [&](double seconds) {
        const auto until = static_cast<size_t>(seconds * mixer.SampleRate());
        if (until <= rendered) return;
        block.resize((until - rendered) * Engine::Mixer::CHANNELS);
        mixer.Render(block.data(), until - rendered);
        for (float sample : block) peak = std::max(peak, std::abs(sample));
        rendered = until;
    };
    for (const Json& line : run.Lines("sound")) {
        renderTo(line["t"].get<double>());
        const std::string kind = line["kind"].get<std::string>();
        if (kind == "effect") {
            mixer.PlayEffect(line["name"].get<std::string>());
            ++effects;
        } else if (kind == "music") {
            mixer.PlayMusic(line["name"].get<std::string>());
        } else {
            mixer.StopMusic();
        }
    }
    renderTo(run.lines.back()["t"].get<double>() + 2.0);
    ASSERT_GT(effects, 2000u) << "a busy battle";
    EXPECT_LT(peak, 1.0f) << "the mix reached full scale";
    EXPECT_LE(peak, Engine::Limiter::CEILING + 1e-6f);
}

}  // namespace
