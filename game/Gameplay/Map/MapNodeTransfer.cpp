// Sending units from a node: the share that leaves, and the waves of small jumping figures that
// carry it to an adjacent node in one hop or to a distant one hop by hop along a path.
//
// The units leave the sender's count in full when a transfer starts. Waves of up to ColumAmount
// units abreast are launched PushDelay apart; cancelling the transfer stops it before its next
// wave (units in the air still land, the rest are lost); a stop reaches every transfer of the
// node at once. Every node a wave needs is held by Ref: a destroyed destination stops the
// launching. A launched unit is a record of the map's clock, which lands it; where figures are
// drawn, one jumps along for the eye and goes back to its pool when the unit lands.
#include "Gameplay/Map/MapNode.h"

#include "Gameplay/Map/NodeView.h"
#include "engine/core/Random.h"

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
    const float mapFraction = _settings.NumberUnitsMovedMultiplier;
    return SendAmountAt(_sendShares ? _sendShares->FractionFor(MyOwner(), mapFraction) : mapFraction);
}

int MapNode::SendAmountAt(float fraction) const {
    return static_cast<int>(std::nearbyint(fraction * static_cast<float>(UnitCount())));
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
    // A named hop, not a temporary in the co_await: GCC 12 destroys such a temporary twice.
    const Hop hop{Engine::Ref<INode>(this), destination};
    co_await MoveUnitToPositionSmoothAsync(hop, amount, config, movingSettings, token, nullptr);
}

void MapNode::TakeUnitsForTransfer(int amount) {
    _stats->TakeUnits(amount);
    if (_transferSignals) _transferSignals->TransferStarted.Invoke(Index(), MyOwner(), amount);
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
// a middle node only end their hop. The next hop starts once the previous hop's waves are
// launched, whether or not its units have landed.
Engine::Task MapNode::UnitsPathFollowAsync(Engine::TaskVector<Engine::Ref<INode>> path, Unit::Config unitConfig,
                                           int amount, MoveUnitSettings movingSettings,
                                           Engine::CancellationToken token) {
    const INode* target = path.back().Get();
    Engine::Ref<INode> from(this);
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) from = path[i - 1];
        const Hop hop{from, path[i]};  // named: see StartMovingTaskAsync
        co_await MoveUnitToPositionSmoothAsync(hop, amount, unitConfig, movingSettings, token, target);
    }
}

// The waves of one hop. Each wave is a line of units centred on the line between the two nodes,
// LineUnitOffset apart, each jumping parallel to it; positions are read again for every wave.
Engine::Task MapNode::MoveUnitToPositionSmoothAsync(Hop hop, int halfAmount, Unit::Config unitConfig,
                                                    MoveUnitSettings movingSettings, Engine::CancellationToken token,
                                                    const INode* target) {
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
        const bool joinsTarget = !target || hop.To.Get() == target;
        for (int k = 0; k < inWave; ++k) {
            const float offset = static_cast<float>(k);
            UnitMoveProcess(hop, unitConfig, movingSettings, start + step * offset, end + step * offset, joinsTarget);
        }
        halfAmount -= inWave;
        co_await Engine::Delay(movingSettings.PushDelay);  // also after the last wave
    }
}

// The clock lands the unit; a drawn figure only shows the jump. The jump's animation is drawn
// from the run's generator whether a figure shows it or not, so that drawn and headless runs
// share one random sequence.
void MapNode::UnitMoveProcess(const Hop& hop, const Unit::Config& unitConfig, const MoveUnitSettings& movingSettings,
                              const glm::vec3& start, const glm::vec3& end, bool joinsTarget) {
    Unit* figure = _unitFactory->DrawsUnits() ? &_unitFactory->GetUnit(unitConfig) : nullptr;
    if (figure) {
        Engine::Transform& transform = figure->MyTransform();
        transform.SetPosition(start);
        const glm::vec3 facing = glm::normalize(hop.To->MyPosition() - start);
        transform.SetRotation(glm::angleAxis(std::atan2(facing.x, facing.z), UP));
    }
    const int from = hop.From->Index();
    const int to = hop.To->Index();
    if (_transferSignals) _transferSignals->UnitLaunched.Invoke(from, to, unitConfig.RaceType, unitConfig.Level);
    const bool firstJumpAnimation = Engine::Random::Range(0, 100) >= 50;
    if (figure) figure->Move(end, movingSettings.JumpPower, movingSettings.JumpDuration, {}, firstJumpAnimation);
    _clock->Launch({from, to, unitConfig.RaceType, unitConfig.Level, joinsTarget, Engine::Ref<Unit>(figure)},
                   movingSettings.JumpDuration);
}

}  // namespace Gameplay::Map
