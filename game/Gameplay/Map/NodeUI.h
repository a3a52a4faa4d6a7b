#pragma once
// The small screen-space overlay floating over a hex node: a bar filled with the node's units and
// tinted with the owner's colours with the unit count written on it, the level number on a badge,
// an upgrade indicator with a coloured outline around the bar, the cool-down as a ring in the
// owner's colour that empties as it runs (the seconds left written in it), and a crossed-swords
// animation played where combat happens. The map controller makes one per node and calls Init;
// the node view drives it. When the swords strike, the overlay raises SwordCollisionEvent for the
// visual effects.
//
// The label (the counter and the badge) is sized for its hex on the screen and follows its node
// when the camera moves. Where nodes crowd, NodeLabelLayout shrinks it, then drops the badge and
// narrows the counter (compact), never below MIN_LEGIBLE_TEXT_PX; a compact label still writes the
// level, small, at its bar's left end, so every node, the bot's included, shows its level.
#include "Gameplay/Animations/AnimationProvider.h"
#include "Services/Data/GameSettings/MapSettings.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformChainStamp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Gameplay::Map {

class NodeUI : public Engine::Component {
public:
    using NodeUIConfig = Services::Data::GameSettings::MapSettings::NodeUIConfig;

    // The elements of the overlay, set once by the prefab recipe that builds it.
    struct Parts {
        Engine::Ref<Engine::GameObject> InfoRoot;
        Engine::Ref<Engine::RectTransform> Counter;  // the bar and its count; its width is the label's
        float CompactCounterWidth = 0.0f;            // the counter's width in a compact label
        Engine::Ref<Engine::GameObject> LevelBadge;  // the badge with the level, hidden when compact
        Engine::Ref<Engine::Image> UnitCounterProgressBar;
        Engine::Ref<Engine::Text> UnitCount;  // the count as a number, on the bar
        Engine::Ref<Engine::Text> Level;
        Engine::Ref<Engine::Text> CompactLevel;  // the level inside a compact counter, at its left end
        float CompactLevelWidth = 0.0f;          // the room it takes from the count
        Engine::Ref<Engine::Text> RestoreTimer;        // the seconds left, in the ring
        Engine::Ref<Engine::GameObject> RestoreClock;  // the ring's track and face, shown with the seconds
        Engine::Ref<Engine::Image> RestoreRing;        // radial fill, the share of the cool-down left
        Engine::Ref<Engine::Image> UpgradeIndicator;
        Engine::Ref<Engine::Image> ProgressBarOutline;
        Engine::Ref<Animations::AnimationProvider> SwordsAnimationProvider;
    };
    void SetParts(const Parts& parts);

    // Only the first call takes effect: it keeps the colours and the camera (may be null: then
    // the swords stay where they are), hides the outline, the swords and the timer.
    void Init(const std::vector<NodeUIConfig>& nodeUIConfigs, Engine::Camera* mainCamera);

    // Scales the overlay to the size of its hex on the screen, so that on a large map the overlays
    // of neighbouring nodes do not pile up: the authored size fits a hex REFERENCE_HEX_WIDTH
    // logical pixels across; a smaller hex shrinks the overlay, down to MIN_FIT_SCALE so that its
    // numbers stay readable. Without a camera the overlay keeps its size.
    static constexpr float REFERENCE_HEX_WIDTH = 230.0f;
    // No label text is drawn smaller than this on the 1080 x 1920 canvas (the level's figure at
    // MIN_FIT_SCALE; the count's is larger): about 2 mm on a phone, the least that reads at a glance.
    static constexpr float MIN_LEGIBLE_TEXT_PX = 24.0f;
    static constexpr float MIN_FIT_SCALE = 0.75f;
    void FitToHex(const glm::vec3& hexCentre, float hexWidth);

    // Keeps the overlay over the screen projection of `world` (the node's centre), now and
    // whenever the camera moves.
    void FollowPoint(const glm::vec3& world);
    float LabelScale() const;
    void SetLabelScale(float scale);
    bool IsCompactLabel() const { return _isCompact; }
    // Compact: the badge hidden, the counter narrowed and the level written inside it; otherwise
    // the authored label.
    void SetCompactLabel(bool isCompact);
    // Where the label (the counter, and the badge when shown) is drawn, whether or not the node's
    // info is shown at the moment.
    Engine::Rect LabelRect() const;

    // Bar fill = amount / maxValue, and the count written on the bar; maxValue is the node's
    // capacity, always positive.
    void UpdateUnitCount(int amount, int maxValue);
    // The badge shows the level as the player reads it: a node just taken (BASE, which only
    // develops) already reads 1, the level it grows into; every other level shows its own number.
    void UpdateLevel(int level);
    void EnableViewInfo(bool isActive);
    // Recolours the counter from the owner's gradient; an owner without colours changes nothing.
    void SetOwnerColor(Core::RaceType owner);
    // Shows the indicator and the bar outline, coloured for `owner`. Throws std::invalid_argument
    // when shown for an owner the colours do not list.
    void EnableUpgradeIndicator(bool isActive, Core::RaceType owner);
    // Shows or hides the cool-down ring. A cool-down that starts fills it; the first seconds it is
    // told are the whole cool-down, and the ring empties smoothly on the game clock from there.
    void EnabledRestoreTimer(bool isActive);
    void UpdateRestoredTimer(int time);
    float RestoreRingFill() const;

    // At most one swords animation per _swordAnimationDelay, shown that long at `drawPosition`.
    void PlayCombatAnimation(const glm::vec3& drawPosition);
    void SetSwordsDrawPosition(const glm::vec3& drawPosition);
    void EnableSwordsAnimation(bool isActive);
    void OnSwordCollisionHandler();

    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    const NodeUIConfig* FindSettings(Core::RaceType owner) const;
    Engine::Task HideSwordsAfterDelayAsync();

    void PlaceOverFollowedPoint();

    Parts _parts;
    float _fullCounterWidth = 0.0f;
    bool _isCompact = false;
    std::optional<glm::vec3> _followed;      // the world point the overlay stands over
    Engine::TransformChainStamp _placedFor;  // the camera's chain as it was last placed for
    float _swordAnimationDelay = 2.0f;       // seconds shown, and the shortest gap between two
    float _swordHitVerticalOffset = 1.0f;    // world height of the reported hit point
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::UiGradient> _counterGradient;
    std::vector<NodeUIConfig> _settings;
    Core::RaceType _previousOwner = Core::RaceType::NONE;
    bool _isCooling = false;
    float _coolDownLength = 0.0f;  // seconds; zero until the cool-down tells its length
    float _coolDownEnd = 0.0f;     // game-clock time the cool-down ends
    bool _isInit = false;
    float _lastCombatAnimationTime = 0.0f;
    glm::vec3 _swordCollisionPoint{0.0f};
};

}  // namespace Gameplay::Map
