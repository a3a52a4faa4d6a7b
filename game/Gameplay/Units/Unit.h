#pragma once
// The little warrior figure of the map, as the rest of the game talks to it. A STATIC unit stands
// on a node and shows its owner and level; MOVED units are the small figures that jump between
// nodes when troops are sent. A unit carries no game state: it holds its configuration and hands
// every visual request to the UnitView on the same object. Units come from the unit factory's
// pools and give themselves back through the factory's storage face.
#include "Core/RaceType.h"
#include "Core/WarriorLevel.h"
#include "Gameplay/ColorPair.h"
#include "Services/Data/GameSettings/UnitViewSettings.h"
#include "Services/Pooling/IFactoryStorage.h"
#include "engine/async/InplaceCallback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Gameplay::Units {

class UnitView;

class Unit : public Engine::Component {
public:
    enum class UnitType : int32_t { STATIC = 0, MOVED = 1 };

    struct Config {
        Core::RaceType RaceType = Core::RaceType::NONE;
        Unit::UnitType UnitType = Unit::UnitType::STATIC;
        Core::WarriorLevel Level = Core::WarriorLevel::BASE;
        Gameplay::ColorPair UnitColorTuple;  // the race's albedo and emission
    };

    using Storage = Services::Pooling::IFactoryStorage<Unit>;
    using ViewSettings = Services::Data::GameSettings::UnitViewSettings;
    // Big enough for a transfer's landing (the sender, the hop and what the sender does with the
    // unit): one runs for every unit that flies, so it is kept in the unit rather than allocated.
    using LandingCallback = Engine::InplaceCallback<128>;
    // What a node does once its new standing unit has grown in; kept in the view, not allocated.
    using CreatedCallback = Engine::InplaceCallback<64>;

    // The first call wires the unit to its storage and view; every call applies `unitConfig`
    // (colours, size, rotation, idle animation). A unit taken again from its pool keeps the
    // storage and view settings of its first Init.
    void Init(Storage& storage, const ViewSettings& viewSettings, const Config& unitConfig);

    const Config& UnitConfig() const { return _unitConfig; }
    void SetUnitConfig(const Config& config) { _unitConfig = config; }
    Engine::Transform& MyTransform() const { return GetTransform(); }

    // A jump of height `jumpPower` to `end`; `completedCallback` (may be empty) runs on landing.
    // A new jump started before the last one landed replaces it and its callback. The figure
    // plays the first of its two jump animations or the second.
    void Move(const glm::vec3& end, float jumpPower, float jumpDuration, LandingCallback completedCallback,
              bool firstJumpAnimation = true);
    // Back to the pool: at once, or after the shrink-away effect when `isHideWithDelay`.
    void Reclaim(bool isHideWithDelay);
    void ReturnToPool();
    // The grow-in effect of a standing unit; a travelling unit shows none (and never calls back).
    void ShowCreateFX(CreatedCallback completedCallback);

    void EnableHighLight(bool isActive);
    void ShowAttack();
    void ShowDefense();
    void ShowWin();
    void RotateToPoint(const glm::vec3& point);
    void RotateToDefault();

private:
    void Land(uint32_t jump);

    Config _unitConfig;
    Engine::Ref<UnitView> _view;
    Storage* _storage = nullptr;  // the factory, a plain object of the level driver
    bool isFirstInitialize = false;
    // The pending landing and the jump it belongs to; the jump tween only calls back with
    // the unit and that number, which std::function keeps without allocating.
    LandingCallback _landing;
    uint32_t _jump = 0;
};

}  // namespace Gameplay::Units
