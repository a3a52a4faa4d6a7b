// Start-up cost of the game's sounds: rendering every effect and both music loops with the
// synthesiser, as a window run does once when its sound device opens.
#include "Gameplay/FX/GameSounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Takes the rendered clips and keeps only their total length.
class SinkDevice final : public Engine::AudioDevice {
public:
    size_t samples = 0;

    bool NeedsSamples() const override { return true; }
    void Load(const std::string&, const Engine::SoundClip& clip) override { samples += clip.Samples.size(); }
    void PlayEffect(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void StopMusic() override {}
    void SetVolumes(float, float) override {}
};

void BM_RenderEveryGameSound(benchmark::State& state) {
    Engine::World world;
    Gameplay::FX::GameSounds::Register(world.GetAudio());
    SinkDevice device;
    for (auto _ : state) {
        world.GetAudio().SetDevice(&device);
        world.GetAudio().SetDevice(nullptr);
    }
    state.counters["samples"] = static_cast<double>(device.samples) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderEveryGameSound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
