// A node's life apart from sending units: start-up, production, arrivals, owner and
// level changes with their standing unit and hex colour, development, cool-down and the win pose.
#include "Gameplay/Map/MapNode.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/Map/NodeKindRules.h"
#include "Gameplay/Map/NodeView.h"
#include "Gameplay/Units/Extensions/WarriorLevelExtension.h"
#include "Services/Events/EventBus.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Gameplay::Map {

using Core::RaceType;
using Core::WarriorLevel;
using Units::Extensions::WarriorLevelExtension;

namespace {

// The first entry for the owner wins if there are several. Init asks for unowned nodes as well, so
// a level with such nodes needs an entry for NONE too.
Core::WarriorLevel FindStartLevel(const MapNode::LevelNodeStatsSettings& settings, Core::RaceType owner) {
    const auto& levels = settings.RaceStartLevels;
    const auto found =
        std::find_if(levels.begin(), levels.end(), [owner](const auto& entry) { return entry.Type == owner; });
    if (found == levels.end())
        throw std::invalid_argument(
            fmt::format("The level sets no start level for nodes owned by {0}.", Core::NameOf(owner)));
    return found->StartLevel;
}

template <typename T>
T& RequireComponent(const Engine::Component& node, const char* what) {
    T* component = node.GetComponent<T>();
    if (!component)
        throw std::invalid_argument(fmt::format("The map node '{0}' has no {1}.", node.GetGameObject().Name(), what));
    return *component;
}

}  // namespace

void MapNode::SetEditorValues(Core::NodeType type, Core::RaceType startRaceOwner) {
    _type = type;
    _startRaceOwner = startRaceOwner;
}

void MapNode::Init(const NodeConfig& settings, const LevelNodeStatsSettings& levelNodeStatsSettings,
                   Factories::UnitFactory& factory, NodeUI& nodeUI, Core::RaceType playerRaceType, int index) {
    // Checked before any member is changed: owner changes use the clock without testing it, and
    // the first one may come from within this method.
    if (!_clock) throw std::invalid_argument("The map node '" + GetGameObject().Name() + "' has no battle clock.");
    _settings = settings;
    _unitFactory = &factory;
    _index = index;
    RequireComponent<Engine::SphereCollider>(*this, "SphereCollider").SetTrigger(false);
    NodeView& view = RequireComponent<NodeView>(*this, "NodeView");
    const Core::WarriorLevel startLevel = FindStartLevel(levelNodeStatsSettings, _startRaceOwner);
    _stats = std::make_unique<NodeStats>(settings.StatsConfig, levelNodeStatsSettings.RacePowers, _type,
                                         _startRaceOwner, startLevel);
    // The constructor above has already set the owner and level, so these handlers hear only later
    // changes; the first standing unit needs the direct call further down.
    _stats->ChangeOwnerEvent().Add(this, &MapNode::OnChangeOwnerHandler);
    _stats->LevelUpEvent().Add(this, &MapNode::LevelUpHandler);
    _stats->StruckDownEvent().Add(this, &MapNode::OnStruckDownHandler);
    _stats->UpdateStatsEvent().Add(this, &MapNode::OnUpdateStatsHandler);
    _view = view;
    view.Init(*this, *_stats, nodeUI, playerRaceType);
    // With no model in place the owner handler is run by hand: an owned node gets its standing
    // unit, an unowned one the default colour.
    if (!view.IsModelExist()) OnChangeOwnerHandler(*_stats);
    ManualRestore();
}

void MapNode::OnDestroy() { StopAllMovingProcess(); }

glm::vec3 MapNode::MyPosition() const { return GetTransform().Position(); }

// --- production and arrivals ---

bool MapNode::Produces() const {
    // All three must hold: a kind that produces, an owner, and a level above BASE. A freshly taken
    // node therefore makes nothing until its development raises it.
    return NodeKindRules::Produces(_type) && MyOwner() != Core::RaceType::NONE && MyLevel() != Core::WarriorLevel::BASE;
}

float MapNode::SpawnDelay() const {
    return NodeKindRules::SpawnDelay(_type, _settings.SpawnUnitDelay, _settings.StatsConfig.Kinds);
}

// Despite its name, _lastSpawnUnitTime holds the moment after which the next unit may appear, as
// OnUpdate sets it.
bool MapNode::IsCanSpawnUnit() const { return Produces() && Engine::Time::Now() > _lastSpawnUnitTime; }

// Counted from now, whatever part of the current SpawnUnitDelay has already passed.
int MapNode::UnitsAfter(float seconds) const {
    const float delay = SpawnDelay();
    if (!Produces() || delay <= 0.0f) return UnitCount();
    // The cast drops the unfinished unit: 7 seconds at a delay of 2 give 3. With 18 units and a
    // capacity of 20 the answer is 20, not 21. The test above keeps a zero delay out of this
    // division.
    const int produced = static_cast<int>(seconds / delay);
    return std::min(_stats->MaxUnitAmount(), UnitCount() + produced);
}

