// The autoplayer's choice of the next move.
#include "Gameplay/AI/AutoStrategy.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Gameplay::AI {

using Core::RaceType;
using Core::WarriorLevel;

namespace {

// Values are divided by a group's Cost to rank targets, so only their size relative to each other
// matters.
constexpr float UNOWNED_BUILD_VALUE = 10.0f;
constexpr float UNOWNED_TRANSIT_VALUE = 5.0f;
constexpr float NEUTRAL_VALUE = 8.0f;
constexpr float ENEMY_VALUE = 12.0f;
constexpr float PRODUCER_BONUS = 4.0f;
constexpr float RELIEF_BONUS = 4.0f;      // the target presses on an own node it may take
constexpr float HOP_COST = 2.0f;          // units a hop beyond the first is worth in waiting
constexpr float ARRIVAL_SLACK = 1.0f;     // seconds a send is remembered past its expected landing
constexpr float FULL_SOURCE_COST = 0.3f;  // a unit from a full node, which would be lost otherwise
// An upgrade at the front leaves at least this share of what the enemy neighbours could send.
constexpr float UPGRADE_SAFETY = 0.7f;

}  // namespace

// The buffers are reserved for the node count because they are refilled for one target after
// another during a decision.
AutoStrategy::AutoStrategy(AutoMapView& view, const Profile& profile, AutoNoise& noise)
    : _view(view), _profile(profile), _noise(noise) {
    _hops.reserve(static_cast<size_t>(view.Count()));
    _sources.reserve(static_cast<size_t>(view.Count()));
}

// Expired sends go first, so that they no longer lower a deficit or hold back an attack. The first
// step that yields a move ends the decision. The chance of ignoring a threat is drawn only when
// there is a defence plan, and an ignored one falls through to the attack.
std::optional<AutoMove> AutoStrategy::Decide(float now) {
    _commitments.Expire(now);
    if (auto upgrade = Upgrade()) return upgrade;
    if (auto plan = Defend(); plan && !_noise.Chance(_profile.IgnoredThreatShare)) return Commit(*plan, now);
    if (auto plan = Attack()) return Commit(*plan, now);
    if (!_profile.MovesInnerUnits) return std::nullopt;
    if (auto plan = FeedFront()) return Commit(*plan, now);
    return std::nullopt;
}

// Of the nodes that qualify, the one with the most units wins; on a tie the lower index stays.
std::optional<AutoMove> AutoStrategy::Upgrade() const {
    std::optional<AutoMove> best;
    int bestUnits = 0;
    for (int i = 0; i < _view.Count(); ++i) {
        const AutoNode& node = _view.Node(i);
        if (!_view.IsMine(i) || !node.CanUpgrade) continue;
        // A node at the border waits until it is full, while an interior one may rise as soon as
        // it can.
        if (!IsFull(i) && !_view.IsInterior(i)) continue;
        // The units left must still hold against what the enemy neighbours could send.
        const float pressure = _view.EnemyPressure(i);
        // Under a pressure of 20 more than 14 units must remain: 30 units less a cost of 15 pass,
        // less a cost of 17 do not.
        if (pressure > 0.0f && static_cast<float>(node.Units - node.UpgradeCost) <= pressure * UPGRADE_SAFETY) continue;
        if (node.Units <= bestUnits) continue;
        bestUnits = node.Units;
        best = AutoMove{AutoMove::Kind::UPGRADE, {}, i};
    }
    return best;
}

