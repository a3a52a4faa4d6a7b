#pragma once
// Makes a hex node's state visible. It colours the hex (the outer ring and the inner face are two
// materials of one renderer), holds the node's standing unit (the model) and passes attack,
// defence, win, highlight and turn requests on to it, and keeps the node's overlay in step with
// the node's statistics and cool-down. Defence reactions and turns are rate-limited on the game
// clock; a defence reaction raises NodeAttackedEvent for the visual effects.
//
// It also shows the node's kind (Models::NodeKindModel on the hex). A kind without a warrior (a
// TRANSIT node: a bridge) still holds its model, so that the node plays exactly as any other,
// but the model is not drawn, and the hex's own outline stands in for the model's highlight. A
// hidden model is drawn again before it leaves the node, since the pools lend it to other nodes.
#include "Core/NodeType.h"
#include "Gameplay/ColorPair.h"
#include "Gameplay/Map/INode.h"
#include "Gameplay/Map/INodeInfo.h"
#include "Gameplay/Map/NodeUI.h"
#include "Gameplay/Units/Unit.h"
#include "Models/HexPrism.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Gameplay::Map {

class NodeView : public Engine::Component {
public:
    static constexpr size_t INNER_HEX_MATTERIAL = Models::HexPrism::InnerSlot;
    static constexpr size_t OUTSIDE_HEX_MATTERIAL = Models::HexPrism::OuterSlot;
    static constexpr float DEFENSE_ANIMATION_DELAY = 1.5f;
    static constexpr float NEXT_ROTATION_DELAY = 1.5f;
    static constexpr const char* COLOR_ID = Engine::Material::ColorProperty;

    // The hex renderer (two materials) and the hex's own highlight, set once by the scene recipe
    // that builds the node.
    void SetHexParts(Engine::Ref<Engine::MeshRenderer> hexRenderer, Engine::Ref<Engine::Outline> highlight);
    // The node's kind, set once by the scene recipe after the hex parts: puts the kind's look on
    // the hex.
    void SetKind(Core::NodeType type);
    Core::NodeType Kind() const { return _kind; }

    // Fits the overlay to the hex's size on the screen and starts it hidden. Throws
    // std::logic_error when the hex parts were never set. Follows the node's cool-down and
    // statistics events; the view and the node share one scene object and end together, and the
    // node's signals skip handlers of a destroyed view in any case.
    void Init(INode& node, INodeInfo& nodeInfo, NodeUI& nodeUI, Core::RaceType playerRaceType);

    void EnableViewInfo(bool isActive);
    void UpdateUnitCount(int amount, int maxValue);
    void UpdateLevel(int level);
    void EnableUpgradeIndicator(bool isActive, Core::RaceType owner);

    // The hex's renderer, for effects that play on the hex itself; null before SetHexParts.
    Engine::MeshRenderer* HexRenderer() const { return _hexRenderer.Get(); }
    bool IsModelExist() const { return static_cast<bool>(_model); }
    Units::Unit* Model() const { return _model.Get(); }
    // The previous model, if any, shrinks away back to its pool; `unit` stands on the node at once.
    void SetModel(Units::Unit& unit);
    void DestroyModel();
    void EnableHighLight(bool isActive);
    void ShowAttack();
    void ShowWin();
    // Combat marks every time; the model's defence and NodeAttackedEvent at most once per
    // DEFENSE_ANIMATION_DELAY.
    void ShowDefense(const glm::vec3& drawPosition);
    // The model turns toward `sourcePosition` and, `returnTime` seconds later, back to its
    // standing yaw; at most one turn per NEXT_ROTATION_DELAY.
    void RotateToPoint(const glm::vec3& sourcePosition, float returnTime);

    void ChangeColor(const Engine::Color& innerAlbedo, const Engine::Color& outsideAlbedo);
    void ChangeColorWithDelay(const Engine::Color& innerAlbedo, const Engine::Color& outsideAlbedo, float duration);
    void SaveCurrentColor(const Engine::Color& innerAlbedo, const Engine::Color& outsideAlbedo);
    void SetDefaultColor();
    void SetMainColor(const Engine::Color& albedoColor);
    void SetMainColorWithDelay(const Engine::Color& albedoColor, float duration);
    // Tints both materials; the main colours stay, so RestoreMainColor returns to them.
    void SetHighlightColor(const Engine::Color& albedoColor, float duration);
    void RestoreMainColor(float duration);

    void OnDestroy() override;

private:
    void OnUpdateStatsHandler(INodeInfo& info);
    void OnChangeRestoreStateHandler(INode& myNode);
    void OnChangeRestoreTimeHandler(int time);
    void StopRotationTask();
    Engine::Task SetRotationAngleAsync(glm::vec3 point, float returnTime, Engine::CancellationToken token);
    void StopColorTweens();
    Engine::Material& HexMaterial(size_t slot) const;
    bool ShowsWarrior() const;
    // Reclaims the model, drawn again first: the pool lends it to other nodes next.
    void ReleaseModel();

    Engine::Ref<Engine::MeshRenderer> _hexRenderer;
    Engine::Ref<Engine::Outline> _highlight;
    Engine::Ref<NodeUI> _nodeUI;
    Engine::Ref<Units::Unit> _model;
    Core::NodeType _kind = Core::NodeType::BUILD;
    Core::RaceType _playerRace = Core::RaceType::NONE;
    float _lastShowDefenseTime = 0.0f;
    float _lastRotationTime = 0.0f;
    Engine::Color _innerDefaultAlbedoColor{1.0f};
    Engine::Color _outsideDefaultAlbedoColor{1.0f};
    ColorPair _currentColors;  // (inner, outer): the main colours highlights return to
    std::optional<Engine::CancellationTokenSource> _cts;
    // The running colour changes of the two materials, replaced by the next change so that an
    // older, longer fade never lands after a newer one.
    Engine::Tween _innerColorTween;
    Engine::Tween _outsideColorTween;
};

}  // namespace Gameplay::Map
