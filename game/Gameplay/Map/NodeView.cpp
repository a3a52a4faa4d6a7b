// The node's hex colours, its standing unit and the overlay updates that follow the node's events.
#include "Gameplay/Map/NodeView.h"

#include "Gameplay/Map/NodeKindRules.h"
#include "Models/NodeKindModel.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <vector>

namespace Gameplay::Map {

// Setup runs in the order SetHexParts, SetKind, Init: the later two throw without a hex renderer,
// and Init reads the hex's material colours as the defaults. From then on the node's events drive
// the overlay, while callers drive the model and the colours directly. The colour methods share
// one saved pair of main colours: the main setters write it, highlights leave it alone and
// RestoreMainColor fades back to it. Overlay calls are skipped while no overlay is set, and model
// calls while no unit stands on the node.
void NodeView::SetHexParts(Engine::Ref<Engine::MeshRenderer> hexRenderer, Engine::Ref<Engine::Outline> highlight) {
    _hexRenderer = hexRenderer;
    _highlight = highlight;
}

void NodeView::SetKind(Core::NodeType type) {
    if (!_hexRenderer) throw std::logic_error("The node view of '" + GetGameObject().Name() + "' has no hex renderer.");
    _kind = type;
    const auto mesh = Models::NodeKindModel::Build(type);
    // A kind without a mesh leaves the hex plain, but _kind is already stored, so ShowsWarrior
    // still answers for it.
    if (!mesh) return;
    // Under the hex, so that the hex's outline takes the kind's look in.
    Engine::GameObject& look = Engine::GameObject::Create("Kind", &_hexRenderer->GetGameObject());
    auto& renderer =
        look.AddComponent<Engine::MeshRenderer>(mesh, Engine::Material(Models::NodeKindModel::BodyColor(type)));
    renderer.SetMaterial(Models::NodeKindModel::AccentSlot, Engine::Material(Models::NodeKindModel::AccentColor(type)));
}

bool NodeView::ShowsWarrior() const { return NodeKindRules::HasWarrior(_kind); }

namespace {

// Only the renderers are switched; the unit's object stays active, so a hidden model still takes
// every call the view passes on.
void DrawModel(Units::Unit& unit, bool isDrawn) {
    std::vector<Engine::MeshRenderer*> parts;
    unit.GetGameObject().GetComponentsInChildren(parts);
    for (Engine::MeshRenderer* part : parts) part->SetEnabled(isDrawn);
}

}  // namespace

void NodeView::Init(INode& node, INodeInfo& nodeInfo, NodeUI& nodeUI, Core::RaceType playerRaceType) {
    if (!_hexRenderer) throw std::logic_error("The node view of '" + GetGameObject().Name() + "' has no hex renderer.");
    _nodeUI = nodeUI;
    // The overlay is given the full width: a mesh with a bounds radius of 0.6 passes 1.2. Without
    // a mesh the fit is skipped.
    if (const Engine::Mesh* hex = _hexRenderer->GetMesh())
        nodeUI.FitToHex(GetTransform().Position(), 2.0f * hex->BoundsRadius());
    _playerRace = playerRaceType;
    // Read before anything tints the hex, since SetDefaultColor returns to these values; a tint
    // applied earlier would become the default.
    _innerDefaultAlbedoColor = HexMaterial(INNER_HEX_MATTERIAL).GetColor(COLOR_ID);
    _outsideDefaultAlbedoColor = HexMaterial(OUTSIDE_HEX_MATTERIAL).GetColor(COLOR_ID);
    SaveCurrentColor(_innerDefaultAlbedoColor, _outsideDefaultAlbedoColor);
    EnableViewInfo(false);
    // For a kind without a warrior this turns the hex's outline off; for the others it reaches a
    // model only if one is already set.
    EnableHighLight(false);
    node.ChangeRestoreStateEvent().Add(this, &NodeView::OnChangeRestoreStateHandler);
    node.ChangeRestoreTimeEvent().Add(this, &NodeView::OnChangeRestoreTimeHandler);
    nodeInfo.UpdateStatsEvent().Add(this, &NodeView::OnUpdateStatsHandler);
}

// Cancels a turn still waiting to swing the model back.
void NodeView::OnDestroy() { StopRotationTask(); }

Engine::Material& NodeView::HexMaterial(size_t slot) const { return _hexRenderer->GetMaterial(slot); }

// --- overlay ---

void NodeView::EnableViewInfo(bool isActive) {
    if (_nodeUI) _nodeUI->EnableViewInfo(isActive);
}

void NodeView::UpdateUnitCount(int amount, int maxValue) {
    if (_nodeUI) _nodeUI->UpdateUnitCount(amount, maxValue);
}

void NodeView::UpdateLevel(int level) {
    if (_nodeUI) _nodeUI->UpdateLevel(level);
}

void NodeView::EnableUpgradeIndicator(bool isActive, Core::RaceType owner) {
    if (_nodeUI) _nodeUI->EnableUpgradeIndicator(isActive, owner);
}

void NodeView::OnUpdateStatsHandler(INodeInfo& info) {
    UpdateUnitCount(info.UnitCount(), info.MaxUnitAmount());
    UpdateLevel(info.Level());
    // The indicator is for the player's own nodes: with a BLUE player, a RED node that can be
    // upgraded passes false.
    EnableUpgradeIndicator(info.IsCanUpgrade() && info.RaceOwner() == _playerRace, info.RaceOwner());
    EnableViewInfo(info.RaceOwner() != Core::RaceType::NONE);
    if (_nodeUI) _nodeUI->SetOwnerColor(info.RaceOwner());
}

// The warrior keeps its race colour while the node cools down (grey is the neutral side's
// colour); the overlay's ring in the owner's colour shows the cool-down instead.
void NodeView::OnChangeRestoreStateHandler(INode& myNode) {
    if (_nodeUI) _nodeUI->EnabledRestoreTimer(!myNode.IsRestored());
}

void NodeView::OnChangeRestoreTimeHandler(int time) {
    if (_nodeUI) _nodeUI->UpdateRestoredTimer(time);
}

// --- model ---

void NodeView::SetModel(Units::Unit& unit) {
    // Must come before the assignment, as it works on the old _model; once overwritten, that unit
    // could no longer be reclaimed.
    ReleaseModel();
    _model = unit;
    unit.MyTransform().SetPosition(GetTransform().Position());
    if (!ShowsWarrior()) DrawModel(unit, false);
}

void NodeView::DestroyModel() {
    ReleaseModel();
    // Drops the reference to the reclaimed unit, so that later calls don't act on one that may
    // already stand on another node.
    _model = nullptr;
}

void NodeView::ReleaseModel() {
    if (!IsModelExist()) return;
    // Uses the same kind test as SetModel, so exactly the models hidden there are drawn again
    // here.
    if (!ShowsWarrior()) DrawModel(*_model, true);
    _model->Reclaim(true);
}

void NodeView::EnableHighLight(bool isActive) {
    if (!ShowsWarrior()) {
        if (_highlight) _highlight->SetEnabled(isActive);
        return;
    }
    if (IsModelExist()) _model->EnableHighLight(isActive);
}

void NodeView::ShowAttack() {
    if (IsModelExist()) _model->ShowAttack();
}

void NodeView::ShowWin() {
    if (IsModelExist()) _model->ShowWin();
    if (_nodeUI) _nodeUI->GetGameObject().SetActive(false);
}

void NodeView::ShowDefense(const glm::vec3& drawPosition) {
    if (_nodeUI) _nodeUI->PlayCombatAnimation(drawPosition);
    // Despite its name the field holds the earliest time of the next reaction: one at 10.0 stores
    // 11.5, so a call at 11.0 stops here and one at 11.5 passes.
    if (Engine::Time::Now() < _lastShowDefenseTime) return;
    _lastShowDefenseTime = Engine::Time::Now() + DEFENSE_ANIMATION_DELAY;
    if (IsModelExist()) _model->ShowDefense();
    Services::Events::NodeAttackedEvent attacked;
    attacked.Position = GetTransform().Position();
    Services::Events::EventBus<Services::Events::NodeAttackedEvent>::RaiseRegistrationInfo(attacked);
}

void NodeView::RotateToPoint(const glm::vec3& sourcePosition, float returnTime) {
    // Tested before the time limit, so a request without a model doesn't use up the delay.
    if (!IsModelExist()) return;
    if (Engine::Time::Now() < _lastRotationTime) return;
    _lastRotationTime = Engine::Time::Now() + NEXT_ROTATION_DELAY;
    // Ends the earlier turn's wait. With a return time of 3 seconds, a turn at 0 would otherwise
    // swing the model back at 3, cutting short one begun at 2.
    StopRotationTask();
    // A cancelled source stays cancelled, so each turn needs a new one.
    _cts.emplace();
    Engine::Async::Start(SetRotationAngleAsync(sourcePosition, returnTime, _cts->Token()), *this);
}

void NodeView::StopRotationTask() {
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
}

Engine::Task NodeView::SetRotationAngleAsync(glm::vec3 point, float returnTime, Engine::CancellationToken token) {
    _model->RotateToPoint(point);
    co_await Engine::Delay(returnTime);
    // The token is tested first: a cancelled turn must leave the model to the turn that replaced
    // it, and after the wait the model may be gone.
    if (!token.IsCancellationRequested() && IsModelExist()) _model->RotateToDefault();
}

// --- hex colours ---

void NodeView::StopColorTweens() {
    _innerColorTween.Kill();
    _outsideColorTween.Kill();
}

void NodeView::ChangeColor(const Engine::Color& innerAlbedo, const Engine::Color& outsideAlbedo) {
    // A fade still running would overwrite the colours set below.
    StopColorTweens();
    HexMaterial(INNER_HEX_MATTERIAL).SetColor(COLOR_ID, innerAlbedo);
    HexMaterial(OUTSIDE_HEX_MATTERIAL).SetColor(COLOR_ID, outsideAlbedo);
}

// A hex already showing these colours, with no change under way, has nothing to tween: the map
// restores every node's colours at the end of each gesture, and most of them never changed.
void NodeView::ChangeColorWithDelay(const Engine::Color& innerAlbedo, const Engine::Color& outsideAlbedo,
                                    float duration) {
    // Matching colours alone are not enough: just after a fade from A to B starts, the hex still
    // shows A, and a request for A skipped then would let it run on to B.
    const bool changing = _innerColorTween.IsActive() || _outsideColorTween.IsActive();
    if (!changing && HexMaterial(INNER_HEX_MATTERIAL).GetColor(COLOR_ID) == innerAlbedo &&
        HexMaterial(OUTSIDE_HEX_MATTERIAL).GetColor(COLOR_ID) == outsideAlbedo)
        return;
    StopColorTweens();
    _innerColorTween =
        Engine::Tweens::MaterialColor(*_hexRenderer, INNER_HEX_MATTERIAL, COLOR_ID, innerAlbedo, duration);
    _outsideColorTween =
        Engine::Tweens::MaterialColor(*_hexRenderer, OUTSIDE_HEX_MATTERIAL, COLOR_ID, outsideAlbedo, duration);
}

void NodeView::SaveCurrentColor(const Engine::Color& innerAlbedo, const Engine::Color& outsideAlbedo) {
    _currentColors = {innerAlbedo, outsideAlbedo};
}

void NodeView::SetDefaultColor() {
    SaveCurrentColor(_innerDefaultAlbedoColor, _outsideDefaultAlbedoColor);
    ChangeColor(_innerDefaultAlbedoColor, _outsideDefaultAlbedoColor);
}

void NodeView::SetMainColor(const Engine::Color& albedoColor) {
    SaveCurrentColor(albedoColor, albedoColor);
    ChangeColor(albedoColor, albedoColor);
}

void NodeView::SetMainColorWithDelay(const Engine::Color& albedoColor, float duration) {
    // Saves the target before the fade ends, so a highlight that interrupts it is restored to the
    // final colour and not to a half-way one.
    SaveCurrentColor(albedoColor, albedoColor);
    ChangeColorWithDelay(albedoColor, albedoColor, duration);
}

void NodeView::SetHighlightColor(const Engine::Color& albedoColor, float duration) {
    ChangeColorWithDelay(albedoColor, albedoColor, duration);
}

void NodeView::RestoreMainColor(float duration) {
    ChangeColorWithDelay(_currentColors.Albedo, _currentColors.Emission, duration);
}

}  // namespace Gameplay::Map
