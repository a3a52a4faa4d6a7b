#pragma once
// The moments of a battle made to read, all of them only for show: a burst in the captor's colour
// where a node changes hands, a short camera shake when the player loses a node, a hit on the hex
// where a unit lands (a brief widening and a glow, stronger for an attacker, in its colour), and
// a flash on the warrior that an upgrade brings (the new figure is larger; see UnitViewSettings).
//
// It listens to the map's observation hooks and the upgrade event and writes nothing the game
// reads: the hex's scale and glow, the warrior's glow and its own particles, which draw from a
// generator of their own so the run's random numbers stay the game's. Effects animate on the game
// clock in OnFrame, not with tweens, so the game's own tweens run exactly as before.
#include "Gameplay/GameCamera/CameraMotion.h"
#include "Gameplay/Map/MapController.h"
#include "Services/Data/GameSettings/MapSettings.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <optional>
#include <vector>

namespace Gameplay::FX {

class MapMomentsFX final : public Engine::Component {
public:
    static constexpr int CAPTURE_BURSTS = 6;           // capture bursts that may play at once
    static constexpr float HIT_SECONDS = 0.2f;         // a landing's hit on the hex
    static constexpr float HIT_GAP = 0.12f;            // per node, the shortest time between two hits
    static constexpr float HOSTILE_HIT_WIDEN = 0.12f;  // how much wider the hex gets, at most
    static constexpr float FRIENDLY_HIT_WIDEN = 0.05f;
    static constexpr float HIT_GLOW = 0.55f;      // share of the lander's colour the hex gives off
    static constexpr float FLASH_SECONDS = 0.5f;  // an upgraded warrior's flash
    static constexpr float FLASH_GLOW = 0.9f;

    // Starts listening. `cameraMotion` may be null (no shake).
    void Init(Map::MapController& map, const Services::Data::GameSettings::MapSettings& settings,
              Core::RaceType playerRace, GameCamera::CameraMotion* cameraMotion);
    // Stops listening and puts every hex and warrior back as it was.
    void Clear();

    // The glow a hex shows for a hit `elapsed` seconds ago by a unit of `colour`.
    static Engine::Color HitGlow(Engine::Color colour, float elapsed);

    void OnFrame() override;
    void OnDestroy() override { Clear(); }

private:
    struct NodeMoment {
        Engine::Ref<Engine::MeshRenderer> Hex;
        Core::RaceType Owner = Core::RaceType::NONE;
        std::optional<float> HitStart;
        float HitWiden = 0.0f;
        Engine::Color HitColour{0.0f};
        Engine::Ref<Engine::GameObject> Flashed;  // the warrior flashing, if any
        std::vector<Engine::Ref<Engine::MeshRenderer>> FlashedParts;
        std::vector<Engine::Color> FlashedGlow;  // each part's own glow, given back at the end
        std::optional<float> FlashStart;
    };

    void OnNodeTaken(int index, Core::RaceType newOwner);
    void OnUnitLanding(int index, Core::RaceType race);
    void OnUpgradeStart(const Services::Events::NodeUpgradeStartEvent& event);
    void PlayCapture(const glm::vec3& position, Engine::Color colour);
    void AnimateHit(NodeMoment& node, float now);
    void AnimateFlash(NodeMoment& node, const Units::Unit* standing, float now);
    void SetGlow(Engine::MeshRenderer& renderer, Engine::Color glow);
    void EndFlash(NodeMoment& node);
    Engine::Color ColourOf(Core::RaceType race) const;

    Engine::Ref<Map::MapController> _map;
    std::vector<Services::Data::GameSettings::RaceSettings> _races;
    Core::RaceType _playerRace = Core::RaceType::NONE;
    Engine::Ref<GameCamera::CameraMotion> _cameraMotion;
    std::vector<NodeMoment> _nodes;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _bursts;
    std::vector<Engine::MeshRenderer*> _parts;  // scratch: the flashed figure's parts, kept for its capacity
    size_t _nextBurst = 0;
    bool _isListening = false;
};

}  // namespace Gameplay::FX
