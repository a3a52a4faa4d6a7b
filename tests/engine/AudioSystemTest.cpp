// The World's sound: what reaches the device under the rate limits, the volumes and the music
// rules, and when sounds are rendered.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Engine::SoundRequest;
using Kind = Engine::SoundRequest::Kind;

// Half a second is 30 of these frames, and six of them span the 0.1 s interval of "Hit".
constexpr float FRAME = 1.0f / 60.0f;

// A device that plays samples: every sound must be loaded into it.
class SampleDevice final : public Engine::AudioDevice {
public:
    std::vector<std::string> loaded;
    std::vector<std::string> music;  // each start, with whether its clip was loaded then

    bool NeedsSamples() const override { return true; }
    void Load(const std::string& name, const Engine::SoundClip&) override { loaded.push_back(name); }
    void PlayEffect(const std::string&) override {}
    void PlayMusic(const std::string& name) override {
        // A start without a clip is noted instead of refused, so a test can tell an early start
        // from the one that follows the load.
        const bool known = std::find(loaded.begin(), loaded.end(), name) != loaded.end();
        music.push_back(name + (known ? "" : " (not loaded)"));
    }
    void StopMusic() override {}
    void SetVolumes(float, float) override {}
};

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        // The map hands the sounds over by name, not as listed: Free, Hit, Level, Menu, Send. The
        // gradual loading test expects that order.
        for (const auto& [name, interval] : std::map<std::string, float>{
                 {"Hit", 0.1f}, {"Send", 0.25f}, {"Free", 0.0f}, {"Menu", 0.0f}, {"Level", 0.0f}})
            audio().AddSound(name, {[this] { return Render(); }, interval});
        audio().SetDevice(&device);
    }
    // The device is declared after the World and so is destroyed before it. Detaching here keeps
    // the World from holding a pointer to a dead device during its own teardown.
    ~AudioSystemTest() override { audio().SetDevice(nullptr); }

    Engine::AudioSystem& audio() { return world.GetAudio(); }
    Engine::SoundClip Render() {
        ++renders;
        return {};
    }
    std::vector<SoundRequest> Requests() const { return device.Requests(); }

    Engine::World world;
    Engine::RecordingAudioDevice device;
    int renders = 0;
};

struct RateCase {
    const char* name;
    float seconds;  // asked for every frame over this long
    int expectedPlays;
};

class AudioRateLimitTest : public AudioSystemTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(AudioRateLimitTest, AnEffectAskedForEveryFramePlaysOncePerItsInterval) {
    const RateCase& rate = GetParam();
    // Adding a half rounds to the nearest frame. Without it, a quotient just under 30 would be cut
    // to 29.
    const int frames = static_cast<int>(rate.seconds / FRAME + 0.5f);
    for (int frame = 0; frame < frames; ++frame) {
        // Asking before stepping makes the first request fall at time zero, where it plays at
        // once. Over half a second "Send" then plays at the start and again after 0.25 s, which
        // makes 2.
        audio().PlayEffect(rate.name);
        world.Step(FRAME);
    }
    EXPECT_EQ(static_cast<int>(Requests().size()), rate.expectedPlays);
}

