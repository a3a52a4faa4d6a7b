// Emission and simulation of CPU particles.
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// What one cycle emits, times the cycles a particle can outlive: room for every particle alive at
// once, so a pooled effect that plays again and again keeps its particle list.
size_t MostAliveAtOnce(const ParticleSettings& settings) {
    // The extra one leaves room for a particle completed by the carried fraction. The default
    // settings give 0 * 1 + 1 + 12 = 13.
    float perCycle = settings.rateOverTime * settings.duration + 1.0f;
    for (const ParticleBurst& burst : settings.bursts) perCycle += static_cast<float>(std::max(burst.count, 0));
    // When looping, particles of earlier cycles are still alive: lifetime 0.8 over duration 1
    // gives ceil(0.8) + 1 = 2 cycles.
    const float cycles = settings.loop ? std::ceil(settings.lifetime / settings.duration) + 1.0f : 1.0f;
    return static_cast<size_t>(perCycle * cycles);
}

}  // namespace

void ParticleSystem::SetSettings(ParticleSettings settings) {
    // Written as negated comparisons so that NaN is rejected too; both values are used as
    // divisors.
    if (!(settings.lifetime > 0.0f) || !(settings.duration > 0.0f))
        throw std::invalid_argument("ParticleSettings need a positive lifetime and duration");
    // EmitDueBursts stops at the first burst not yet due, so the list has to be in time order.
    std::stable_sort(settings.bursts.begin(), settings.bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    _settings = std::move(settings);
    _particles.reserve(MostAliveAtOnce(_settings));
}

void ParticleSystem::Play() {
    // Particles left from an earlier Play stay alive; only the emission state starts over.
    _emitting = true;
    _time = 0.0f;
    _nextBurst = 0;
    _rateCarry = 0.0f;
    EmitDueBursts();
}

void ParticleSystem::Stop() {
    _emitting = false;
    _particles.clear();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return glm::mix(_settings.startColor, _settings.endColor, particle.Life());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return glm::mix(_settings.startSize, _settings.endSize, particle.Life());
}

void ParticleSystem::OnFrame() { Simulate(Time::Delta()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Moving comes before emitting, so a new particle is first seen at the emitter with age 0.
    MoveParticles(dt);
    if (_emitting) Emit(dt);
}

void ParticleSystem::MoveParticles(float dt) {
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity is updated before position, so this step's gravity already counts in the move.
        p.velocity += _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(float dt) {
    _time += dt;
    EmitDueBursts();
    // The fraction is carried to the next step, so low rates still emit: 30 per second at dt 0.05
    // owes 1.5, emits 1 and keeps 0.5, then emits 2.
    _rateCarry += _settings.rateOverTime * dt;
    int steady = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(steady);
    Spawn(steady);
    if (_time < _settings.duration) return;
    if (!_settings.loop) {
        _emitting = false;
        return;
    }
    // The overshoot is kept so that cycles do not drift: reaching 1.03 with duration 1 starts the
    // next cycle at 0.03, and its bursts due by then go out in this same step.
    _time -= _settings.duration;
    _nextBurst = 0;
    EmitDueBursts();
}

void ParticleSystem::EmitDueBursts() {
    const auto& bursts = _settings.bursts;
    // The cursor emits each burst once per cycle, and a long frame catches up on all that fell
    // due.
    for (; _nextBurst < bursts.size() && bursts[_nextBurst].time <= _time; ++_nextBurst)
        Spawn(bursts[_nextBurst].count);
}

float ParticleSystem::Draw(float min, float max) {
    if (!_ownGenerator) return Random::Range(min, max);
    return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(*_ownGenerator);
}

// A random unit vector within `halfAngle` degrees of +y.
glm::vec3 ParticleSystem::DrawInCone(float halfAngle) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere's
    // surface instead of crowding them near the axis. A half angle of 60 draws from 0.5 to 1, and
    // 180 from -1 to 1.
    float cosLimit = std::cos(glm::radians(std::clamp(halfAngle, 0.0f, 180.0f)));
    float cosTheta = Draw(cosLimit, 1.0f);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = Draw(0.0f, glm::two_pi<float>());
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

void ParticleSystem::Spawn(int count) {
    const Transform& t = GetTransform();
    glm::vec3 origin = t.Position();
    glm::quat rotation = t.Rotation();
    for (int i = 0; i < count; ++i) {
        float speed = Draw(_settings.speedMin, _settings.speedMax);
        // The cone is drawn around +y, then turned to the object's own up axis.
        glm::vec3 direction = rotation * DrawInCone(_settings.spreadAngle);
        _particles.push_back({origin, direction * speed, 0.0f, _settings.lifetime});
    }
}

}  // namespace Engine
