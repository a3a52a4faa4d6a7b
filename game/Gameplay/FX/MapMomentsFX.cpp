// The capture bursts, the landing hits, the upgrade flash and the shake, from the map's hooks.
#include "Gameplay/FX/MapMomentsFX.h"

#include "Gameplay/Map/NodeView.h"
#include "Gameplay/Units/Unit.h"
#include "Models/WarriorModel.h"
#include "Services/Events/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Gameplay::FX {

namespace {
using Core::RaceType;
using Services::Events::EventBus;
using Services::Events::NodeUpgradeStartEvent;

// Fixed seeds: the same run shows the same bursts, and never touches the game's generator.
constexpr uint32_t BURST_SEED = 0x5eed;
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// The emission a hex rests at, written back when its hit is over.
const Engine::Color NO_GLOW{0.0f, 0.0f, 0.0f, 1.0f};
// The renderers of a warrior: its parts and its sword.
constexpr size_t WARRIOR_RENDERERS = std::size(Models::WarriorModel::Parts) + 1;

// A ring of chunky sparks in the captor's colour thrown out low over the hex, fading to white.
Engine::ParticleSettings CaptureBurst() {
    // No colour is set here, because PlayCapture gives the burst the captor's colour each time it
    // is played.
    Engine::ParticleSettings burst;
    burst.bursts = {{0.0f, 26}};
    burst.lifetime = 0.6f;
    burst.speedMin = 14.0f;
    burst.speedMax = 22.0f;
    burst.spreadAngle = 75.0f;
    burst.startSize = 1.8f;
    burst.endSize = 0.3f;
    burst.gravity = glm::vec3(0.0f, -20.0f, 0.0f);
    return burst;
}

// Up fast, down slower: a knock rather than a wobble.
float Knock(float t) { return t < 0.25f ? t / 0.25f : 1.0f - (t - 0.25f) / 0.75f; }
}  // namespace

void MapMomentsFX::Init(Map::MapController& map, const Services::Data::GameSettings::MapSettings& settings,
                        RaceType playerRace, GameCamera::CameraMotion* cameraMotion) {
    // Has to come before _nodes is emptied: it drops the old subscriptions and needs the old
    // entries to put their hexes and warriors back.
    Clear();
    _map = map;
    _races = settings.NodeSettings.RaceSettings;
    _playerRace = playerRace;
    _cameraMotion = cameraMotion;
    // Entries are added in the order of map.Nodes(), so the index the map's events carry finds the
    // same node in both lists.
    _nodes.clear();
    _parts.reserve(WARRIOR_RENDERERS);
    for (Map::MapNode* node : map.Nodes()) {
        NodeMoment moment;
        if (auto* view = node->GetComponent<Map::NodeView>()) moment.Hex = view->HexRenderer();
        // The owner is remembered because OnNodeTaken is told only the new one, yet must know
        // whether the player has just lost the node.
        moment.Owner = node->MyOwner();
        // Room for a warrior's every part and its sword, so a flash allocates nothing mid-battle.
        moment.FlashedParts.reserve(WARRIOR_RENDERERS);
        moment.FlashedGlow.reserve(WARRIOR_RENDERERS);
        _nodes.push_back(std::move(moment));
    }
    // The burst objects are created once, as children of this object, and are kept by Clear, so a
    // later Init uses them again.
    if (_bursts.empty())
        for (int i = 0; i < CAPTURE_BURSTS; ++i) {
            Engine::GameObject& object = Engine::GameObject::Create("Capture Burst", &GetGameObject());
            auto& particles = object.AddComponent<Engine::ParticleSystem>(CaptureBurst());
            // A seed for each burst keeps two captures at the same time from throwing identical
            // sparks.
            particles.UseOwnGenerator(BURST_SEED + static_cast<uint32_t>(i));
            _bursts.emplace_back(particles);
        }
    map.NodeTakenEvent().Add(this, [this](int index, RaceType owner) { OnNodeTaken(index, owner); });
    map.UnitLanding().Add(this, [this](int index, RaceType race, Core::WarriorLevel) { OnUnitLanding(index, race); });
    EventBus<NodeUpgradeStartEvent>::AddListener(this, &MapMomentsFX::OnUpgradeStart);
    _isListening = true;
}

