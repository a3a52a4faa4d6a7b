// Sending units from a node: the share that leaves, and the waves of small jumping figures that
// carry it to an adjacent node in one hop or to a distant one hop by hop along a path.
//
// The units leave the sender's count in full when a transfer starts. Waves of up to ColumAmount
// units abreast are launched PushDelay apart; cancelling the transfer stops it before its next
// wave (units in the air still land, the rest are lost); a stop reaches every transfer of the
// node at once. Every node a wave needs is held by Ref: a destroyed destination stops the
// launching, and a unit whose sender or destination is gone when it lands simply goes back to
// its pool.
#include "Gameplay/Map/MapNode.h"

#include "Gameplay/Map/NodeView.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Gameplay::Map {

using Units::Unit;

namespace {
const glm::vec3 UP{0.0f, 1.0f, 0.0f};
}  // namespace

// The share rounds to the nearest whole unit, halves to the even one (5 x 0.5 -> 2, 7 x 0.5 -> 4).
int MapNode::SendAmount() const {
    return static_cast<int>(std::nearbyint(_settings.NumberUnitsMovedMultiplier * static_cast<float>(UnitCount())));
}

std::pair<int, Unit::Config> MapNode::GetMoveUnitConfiguration() const {
    const Unit::Config config{MyOwner(), Unit::UnitType::MOVED, MyLevel(), GetUnitRaceColor(MyOwner())};
    return {SendAmount(), config};
}

// The timing of MoveUnitToPositionSmoothAsync below: a hop lasts its waves' launches, each
// followed by PushDelay; the last wave of the last hop leaves PushDelay before that hop would
// end and lands one jump later. A send of no units is counted as one wave.
float MapNode::TransferSeconds(int amount, int hops, const MoveUnitSettings& settings) {
    const int perWave = std::max(1, settings.ColumAmount);
    const int waves = (std::max(amount, 1) + perWave - 1) / perWave;
    const float wavesLeaving = static_cast<float>(waves) * settings.PushDelay;
    return static_cast<float>(std::max(hops, 1) - 1) * wavesLeaving + wavesLeaving - settings.PushDelay +
           settings.JumpDuration;
}

// Every transfer of the node takes its token from one source, so a stop (the win pose, the
// level's end, the node's destruction) reaches each transfer still launching, not only the
// latest; the next transfer after a stop gets a fresh source.
Engine::CancellationToken MapNode::MoveCancellation() {
    if (!_moveCts) _moveCts.emplace();
    return _moveCts->Token();
}

void MapNode::MoveUnitsToNode(INode& to, const MoveUnitSettings& movingSetting) {
    _view->ShowAttack();
    _view->RotateToPoint(to.MyPosition(), ATTACK_ROTATION_TIME);
    const Engine::CancellationToken token = MoveCancellation();
    Engine::Async::Start(StartMovingTaskAsync(Engine::Ref<INode>(&to), movingSetting, token), *this);
    StartRestoredTimer();
}

Engine::Task MapNode::StartMovingTaskAsync(Engine::Ref<INode> destination, MoveUnitSettings movingSettings,
                                           Engine::CancellationToken token) {
    const auto [amount, config] = GetMoveUnitConfiguration();
    TakeUnitsForTransfer(amount);
    const MoveCompletedCallback landed = [this](INode& target, Unit& unit, Engine::Transform* from) {
        OnUnitMoveCompleted(target, unit, from);
    };
    // A named hop, not a temporary in the co_await: GCC 12 destroys such a temporary twice.
    const Hop hop{Engine::Ref<INode>(this), destination};
    co_await MoveUnitToPositionSmoothAsync(hop, amount, config, movingSettings, token, landed);
}

void MapNode::TakeUnitsForTransfer(int amount) {
    _stats->TakeUnits(amount);
    if (_transferSignals) _transferSignals->TransferStarted.Invoke(Index(), MyOwner(), amount);
}

void MapNode::OnUnitMoveCompleted(INode& targetNode, Unit& unit, Engine::Transform* fromNodeTransform) {
    HandUnitTo(targetNode, unit, fromNodeTransform);
    unit.Reclaim(false);
}

void MapNode::HandUnitTo(INode& targetNode, Unit& unit, Engine::Transform* fromNodeTransform) {
    const Unit::Config& config = unit.UnitConfig();
    if (_transferSignals) _transferSignals->UnitLanding.Invoke(targetNode.Index(), config.RaceType, config.Level);
    targetNode.AddUnit(config.RaceType, config.Level, fromNodeTransform);
}

