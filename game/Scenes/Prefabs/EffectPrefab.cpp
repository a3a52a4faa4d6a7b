// The look of each effect (a burst of particles with its colours and timing) and the recipes that
// put the particles and the effect component on a template's root.
#include "Scenes/Prefabs/EffectPrefab.h"

#include "Gameplay/FX/VfxItem/GameWorldVFX.h"
#include "Gameplay/FX/VfxItem/WinVFX.h"
#include "Services/Data/ConfigEnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace Scenes::Prefabs {

namespace {

using Core::VfxType;

struct EffectLook {
    float lifeTime;  // seconds until the effect stops and goes back to its pool
    Engine::ParticleSettings particles;
};

const Engine::Color RED{0.94f, 0.27f, 0.22f, 1.0f};
const Engine::Color BLUE{0.18f, 0.52f, 0.96f, 1.0f};
const Engine::Color STEEL{0.85f, 0.9f, 1.0f, 1.0f};
const Engine::Color SPARK{1.0f, 0.85f, 0.35f, 1.0f};
const Engine::Color GOLD{1.0f, 0.8f, 0.2f, 1.0f};

Engine::Color Faded(Engine::Color color) {
    color.a = 0.0f;
    return color;
}

// Sparks thrown off a node's shield.
EffectLook DefenceBurst() {
    Engine::ParticleSettings p;
    p.bursts = {{0.0f, 14}};
    p.lifetime = 0.5f;
    p.speedMin = 6.0f;
    p.speedMax = 12.0f;
    p.spreadAngle = 80.0f;
    p.startSize = 1.0f;
    p.startColor = STEEL;
    p.endColor = Faded(STEEL);
    return {1.0f, p};
}

// A short, hot flash where two blades meet.
EffectLook SwordStrike() {
    Engine::ParticleSettings p;
    p.bursts = {{0.0f, 10}};
    p.lifetime = 0.35f;
    p.speedMin = 8.0f;
    p.speedMax = 16.0f;
    p.spreadAngle = 70.0f;
    p.startSize = 0.8f;
    p.endSize = 0.1f;
    p.startColor = SPARK;
    p.endColor = Faded(SPARK);
    return {0.6f, p};
}

// A column rising from the node in its owner's colour while the new level arrives.
EffectLook UpgradeStart(Engine::Color color) {
    Engine::ParticleSettings p;
    p.duration = 0.8f;
    p.bursts = {{0.0f, 8}};
    p.rateOverTime = 30.0f;
    p.lifetime = 0.9f;
    p.speedMin = 6.0f;
    p.speedMax = 10.0f;
    p.spreadAngle = 20.0f;
    p.gravity = glm::vec3(0.0f, 2.0f, 0.0f);
    p.startColor = color;
    p.endColor = Faded(color);
    return {1.5f, p};
}

// A wide ring in the owner's colour, fading to white, once the new unit has grown in.
EffectLook UpgradeComplete(Engine::Color color) {
    Engine::ParticleSettings p;
    p.bursts = {{0.0f, 24}};
    p.lifetime = 0.7f;
    p.speedMin = 10.0f;
    p.speedMax = 14.0f;
    p.spreadAngle = 90.0f;
    p.gravity = glm::vec3(0.0f);
    p.startColor = color;
    p.endColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    return {1.2f, p};
}

// Golden confetti in three bursts.
EffectLook Celebration() {
    Engine::ParticleSettings p;
    p.duration = 1.5f;
    p.bursts = {{0.0f, 40}, {0.5f, 30}, {1.0f, 30}};
    p.lifetime = 1.6f;
    p.speedMin = 8.0f;
    p.speedMax = 18.0f;
    p.spreadAngle = 180.0f;
    p.startSize = 1.4f;
    p.gravity = glm::vec3(0.0f, -4.0f, 0.0f);
    p.startColor = GOLD;
    p.endColor = Faded(GOLD);
    return {3.0f, p};
}

EffectLook LookOf(VfxType type) {
    switch (type) {
    case VfxType::START_UPGRADE_BLUE: return UpgradeStart(BLUE);
    case VfxType::START_UPGRADE_RED: return UpgradeStart(RED);
    case VfxType::COMPLETED_UPGRADE_BLUE: return UpgradeComplete(BLUE);
    case VfxType::COMPLETED_UPGRADE_RED: return UpgradeComplete(RED);
    case VfxType::DEFENCE: return DefenceBurst();
    case VfxType::SWORD_STRIKE: return SwordStrike();
    case VfxType::WIN: return Celebration();
    }
    return DefenceBurst();
}

// The particles and the effect component `Item` (made with `kind` first, when it has one).
template <typename Item, typename... Kind>
void BuildEffect(Engine::GameObject& root, const EffectLook& look, Kind... kind) {
    auto& particles = root.AddComponent<Engine::ParticleSystem>(look.particles);
    root.AddComponent<Item>(kind..., look.lifeTime, particles);
}

}  // namespace

Engine::Prefab EffectPrefab::Create(VfxType type) {
    return {"VFX " + std::string(Core::NameOf(type)), [type](Engine::GameObject& root) {
                BuildEffect<Gameplay::FX::VfxItem::GameWorldVFX>(root, LookOf(type), type);
            }};
}

Engine::Prefab EffectPrefab::CreateWin() {
    return {"VFX Win",
            [](Engine::GameObject& root) { BuildEffect<Gameplay::FX::VfxItem::WinVFX>(root, Celebration()); }};
}

void EffectPrefab::AssignTemplates(Services::Data::GameSettings::VFXSettings& settings) {
    for (auto& item : settings.VfxCollection)
        if (!item.Prefab) item.Prefab = Create(item.Type);
    if (!settings.WinVfxPrefab) settings.WinVfxPrefab = CreateWin();
}

}  // namespace Scenes::Prefabs