INSTANTIATE_TEST_SUITE_P(Intervals, AudioRateLimitTest,
                         ::testing::Values(RateCase{"Free", 0.5f, 30}, RateCase{"Hit", 0.5f, 5},
                                           RateCase{"Send", 0.5f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSystemTest, EachEffectHasALimitOfItsOwnAndThePauseDoesNotHoldItBack) {
    world.GetClock().paused = true;
    audio().PlayEffect("Hit");
    audio().PlayEffect("Send");
    // Too soon after the first "Hit", so it is dropped; the "Send" between them has no effect on
    // that.
    audio().PlayEffect("Hit");
    // The game clock stands still during these 0.1 s, so the limit has to run on time that passes
    // in a pause.
    for (int frame = 0; frame < 6; ++frame) world.Step(FRAME);
    audio().PlayEffect("Hit");
    EXPECT_EQ(Requests(),
              (std::vector<SoundRequest>{{Kind::Effect, "Hit"}, {Kind::Effect, "Send"}, {Kind::Effect, "Hit"}}));
}

TEST_F(AudioSystemTest, EffectsAtVolumeZeroAreNotPlayed) {
    audio().SetEffectsVolume(0.0f);
    // This request is dropped, not kept for later: turning the volume up does not replay it.
    // "Free" has no interval, so the rate limit cannot be what silences it.
    audio().PlayEffect("Free");
    audio().SetEffectsVolume(0.5f);
    audio().PlayEffect("Free");
    EXPECT_EQ(Requests(), (std::vector<SoundRequest>{{Kind::Effect, "Free"}}));
}

TEST_F(AudioSystemTest, MusicStartsOnceChangesTrackAndStops) {
    audio().PlayMusic("Menu");
    audio().PlayMusic("Menu");
    // A change of track goes straight to the new start, with no stop sent in between.
    audio().PlayMusic("Level");
    audio().StopMusic();
    audio().StopMusic();
    EXPECT_EQ(Requests(),
              (std::vector<SoundRequest>{{Kind::Music, "Menu"}, {Kind::Music, "Level"}, {Kind::StopMusic, ""}}));
    EXPECT_EQ(audio().Music(), "");
}

TEST_F(AudioSystemTest, MutedMusicIsRememberedAndStartsWhenTurnedUp) {
    audio().PlayMusic("Menu");
    audio().SetMusicVolume(0.0f);
    audio().PlayMusic("Level");
    // The music is already silent, so a second zero sends no second stop.
    audio().SetMusicVolume(0.0f);
    audio().SetMusicVolume(1.0f);
    // Moving between two audible volumes must not start the track again.
    audio().SetMusicVolume(0.7f);
    EXPECT_EQ(Requests(),
              (std::vector<SoundRequest>{{Kind::Music, "Menu"}, {Kind::StopMusic, ""}, {Kind::Music, "Level"}}));
}

TEST_F(AudioSystemTest, AttachingADeviceStartsTheCurrentMusicAndDetachingStopsIt) {
    audio().PlayMusic("Menu");
    audio().SetDevice(nullptr);
    Engine::RecordingAudioDevice next;
    audio().SetDevice(&next);
    EXPECT_EQ(Requests(), (std::vector<SoundRequest>{{Kind::Music, "Menu"}, {Kind::StopMusic, ""}}));
    EXPECT_EQ(next.Requests(), (std::vector<SoundRequest>{{Kind::Music, "Menu"}}));
    // The local device dies with this test body, before the fixture's destructor runs, so it has
    // to be replaced here.
    audio().SetDevice(&device);
}

TEST_F(AudioSystemTest, SoundsAreRenderedOnlyForADeviceThatPlaysSamples) {
    EXPECT_EQ(renders, 0);
    SampleDevice player;
    audio().SetDevice(&player);
    // Attaching renders all five sounds at once, and one added later is rendered as it is added.
    EXPECT_EQ(renders, 5);
    audio().AddSound("Late", {[this] { return Render(); }, 0.0f});
    EXPECT_EQ(renders, 6);
    EXPECT_EQ(player.loaded.back(), "Late");
    audio().SetDevice(&device);
}

// A page's frames may not stall for the whole synthesis: one sound per call, in the order they
// were defined (a sound defined meanwhile waits its turn), and the music asked for before its
// clip is there starts once it is.
TEST_F(AudioSystemTest, ADeviceLoadingGraduallyGetsOneSoundPerCallAndItsMusicOnceLoaded) {
    audio().PlayMusic("Menu");
    SampleDevice player;
    audio().SetDeviceLoadingGradually(&player);
    EXPECT_EQ(renders, 0);
    audio().AddSound("Late", {[this] { return Render(); }, 0.0f});
    int calls = 0;
    while (audio().LoadNextSound()) ++calls;
    // The call that finds nothing left returns false and is not counted: five sounds from the
    // fixture plus "Late" make 6.
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(renders, 6);
    EXPECT_EQ(player.loaded, (std::vector<std::string>{"Free", "Hit", "Level", "Menu", "Send", "Late"}));
    // The track is requested on attaching, before any clip is there, and again after "Menu" loads
    // as the fourth sound.
    EXPECT_EQ(player.music, (std::vector<std::string>{"Menu (not loaded)", "Menu"}));
    audio().SetDevice(&device);
}

TEST_F(AudioSystemTest, AnUnknownNamePlaysNothingAndIsWarnedAboutOnce) {
    world.GetLogger().StartCapture();
    audio().PlayEffect("Nope");
    audio().PlayEffect("Nope");
    // Music and effects share the record of names already warned about, so three requests leave
    // one line.
    audio().PlayMusic("Nope");
    EXPECT_TRUE(Requests().empty());
    ASSERT_EQ(world.GetLogger().Captured().size(), 1u);
    EXPECT_EQ(world.GetLogger().Captured()[0].text, "No sound is named Nope");
}

TEST_F(AudioSystemTest, WithoutADeviceEverythingIsSilence) {
    audio().SetDevice(nullptr);
    audio().PlayMusic("Menu");
    audio().PlayEffect("Hit");
    audio().SetMusicVolume(0.0f);
    audio().SetMusicVolume(1.0f);
    EXPECT_EQ(audio().Music(), "Menu");
    audio().SetDevice(&device);
    // Only the music outlives the time without a device; the "Hit" asked for meanwhile is lost.
    EXPECT_EQ(Requests(), (std::vector<SoundRequest>{{Kind::Music, "Menu"}}));
}

}  // namespace