// Helps the own border node with the largest deficit that some source can actually relieve.
std::optional<AutoStrategy::Plan> AutoStrategy::Defend() {
    std::optional<Plan> best;
    float bestDeficit = 0.0f;
    for (int i = 0; i < _view.Count(); ++i) {
        if (!_view.IsMine(i) || !_view.HasEnemyNeighbour(i)) continue;
        const AutoNode& node = _view.Node(i);
        // The extra unit makes a mere tie count as a shortage. A pressure of 12 against 8 units
        // with 3 on the way gives 12 + 1 - 8 - 3 = 2.
        const float deficit =
            _view.EnemyPressure(i) + 1.0f - static_cast<float>(node.Units) - _commitments.OnTheWay(i, _view.Me());
        const int room = node.Capacity - node.Units;
        if (deficit <= bestDeficit || room < 2) continue;
        CollectSources(i, true);
        Group group;
        for (int source : _sources) {
            // Stops at the smaller of deficit and room, but the last source may overshoot it: with
            // a deficit of 9 and room for 6, two sends of 4 are both taken.
            if (group.Units >= std::min(deficit, static_cast<float>(room)) || IsGroupFull(group)) break;
            AddToGroup(group, source);
        }
        // bestDeficit stays as it was, so a node nobody can help does not hide a smaller threat
        // that can be met.
        if (group.Sources.empty()) continue;
        bestDeficit = deficit;
        best = Plan{group, i, deficit, static_cast<float>(group.Units)};
    }
    return best;
}

std::optional<AutoStrategy::Plan> AutoStrategy::Attack() {
    // Drawn once per decision, not per target, so a random move picks evenly among all the targets
    // with a plan.
    const bool atRandom = _noise.Chance(_profile.RandomTargetShare);
    _candidates.clear();
    std::optional<Plan> best;
    for (int target = 0; target < _view.Count(); ++target) {
        if (_view.IsMine(target)) continue;
        const auto& neighbours = _view.Node(target).Neighbours;
        // Only targets touching own land are planned for, which also spares the route search for
        // the rest.
        if (std::none_of(neighbours.begin(), neighbours.end(), [this](int n) { return _view.IsMine(n); })) continue;
        auto plan = _view.Node(target).Owner == RaceType::NONE ? PlanCheapCapture(target) : PlanTakeover(target);
        if (!plan) continue;
        if (atRandom)
            _candidates.push_back(std::move(*plan));
        else if (!best || plan->Score > best->Score)
            best = std::move(plan);
    }
    // Empty both when the choice is by score and when a random choice found no plan; best is then
    // the right answer, or none.
    if (_candidates.empty()) return best;
    return _candidates[static_cast<size_t>(_noise.Index(static_cast<int>(_candidates.size())))];
}

std::optional<AutoStrategy::Plan> AutoStrategy::PlanCheapCapture(int target) {
    // Any one unit takes an unowned node and the rest of the send is lost on arrival, so the
    // smallest send does it best.
    if (_commitments.OnTheWay(target, RaceType::NONE) > 0.0f) return std::nullopt;
    CollectSources(target, false);
    // The smallest send wins, then the fewest hops; on a full tie the earlier source in the sorted
    // list stays.
    const auto cheapest = std::min_element(_sources.begin(), _sources.end(), [this](int a, int b) {
        return std::pair(_view.SendAmount(a), _hops[static_cast<size_t>(a)]) <
               std::pair(_view.SendAmount(b), _hops[static_cast<size_t>(b)]);
    });
    if (cheapest == _sources.end()) return std::nullopt;
    Group group;
    AddToGroup(group, *cheapest);
    // Any positive commitment blocks a second send to this node until it expires. A full neighbour
    // sending 5 units costs 5 * 0.3 + 2 = 3.5, so a producing target scores 10 / 3.5, about 2.9.
    return Plan{group, target, TargetValue(target) / Cost(group), 1.0f};
}

// Adds sources in their sorted order until the group is strong enough, and gives no plan when they
// run out first: a send too weak to take the node is not proposed.
std::optional<AutoStrategy::Plan> AutoStrategy::PlanTakeover(int target) {
    const RaceType owner = _view.Node(target).Owner;
    const float onTheWay = _commitments.OnTheWay(target, owner);
    CollectSources(target, false);
    Group group;
    for (int source : _sources) {
        if (IsGroupFull(group)) break;
        const float removal = _view.RemovalPerUnit(target, _view.Me(), _view.Node(source).Level);
        if (removal <= 0.0f) continue;
        AddToGroup(group, source);
        group.Removal += static_cast<float>(_view.SendAmount(source)) * removal;
        // Worked out again for each added source, because a slower one lengthens Travel and gives
        // the defenders more time to produce.
        const float defenders = static_cast<float>(_view.UnitsAfter(target, group.Travel + GESTURE_SECONDS));
        // With 20 defenders, 4 already covered by earlier sends and a margin of 0.25, the group
        // would need 20 * 1.25 + 1 - 4 = 22.
        const float needed = defenders * (1.0f + ATTACK_MARGIN) + 1.0f - onTheWay;
        if (group.Removal < needed) continue;
        return Plan{group, target, TargetValue(target) / Cost(group), group.Removal};
    }
    return std::nullopt;
}