// One unit per SpawnUnitDelay at most; a full node keeps its timer running and the unit is lost.
void MapNode::OnUpdate() {
    if (!IsCanSpawnUnit()) return;
    // Counted from now, not from the previous due time, so a long frame yields one unit and no
    // catch-up. At time 10 with a delay of 2, the next unit comes on the first frame later than
    // 12.
    _lastSpawnUnitTime = Engine::Time::Now() + SpawnDelay();
    AddUnit(MyOwner(), MyLevel(), nullptr);
}

void MapNode::AddUnit(Core::RaceType unitRace, Core::WarriorLevel warriorLevel, Engine::Transform* source) {
    // Decided before the statistics take the unit, because that call may change the owner and the
    // attacker would then look like a friend.
    const bool isAttacked = IsNodeOwnedAnotherRace(unitRace);
    if (isAttacked) {
        const glm::vec3 position = MyPosition();
        // The defence is shown halfway to the attacker's node: with this node at x = 0 and the
        // source at x = 4, it appears at x = 2. Without a source it is shown on the node itself.
        const glm::vec3 drawPosition = source ? position + (source->Position() - position) * 0.5f : position;
        _view->ShowDefense(drawPosition);
    }
    if (source)
        _view->RotateToPoint(source->Position(), isAttacked ? DEFENSE_ROTATION_TIME : RECEIVE_UNIT_ROTATION_TIME);
    _stats->AddUnit(unitRace, warriorLevel);
}

bool MapNode::IsNodeOwnedAnotherRace(Core::RaceType unitRace) const {
    // A unit entering an unowned node is no attack, so no defence is shown and the slower or
    // quicker turn is chosen as for a friendly arrival.
    return MyOwner() != Core::RaceType::NONE && unitRace != MyOwner();
}

void MapNode::TryUpgrade() {
    if (_stats->IsCanUpgrade()) _stats->LevelUp();
}

// --- owner and level changes ---

void MapNode::OnUpdateStatsHandler(INodeInfo&) { _changeUnitCountEvent.Invoke(); }

void MapNode::OnChangeOwnerHandler(INodeInfo& info) {
    if (info.RaceOwner() != Core::RaceType::NONE) {
        ChangeBigUnit(info, false);
        return;
    }
    _view->DestroyModel();
    // The clock must forget the figure along with the model, or its grow-in would still be
    // reported for a node that has none.
    _clock->DropFigure(_index);
    _view->SetDefaultColor();
}

// The warrior strikes at the attacker its node's kind struck down.
void MapNode::OnStruckDownHandler(INodeInfo&) { _view->ShowAttack(); }

void MapNode::LevelUpHandler(INodeInfo& info) {
    // The new unit is placed before the start of the upgrade is announced. The matching completion
    // comes from OnFigureGrownIn, once the clock has timed the grow-in.
    ChangeBigUnit(info, true);
    SendStartUpgrade();
}

// Replaces the standing unit after a change of owner or level. A node at BASE was just taken
// (or starts the level there): it is restored at once, gets its gift of units and develops.
// The grow-in is timed by the map's clock, which speaks for the figure only while it still stands
// on the node: a figure replaced mid-way (the node was taken while it grew) must not announce an
// upgrade in the captor's colour.
void MapNode::ChangeBigUnit(INodeInfo& info, bool isShowUpgradeFX) {
    const Core::RaceType race = info.RaceOwner();
    // When units are not drawn only the figure is left out; the grow-in, the cool-down, the gift
    // of units and the development below run just the same.
    if (_unitFactory->DrawsUnits()) {
        const Units::Unit::Config config{race, Units::Unit::UnitType::STATIC,
                                         WarriorLevelExtension::ConvertIntToLevel(info.Level()),
                                         GetUnitRaceColor(race)};
        Units::Unit& unit = _unitFactory->GetUnit(config);
        unit.ShowCreateFX({});
        _view->SetModel(unit);
    }
    _clock->StartGrowIn(_index, _unitFactory->GrowInSeconds(), isShowUpgradeFX);
    // The cool-down outlives the old model, so its state is raised again for whoever shows it on
    // the new one.
    if (!_isRestored) _changeRestoreStateEvent.Invoke(*this);
    const bool isBaseUnit = info.Level() <= 0;
    if (isBaseUnit) {
        ManualRestore();
        _stats->AddStartingNumberUnits();
        StartDevelopment();
    }
    SetHexColor(GetHexRaceColor(race), isBaseUnit);
}

void MapNode::OnFigureGrownIn(bool announcesUpgrade) {
    if (announcesUpgrade) SendUpgradeCompleted();
    // A unit still in the air can change the standing figure after the win pose was shown; the new
    // figure takes the pose once it has grown in.
    if (_isWinHex) ShowWin();
}

void MapNode::StartDevelopment() {
    // A node retaken while still at BASE starts its full wait anew; the older wait is cancelled so
    // that it cannot raise the node early.
    StopDevelopmentTask();
    _developmentCts.emplace();
    Engine::Async::Start(
        UpgradeToSimpleLevelWithDelayAsync(_settings.BasicUnitDevelopmentTime, _developmentCts->Token()), *this);
}