void MapMomentsFX::Clear() {
    // Init, OnDestroy and the owner may all call this, so only the first call after an Init does
    // the work.
    if (!_isListening) return;
    _isListening = false;
    if (_map) {
        _map->NodeTakenEvent().RemoveAllOf(this);
        _map->UnitLanding().RemoveAllOf(this);
    }
    // The event bus does not belong to the map, so this listener has to be removed even when the
    // map is already gone.
    EventBus<NodeUpgradeStartEvent>::RemoveListener(this, &MapMomentsFX::OnUpgradeStart);
    for (NodeMoment& node : _nodes) {
        node.HitStart.reset();
        // With HitStart just reset, AnimateHit treats the hit as over and puts scale and glow back
        // at rest; the time passed here plays no part.
        AnimateHit(node, 0.0f);
        EndFlash(node);
    }
}

Engine::Color MapMomentsFX::ColourOf(RaceType race) const {
    for (const auto& entry : _races)
        if (entry.Race == race) return entry.HexAlbedoColor;
    return WHITE;
}

Engine::Color MapMomentsFX::HitGlow(Engine::Color colour, float elapsed) {
    const float t = std::clamp(elapsed / HIT_SECONDS, 0.0f, 1.0f);
    // The square makes the glow drop fast and then linger: 0.55 at the start, about 0.14 halfway
    // through at 0.1 seconds, and nothing at 0.2.
    const float strength = HIT_GLOW * (1.0f - t) * (1.0f - t);
    return {colour.r * strength, colour.g * strength, colour.b * strength, 1.0f};
}

void MapMomentsFX::OnNodeTaken(int index, RaceType newOwner) {
    if (index < 0 || static_cast<size_t>(index) >= _nodes.size() || !_map) return;
    NodeMoment& node = _nodes[static_cast<size_t>(index)];
    // Read before the entry is overwritten, since the shake below depends on who held the node
    // until now.
    const RaceType formerOwner = node.Owner;
    node.Owner = newOwner;
    // A node that turns neutral has no captor, so it gets no burst, but it still shakes the camera
    // if the player held it.
    if (newOwner != RaceType::NONE)
        PlayCapture(_map->Nodes()[static_cast<size_t>(index)]->MyPosition(), ColourOf(newOwner));
    if (formerOwner == _playerRace && newOwner != _playerRace && _cameraMotion) _cameraMotion->Shake();
}

void MapMomentsFX::PlayCapture(const glm::vec3& position, Engine::Color colour) {
    if (_bursts.empty()) return;
    Engine::ParticleSystem* burst = _bursts[_nextBurst].Get();
    // The bursts are used in turn, so a seventh capture takes the first one again even if it is
    // still playing. Moving on before the null check keeps a destroyed burst from blocking the
    // captures after it.
    _nextBurst = (_nextBurst + 1) % _bursts.size();
    if (!burst) return;
    burst->SetColors(colour, {1.0f, 1.0f, 1.0f, 0.0f});
    burst->GetTransform().SetPosition(position + glm::vec3(0.0f, 1.0f, 0.0f));
    burst->Play();
}

void MapMomentsFX::OnUnitLanding(int index, RaceType race) {
    if (index < 0 || static_cast<size_t>(index) >= _nodes.size()) return;
    NodeMoment& node = _nodes[static_cast<size_t>(index)];
    const float now = Engine::Time::Now();
    // Under a stream of landings the hit restarts at most every 0.12 seconds. After a hit at 1.00,
    // a landing at 1.05 is ignored and one at 1.13 starts a new hit.
    if (node.HitStart && now - *node.HitStart < HIT_GAP) return;
    const bool isHostile = race != node.Owner;
    node.HitStart = now;
    node.HitWiden = isHostile ? HOSTILE_HIT_WIDEN : FRIENDLY_HIT_WIDEN;
    node.HitColour = isHostile ? ColourOf(race) : WHITE;
}

void MapMomentsFX::OnUpgradeStart(const NodeUpgradeStartEvent& event) {
    if (!_map) return;
    const auto& nodes = _map->Nodes();
    for (size_t i = 0; i < nodes.size() && i < _nodes.size(); ++i) {
        // The event identifies the node only by its position, so the match relies on both holding
        // exactly the same value.
        if (nodes[i]->MyPosition() != event.Position) continue;
        NodeMoment& node = _nodes[i];
        // A flash still running must be ended before the glows are read below, or its half-white
        // light would be stored as the warrior's own and stay for good.
        EndFlash(node);
        const auto* view = nodes[i]->GetComponent<Map::NodeView>();
        Units::Unit* warrior = view ? view->Model() : nullptr;
        if (!warrior) return;
        node.Flashed = warrior->GetGameObject();
        _parts.clear();
        warrior->GetGameObject().GetComponentsInChildren(_parts);
        for (Engine::MeshRenderer* part : _parts) {
            node.FlashedParts.emplace_back(*part);
            // Pushed in step with FlashedParts, so the same index gives a part and the glow it
            // gets back.
            node.FlashedGlow.push_back(part->GetMaterial().Emission());
        }
        node.FlashStart = Engine::Time::Now();
        return;
    }
}