// Takes the first idle source that has a front to feed, without scoring the alternatives.
std::optional<AutoStrategy::Plan> AutoStrategy::FeedFront() {
    for (int source = 0; source < _view.Count(); ++source) {
        if (!IsIdleSurplus(source)) continue;
        const std::optional<int> front = NeediestFront(source);
        if (!front) continue;
        // Every other full node inside own land that reaches the same front goes along.
        _view.HopsTo(*front, _hops);
        Group group;
        int room = _view.Node(*front).Capacity - _view.Node(*front).Units;
        // Starting at source loses nothing: nodes before it were not idle or led to no plan.
        for (int other = source; other < _view.Count() && !IsGroupFull(group); ++other) {
            if (other == *front || _hops[static_cast<size_t>(other)] == AutoMapView::UNREACHABLE ||
                !IsIdleSurplus(other))
                continue;
            // Ends the group at the first send that does not fit instead of trying smaller ones.
            // With room for 10 and sends of 6, 5 and 3, only the 6 goes.
            if (room < _view.SendAmount(other)) break;
            room -= _view.SendAmount(other);
            AddToGroup(group, other);
        }
        if (group.Sources.empty()) continue;
        return Plan{group, *front, 0.0f, static_cast<float>(group.Units)};
    }
    return std::nullopt;
}

bool AutoStrategy::IsIdleSurplus(int index) const {
    return _view.CanSend(index) && IsFull(index) && !_view.Node(index).CanUpgrade && _view.IsInterior(index);
}

// Leaves _hops measured from source, so the caller must measure again from the front before adding
// to a group.
std::optional<int> AutoStrategy::NeediestFront(int source) {
    _view.HopsTo(source, _hops);  // hops between own nodes read the same both ways
    std::optional<int> front;
    float bestNeed = 0.0f;
    for (int i = 0; i < _view.Count(); ++i) {
        if (_hops[static_cast<size_t>(i)] == AutoMapView::UNREACHABLE || _view.IsInterior(i)) continue;
        const AutoNode& candidate = _view.Node(i);
        const float emptiness = 1.0f - static_cast<float>(candidate.Units) / static_cast<float>(candidate.Capacity);
        // A front with 10 of 40 units is 0.75 empty; an enemy neighbour doubles that to 1.5, and 3
        // hops bring it down to 0.5.
        const float need =
            emptiness * (_view.HasEnemyNeighbour(i) ? 2.0f : 1.0f) / static_cast<float>(_hops[static_cast<size_t>(i)]);
        // The front must have room for the source's whole send.
        if (need > bestNeed && candidate.Capacity - candidate.Units >= _view.SendAmount(source)) {
            bestNeed = need;
            front = i;
        }
    }
    return front;
}

// Fills _sources in order of preference and leaves _hops measured to target, which AddToGroup
// relies on afterwards.
void AutoStrategy::CollectSources(int target, bool forDefence) {
    _view.HopsTo(target, _hops);
    _sources.clear();
    for (int i = 0; i < _view.Count(); ++i) {
        if (_hops[static_cast<size_t>(i)] == AutoMapView::UNREACHABLE || i == target || !_view.CanSend(i)) continue;
        // For defence a source must keep more units than the pressure on itself: one with 20 units
        // that sends 10 stays out under a pressure of 10.
        if (forDefence ? _view.EnemyPressure(i) >= static_cast<float>(_view.Node(i).Units - _view.SendAmount(i))
                       : !MaySpare(i, target))
            continue;
        _sources.push_back(i);
    }
    // Full nodes first: what they send costs nothing, their production is lost anyway. The keys
    // are worked out once per source, not at every comparison; the index makes the order total.
    _sourceKeys.clear();
    // Smaller keys come first: false sorts before true, so full nodes lead, then fewer hops; the
    // negated level and units put stronger and fuller nodes ahead.
    for (int source : _sources) {
        const AutoNode& node = _view.Node(source);
        _sourceKeys.emplace_back(!IsFull(source), _hops[static_cast<size_t>(source)], -static_cast<int>(node.Level),
                                 -node.Units, source);
    }
    std::sort(_sourceKeys.begin(), _sourceKeys.end());
    for (size_t i = 0; i < _sourceKeys.size(); ++i) _sources[i] = std::get<4>(_sourceKeys[i]);
}

