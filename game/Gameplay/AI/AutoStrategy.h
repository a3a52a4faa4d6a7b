#pragma once
// What the autoplayer does next, decided the way a steady player thinks between two gestures, in
// this order:
//   1. upgrade a node that is full (its production would be lost) or safe inside own land, unless
//      the upgrade leaves it too weak against its enemy neighbours;
//   2. defend an own node that its enemy neighbours could take, by sending units to it from nodes
//      that can spare them;
//   3. attack the target that pays best for the units it costs: an unowned node for the price of
//      one unit, a neutral or enemy node with enough units (gathered from several own nodes, also
//      distant ones along own land, when one is not enough) to take it on arrival;
//   4. move units from a full node deep inside own land to the front.
// It remembers what it sent until the units should have landed, so it does not send again at a
// target already taken care of. Its profile may make it slip: leave a needed defence undone, aim
// an attack at a target drawn among those it could take instead of the best, gather fewer nodes
// per drag, or never move inner units to the front.
#include "Gameplay/AI/AutoCommitments.h"
#include "Gameplay/AI/AutoMapView.h"
#include "Gameplay/AI/AutoMove.h"
#include "Gameplay/AI/AutoNoise.h"
#include "Services/Data/Profiles/PlayerProfile.h"

#include <optional>
#include <tuple>
#include <vector>

namespace Gameplay::AI {

class AutoStrategy {
public:
    // Seconds a gesture takes before its first source sends.
    static constexpr float GESTURE_SECONDS = 0.1f;
    // A send to a neutral or enemy node aims this much above what taking it needs.
    static constexpr float ATTACK_MARGIN = 0.15f;

    using Profile = Services::Data::Profiles::PlayerProfile;

    // `noise` draws the profile's slips.
    AutoStrategy(AutoMapView& view, const Profile& profile, AutoNoise& noise);

    // The next move at game time `now`, or none when waiting is best; the view must be fresh.
    std::optional<AutoMove> Decide(float now);

private:
    struct Group {
        std::vector<int> Sources;
        int Units = 0;
        float Cost = 0.0f;     // units it spends, those of full nodes counted cheaper
        float Removal = 0.0f;  // defender units it takes off the target
        float Travel = 0.0f;   // seconds until its slowest unit lands
        int MaxHops = 0;
    };
    struct Plan {
        Group Sends;
        int Target = 0;
        float Score = 0.0f;
        float Committed = 0.0f;  // what it adds to the target's units on the way
    };

    std::optional<AutoMove> Upgrade() const;
    std::optional<Plan> Defend();
    std::optional<Plan> Attack();
    std::optional<Plan> FeedFront();
    std::optional<Plan> PlanTakeover(int target);
    std::optional<Plan> PlanCheapCapture(int target);

    // Own nodes that may send towards `target` now, nearest first, then strongest units first.
    void CollectSources(int target, bool forDefence);
    bool MaySpare(int source, int target) const;
    // Holding as many units as it can: what it produces is lost.
    bool IsFull(int index) const;
    // A full node inside own land that cannot rise a level: its units are better used elsewhere.
    bool IsIdleSurplus(int index) const;
    // Gathering as many nodes as one drag of the profile does.
    bool IsGroupFull(const Group& group) const;
    // The own front node `source` reaches that most needs units, if any has room for its send.
    std::optional<int> NeediestFront(int source);
    static float Cost(const Group& group);
    void AddToGroup(Group& group, int source) const;
    float TargetValue(int target) const;
    AutoMove Commit(const Plan& plan, float now);

    AutoMapView& _view;
    Profile _profile;
    AutoNoise& _noise;
    AutoCommitments _commitments;
    std::vector<int> _hops;
    std::vector<int> _sources;
    std::vector<Plan> _candidates;  // the attacks one drawn at random is picked from
    // The sources' order keys: not full, hops, level and units (both highest first), index.
    std::vector<std::tuple<bool, int, int, int, int>> _sourceKeys;
};

}  // namespace Gameplay::AI