// The model turns toward the node after the first hop, not toward the first hop itself.
void MapNode::MoveUnitsAlongPath(const std::vector<INode*>& path,
                                 const MoveUnitSettings& transferSettingsMoveSettings) {
    if (path.size() < 2) throw std::invalid_argument("A path transfer needs a path of at least two nodes.");
    _view->ShowAttack();
    _view->RotateToPoint(path[1]->MyPosition(), ATTACK_ROTATION_TIME);
    const auto [amount, config] = GetMoveUnitConfiguration();
    TakeUnitsForTransfer(amount);
    const Engine::CancellationToken token = MoveCancellation();
    auto heldPath = Engine::MakeTaskVector<Engine::Ref<INode>>(path.begin(), path.end());
    Engine::Async::Start(UnitsPathFollowAsync(std::move(heldPath), config, amount, transferSettingsMoveSettings, token),
                         *this);
    StartRestoredTimer();
}

// Every hop launches the whole group again from the previous node of the path; units landing on
// a middle node only go back to their pool. The next hop starts once the previous hop's waves are
// launched, whether or not its units have landed.
Engine::Task MapNode::UnitsPathFollowAsync(Engine::TaskVector<Engine::Ref<INode>> path, Unit::Config unitConfig,
                                           int amount, MoveUnitSettings movingSettings,
                                           Engine::CancellationToken token) {
    const INode* target = path.back().Get();
    const MoveCompletedCallback landed = [this, target](INode& endNode, Unit& unit, Engine::Transform* from) {
        if (&endNode == target) HandUnitTo(endNode, unit, from);
        unit.Reclaim(false);
    };
    Engine::Ref<INode> from(this);
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) from = path[i - 1];
        const Hop hop{from, path[i]};  // named: see StartMovingTaskAsync
        co_await MoveUnitToPositionSmoothAsync(hop, amount, unitConfig, movingSettings, token, landed);
    }
}

// The waves of one hop. Each wave is a line of units centred on the line between the two nodes,
// LineUnitOffset apart, each jumping parallel to it; positions are read again for every wave.
Engine::Task MapNode::MoveUnitToPositionSmoothAsync(Hop hop, int halfAmount, Unit::Config unitConfig,
                                                    MoveUnitSettings movingSettings, Engine::CancellationToken token,
                                                    MoveCompletedCallback moveCompletedCallback) {
    while (halfAmount > 0 && !token.IsCancellationRequested() && hop.To && hop.From) {
        const int inWave = std::min(halfAmount, movingSettings.ColumAmount);
        const glm::vec3 fromPosition = hop.From->MyTransform().Position();
        const glm::vec3 toPosition = hop.To->MyPosition();
        const glm::vec3 side = glm::normalize(glm::cross(UP, toPosition - fromPosition));
        const float halfWidth =
            inWave >= 2 ? movingSettings.LineUnitOffset * static_cast<float>(inWave - 1) * 0.5f : 0.0f;
        const glm::vec3 start = fromPosition - side * halfWidth;
        const glm::vec3 end = toPosition - side * halfWidth;
        const glm::vec3 step = inWave >= 2 ? side * movingSettings.LineUnitOffset : glm::vec3(0.0f);
        for (int k = 0; k < inWave; ++k) {
            const float offset = static_cast<float>(k);
            UnitMoveProcess(hop, unitConfig, movingSettings, start + step * offset, end + step * offset,
                            moveCompletedCallback);
        }
        halfAmount -= inWave;
        co_await Engine::Delay(movingSettings.PushDelay);  // also after the last wave
    }
}

void MapNode::UnitMoveProcess(const Hop& hop, const Unit::Config& unitConfig, const MoveUnitSettings& movingSettings,
                              const glm::vec3& start, const glm::vec3& end,
                              const MoveCompletedCallback& moveCompletedCallback) {
    Unit& unit = _unitFactory->GetUnit(unitConfig);
    Engine::Transform& transform = unit.MyTransform();
    transform.SetPosition(start);
    const glm::vec3 facing = glm::normalize(hop.To->MyPosition() - start);
    transform.SetRotation(glm::angleAxis(std::atan2(facing.x, facing.z), UP));
    if (_transferSignals)
        _transferSignals->UnitLaunched.Invoke(hop.From->Index(), hop.To->Index(), unitConfig.RaceType,
                                              unitConfig.Level);
    // The unit keeps its landing and runs it only while it exists, so it is held by address.
    unit.Move(end, movingSettings.JumpPower, movingSettings.JumpDuration,
              [self = Engine::Ref<MapNode>(this), hop = hop, landed = &unit, completed = moveCompletedCallback] {
                  if (!self || !hop.To) {
                      landed->Reclaim(false);
                      return;
                  }
                  Engine::Transform* from = hop.From ? &hop.From->MyTransform() : nullptr;
                  if (completed) completed(*hop.To, *landed, from);
              });
}

}  // namespace Gameplay::Map
