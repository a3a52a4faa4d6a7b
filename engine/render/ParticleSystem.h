#pragma once
// A CPU particle effect: bursts (and an optional steady rate) of particles thrown from the
// object's position within a cone around its up axis, falling with gravity, fading from a start
// colour to an end colour and shrinking over their lifetime. Stepped on the game clock, so a pause
// freezes it. Particles live in world space: moving the emitter does not drag them along.
// Directions and speeds come from the World's generator, unless the effect is given its own: an
// effect added only for show then leaves the run's sequence of random numbers as it was.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace Engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds after Play (within each cycle when looping)
    int count = 12;
};

struct ParticleSettings {
    float duration = 1.0f;  // one emission cycle
    bool loop = false;
    std::vector<ParticleBurst> bursts{ParticleBurst{}};
    float rateOverTime = 0.0f;  // extra particles per second while emitting
    float lifetime = 0.8f;
    float speedMin = 4.0f;
    float speedMax = 10.0f;
    float spreadAngle = 60.0f;  // cone half angle in degrees around the up axis; 180 is a sphere
    float startSize = 1.2f;     // world units
    float endSize = 0.2f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float Life() const { return age / lifetime; }  // 0 at birth, 1 at death
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) { SetSettings(std::move(settings)); }

    const ParticleSettings& Settings() const { return _settings; }
    // Recolours the particles to come, leaving the rest of the settings as they are.
    void SetColors(Color start, Color end) {
        _settings.startColor = start;
        _settings.endColor = end;
    }
    // Throws std::invalid_argument for a lifetime or duration that is not positive.
    void SetSettings(ParticleSettings settings);

    // From now on draws from a generator of its own, started at `seed`.
    void UseOwnGenerator(uint32_t seed) { _ownGenerator.emplace(seed); }

    // Starts a new emission cycle; bursts at time 0 are emitted at once.
    void Play();
    // Stops emitting and clears every particle.
    void Stop();
    // Emitting, or particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }

    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    void Simulate(float dt);
    void MoveParticles(float dt);
    void Emit(float dt);
    void EmitDueBursts();
    void Spawn(int count);
    float Draw(float min, float max);
    glm::vec3 DrawInCone(float halfAngle);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0.0f;
    size_t _nextBurst = 0;
    float _rateCarry = 0.0f;  // fraction of a particle owed by the steady rate
    std::optional<std::minstd_rand> _ownGenerator;
};

}  // namespace Engine