Engine::Task MapNode::UpgradeToSimpleLevelWithDelayAsync(float waitTime, Engine::CancellationToken token) {
    co_await Engine::Delay(waitTime);
    // The level is checked again after the wait, so a node that has left BASE by other means is
    // not raised a second time.
    if (!token.IsCancellationRequested() && MyLevel() == Core::WarriorLevel::BASE) _stats->LevelUp();
}

void MapNode::StopDevelopmentTask() {
    if (!_developmentCts) return;
    _developmentCts->Cancel();
    _developmentCts->Dispose();
    _developmentCts.reset();
}

void MapNode::SendStartUpgrade() {
    Services::Events::NodeUpgradeStartEvent started;
    started.RaceType = MyOwner();
    started.Position = MyPosition();
    Services::Events::EventBus<Services::Events::NodeUpgradeStartEvent>::RaiseRegistrationInfo(started);
}

void MapNode::SendUpgradeCompleted() {
    Services::Events::NodeUpgradeCompleteEvent completed;
    completed.RaceType = MyOwner();
    completed.Position = MyPosition();
    Services::Events::EventBus<Services::Events::NodeUpgradeCompleteEvent>::RaiseRegistrationInfo(completed);
}

// --- colours ---

// Only the albedo is applied: the hex's emission stays as the renderer has it.
void MapNode::SetHexColor(const ColorPair& colorTuple, bool isBaseUnit) {
    // A node at BASE is given the same time that StartDevelopment waits, so the hex colour and the
    // development run over the same span.
    if (isBaseUnit)
        _view->SetMainColorWithDelay(colorTuple.Albedo, _settings.BasicUnitDevelopmentTime);
    else
        _view->SetMainColor(colorTuple.Albedo);
}

// Throws when the race has no entry, which may first show when that race takes a node during play.
// The reference points into _settings and holds only as long as that is not replaced.
const Services::Data::GameSettings::RaceSettings& MapNode::FindRaceSettings(Core::RaceType race) const {
    const auto& all = _settings.RaceSettings;
    const auto found = std::find_if(all.begin(), all.end(), [race](const auto& entry) { return entry.Race == race; });
    if (found == all.end())
        throw std::invalid_argument(fmt::format("The node settings give no colours for {0}.", Core::NameOf(race)));
    return *found;
}

ColorPair MapNode::GetUnitRaceColor(Core::RaceType race) const {
    const auto& settings = FindRaceSettings(race);
    return {settings.UnitAlbedoColor, settings.UnitEmissionColor};
}

ColorPair MapNode::GetHexRaceColor(Core::RaceType race) const {
    const auto& settings = FindRaceSettings(race);
    return {settings.HexAlbedoColor, settings.HexEmissionColor};
}

void MapNode::ChangeColor(const ColorPair& colorTuple, float duration) {
    _view->SetHighlightColor(colorTuple.Albedo, duration);
}

void MapNode::ResetColorToDefault(float duration) { _view->RestoreMainColor(duration); }

void MapNode::EnableHighlight(bool isActive) { _view->EnableHighLight(isActive); }

// --- cool-down ---

void MapNode::SetIsRestored(bool isRestored) {
    // The flag is set before the event, so a listener that asks IsRestored gets the new state. The
    // event is raised even when the value stays the same.
    _isRestored = isRestored;
    _changeRestoreStateEvent.Invoke(*this);
}

void MapNode::ManualRestore() {
    // A countdown left running would go on reporting seconds and would announce the restored state
    // a second time.
    if (_restoreRoutine.IsRunning()) StopRoutine(_restoreRoutine);
    SetIsRestored(true);
}

void MapNode::StartRestoredTimer() {
    SetIsRestored(false);
    const int remaining = _settings.RestoreAfterAttackTime;
    if (_restoreRoutine.IsRunning()) StopRoutine(_restoreRoutine);  // one countdown at a time
    _restoreRoutine = StartRoutine(RestoreCountdownRoutine(remaining));
    _changeRestoreTimeEvent.Invoke(remaining);
}

Engine::Task MapNode::RestoreCountdownRoutine(int remaining) {
    for (;;) {
        co_await Engine::Delay(1.0f);
        --remaining;
        _changeRestoreTimeEvent.Invoke(remaining);
        // With a setting of 3, StartRestoredTimer reports 3 at once and this loop reports 2, 1 and
        // 0 a second apart; the node is restored right after the 0. Testing for zero or less also
        // ends the loop when the setting is 0, after one second.
        if (remaining <= 0) {
            SetIsRestored(true);
            co_return;
        }
    }
}

// --- end of level ---

void MapNode::ShowWin() {
    StopAllMovingProcess();
    // Ends a cool-down that is still running, so no countdown goes on under the win pose.
    ManualRestore();
    _view->ShowWin();
    _isWinHex = true;
}

void MapNode::StopAllMovingProcess() {
    // The source exists only while there is something to cancel, so repeated calls from
    // DecideWinner, Clear, ShowWin and OnDestroy do nothing more here.
    if (_moveCts) {
        _moveCts->Cancel();
        _moveCts->Dispose();
        _moveCts.reset();
    }
    StopDevelopmentTask();
}

}  // namespace Gameplay::Map