void MapMomentsFX::SetGlow(Engine::MeshRenderer& renderer, Engine::Color glow) {
    for (size_t slot = 0; slot < renderer.MaterialCount(); ++slot)
        renderer.GetMaterial(slot).SetColor(Engine::Material::EmissionProperty, glow);
}

void MapMomentsFX::AnimateHit(NodeMoment& node, float now) {
    if (!node.Hex) return;
    Engine::Transform& hex = node.Hex->GetTransform();
    const float elapsed = node.HitStart ? now - *node.HitStart : HIT_SECONDS;
    if (elapsed >= HIT_SECONDS) {
        node.HitStart.reset();
        // The resting state is taken to be a local scale of one and no glow; a hex with another
        // look of its own would lose it after its first hit.
        hex.SetLocalScale(glm::vec3(1.0f));
        SetGlow(*node.Hex, NO_GLOW);
        return;
    }
    // Knock peaks a quarter of the way in, at 0.05 seconds, where a hostile hit widens the hex to
    // 1.12; at 0.125 seconds it is back to 1.06. The height stays as it is.
    const float widen = 1.0f + node.HitWiden * Knock(elapsed / HIT_SECONDS);
    hex.SetLocalScale({widen, 1.0f, widen});
    SetGlow(*node.Hex, HitGlow(node.HitColour, elapsed));
}

// White light over the warrior's own glow, fading out as the new figure grows in. A figure that
// has left the node (taken, going back to its pool) is let go as it is: the factory colours it
// afresh when it is next handed out.
void MapMomentsFX::AnimateFlash(NodeMoment& node, const Units::Unit* standing, float now) {
    if (!node.Flashed || !standing || &standing->GetGameObject() != node.Flashed.Get()) {
        // Emptied first so that EndFlash finds no parts to write the old glow to and only resets
        // the entry.
        node.FlashedParts.clear();
        EndFlash(node);
        return;
    }
    const float elapsed = now - *node.FlashStart;
    if (elapsed >= FLASH_SECONDS) {
        EndFlash(node);
        return;
    }
    // Falls evenly from 0.9 to zero: after 0.25 seconds the glow is still mixed 45 percent towards
    // white.
    const float strength = FLASH_GLOW * (1.0f - elapsed / FLASH_SECONDS);
    for (size_t i = 0; i < node.FlashedParts.size(); ++i)
        if (node.FlashedParts[i])
            node.FlashedParts[i]->GetMaterial().SetColor(Engine::Material::EmissionProperty,
                                                         glm::mix(node.FlashedGlow[i], WHITE, strength));
}

// Without a running flash nothing is written and only the lists are emptied. Clearing keeps their
// capacity, so the room reserved in Init serves the next flash too.
void MapMomentsFX::EndFlash(NodeMoment& node) {
    if (node.FlashStart)
        for (size_t i = 0; i < node.FlashedParts.size(); ++i)
            if (node.FlashedParts[i])
                node.FlashedParts[i]->GetMaterial().SetColor(Engine::Material::EmissionProperty, node.FlashedGlow[i]);
    node.FlashStart.reset();
    node.Flashed = {};
    node.FlashedParts.clear();
    node.FlashedGlow.clear();
}

void MapMomentsFX::OnFrame() {
    const float now = Engine::Time::Now();
    for (size_t i = 0; i < _nodes.size(); ++i) {
        NodeMoment& node = _nodes[i];
        if (node.HitStart) AnimateHit(node, now);
        if (!node.FlashStart) continue;
        // Looked up afresh each frame because the node's figure can change during a flash. If the
        // map or view is gone the result is null, and AnimateFlash lets the warrior go.
        const auto* view = _map && i < _map->Nodes().size() ? _map->Nodes()[i]->GetComponent<Map::NodeView>() : nullptr;
        AnimateFlash(node, view ? view->Model() : nullptr, now);
    }
}

}  // namespace Gameplay::FX