bool AutoStrategy::MaySpare(int source, int target) const {
    // A node facing the enemy keeps enough to hold, unless it strikes at the enemy itself.
    if (!_view.HasEnemyNeighbour(source) || _view.IsEnemy(target)) return true;
    const AutoNode& node = _view.Node(source);
    return static_cast<float>(node.Units - _view.SendAmount(source)) > _view.EnemyPressure(source);
}

// One unit short of capacity already counts as full, such as 39 of 40.
bool AutoStrategy::IsFull(int index) const {
    const AutoNode& node = _view.Node(index);
    return node.Units >= node.Capacity - 1;
}

bool AutoStrategy::IsGroupFull(const Group& group) const {
    return static_cast<int>(group.Sources.size()) >= _profile.MaxSourcesPerDrag;
}

// Ten units from a node that is not full, three hops away at most, cost 10 + 2 * 2 + 2 = 16. The
// fixed 2 keeps tiny sends from scoring without bound.
float AutoStrategy::Cost(const Group& group) {
    return group.Cost + HOP_COST * static_cast<float>(group.MaxHops - 1) + 2.0f;
}

// Needs _hops measured to the group's target. Units and cost add up, while hops and travel keep
// the maximum, as the sends run side by side. Removal is left to the caller.
void AutoStrategy::AddToGroup(Group& group, int source) const {
    const int amount = _view.SendAmount(source);
    const int hops = _hops[static_cast<size_t>(source)];
    group.Sources.push_back(source);
    group.Units += amount;
    group.Cost += static_cast<float>(amount) * (IsFull(source) ? FULL_SOURCE_COST : 1.0f);
    group.MaxHops = std::max(group.MaxHops, hops);
    group.Travel = std::max(group.Travel, _view.TransferSeconds(amount, hops));
}

float AutoStrategy::TargetValue(int target) const {
    const AutoNode& node = _view.Node(target);
    const float producer = node.Produces ? PRODUCER_BONUS : 0.0f;
    switch (node.Owner) {
    case RaceType::NONE: return node.Produces ? UNOWNED_BUILD_VALUE : UNOWNED_TRANSIT_VALUE;
    case RaceType::NEUTRAL: return NEUTRAL_VALUE + producer;
    default: break;
    }
    float value = ENEMY_VALUE + producer;
    // The relief bonus is given once, however many own neighbours are hard pressed: an enemy
    // producer is worth at most 12 + 4 + 4 = 20.
    for (int neighbour : node.Neighbours)
        if (_view.IsMine(neighbour) &&
            _view.EnemyPressure(neighbour) >= static_cast<float>(_view.Node(neighbour).Units))
            return value + RELIEF_BONUS;
    return value;
}

AutoMove AutoStrategy::Commit(const Plan& plan, float now) {
    // Covers the drag itself, the slowest send's travel and the slack, so the units are not
    // forgotten just before they land.
    const float until = now + GESTURE_SECONDS + plan.Sends.Travel + ARRIVAL_SLACK;
    // Recorded under the owner of this moment, so the entry stops counting once the target falls.
    _commitments.Add(plan.Target, _view.Node(plan.Target).Owner, plan.Committed, until);
    return AutoMove{AutoMove::Kind::SEND, plan.Sends.Sources, plan.Target};
}

}  // namespace Gameplay::AI
