// The state line, written by hand into a kept string: a decision point on the largest level
// costs a few microseconds and no allocation once the string has grown to the line's size.
#include "Simulation/Protocol/ProtocolBoard.h"

#include "Core/RefusalNames.h"
#include "Core/UnitEnumNames.h"
#include "Gameplay/Map/NodeTypeNames.h"
#include "Scenes/LevelLayout.h"
#include "engine/core/World.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace Simulation {
namespace {

using Core::RaceType;
using Gameplay::Map::MapNode;

// Cool-down ends and arrivals are both stamped with this clock, so the `now` given to WriteState
// must come from it too.
double Now() { return Engine::World::Current().GetClock().nowSeconds; }

void Append(std::string& line, long long value) {
    // The longest value, the lowest long long, takes 20 characters with its sign, so the
    // conversion cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end);
}

// To the millisecond, in its shortest form: 12.5, 0.0, 3.125.
void AppendSeconds(std::string& line, double seconds) {
    const double rounded = std::round(seconds * 1000.0) / 1000.0;
    char digits[32];  // fmt's shortest form, as the browser build's library has no to_chars for doubles
    const auto end = fmt::format_to_n(digits, sizeof digits, "{}", rounded).out;
    line.append(digits, end);
    // fmt writes 12.0 as "12", so ".0" is added to keep the field a decimal. A form with an
    // exponent is left alone, since "1e+20.0" would not be a number.
    if (std::find(digits, end, '.') == end && std::find(digits, end, 'e') == end) line += ".0";
}

// Nothing is escaped, so a name holding a quote or a backslash would break the line's JSON.
void AppendName(std::string& line, std::string_view name) {
    line += '"';
    line += name;
    line += '"';
}

void AppendBool(std::string& line, bool value) { line += value ? "true" : "false"; }

// The hex a node stands on, from its position: the layout's HexPosition turned back.
std::pair<long long, long long> Axial(const MapNode& node) {
    const glm::vec3 position = node.MyPosition();
    const double column = Scenes::LevelLayout::HEX_SPACING * std::sqrt(3.0) / 2.0;
    // Columns lie HEX_SPACING * sqrt(3) / 2 apart along x, and each column shifts z by half a
    // spacing. A node two columns along x with z at 0 has q = 2 and r = 0 - 2 / 2 = -1. Rounding
    // takes up the float error, and q must be found first because r depends on it.
    const long long q = std::llround(position.x / column);
    const long long r = std::llround(position.z / Scenes::LevelLayout::HEX_SPACING - static_cast<double>(q) / 2.0);
    return {q, r};
}

}  // namespace

// Formats once what stays the same, then subscribes to the map. One jump time, taken here, serves
// for every launch, whichever hop it is on.
ProtocolBoard::ProtocolBoard(Gameplay::Map::MapController& map)
    : _map(map), _jumpSeconds(map.TransferSeconds(1, 1)), _cooldownEnds(map.Nodes().size(), 0.0) {
    for (size_t i = 0; i < map.Nodes().size(); ++i) {
        const MapNode& node = *map.Nodes()[i];
        const auto [q, r] = Axial(node);
        // Each head after the first carries its own leading comma, so WriteNodes can join the
        // nodes without separators. It ends just after the "owner" key, where the changing values
        // go in, and the tail closes the object.
        std::string& head = _nodeHeads.emplace_back(i ? ", {\"id\": " : "{\"id\": ");
        Append(head, static_cast<long long>(i));
        head += ", \"q\": ";
        Append(head, q);
        head += ", \"r\": ";
        Append(head, r);
        head += ", \"kind\": ";
        AppendName(head, Core::NameOf(node.Type()));
        head += ", \"owner\": ";
        std::string& tail = _nodeTails.emplace_back(", \"neighbours\": [");
        bool first = true;
        for (const Gameplay::Map::INode& neighbour : node.Neighbours()) {
            if (!first) tail += ", ";
            first = false;
            Append(tail, neighbour.Index());
        }
        tail += "]}";
    }
    // The event gives a number of seconds from now, kept as an end time: 3 seconds announced at
    // 10.0 becomes 13.0, from which any later line can work out what is left.
    for (size_t i = 0; i < map.Nodes().size(); ++i)
        map.Nodes()[i]->ChangeRestoreTimeEvent().Add(this,
                                                     [this, i](int seconds) { _cooldownEnds[i] = Now() + seconds; });
    map.UnitLaunched().Add(
        this, [this](int from, int to, Core::RaceType race, Core::WarriorLevel) { OnUnitLaunched(from, to, race); });
}

ProtocolBoard::~ProtocolBoard() {
    if (!_map) return;
    // The handlers hold `this`, so both sets must be taken off before the board goes.
    for (MapNode* node : _map->Nodes()) node->ChangeRestoreTimeEvent().RemoveAllOf(this);
    _map->UnitLaunched().RemoveAllOf(this);
}

void ProtocolBoard::OnUnitLaunched(int from, int to, Core::RaceType race) {
    const double arrive = Now() + _jumpSeconds;
    if (!_flights.empty()) {
        Flight& last = _flights.back();
        // Launches at the same clock reading add up to exactly the same arrival, so comparing
        // doubles with == works here. Only the newest flight is tried; launches that alternate
        // between hops make separate entries, which WriteTransfers joins later.
        if (last.Race == race && last.From == from && last.To == to && last.Arrive == arrive) {
            ++last.Units;
            return;
        }
    }
    _flights.push_back({race, from, to, 1, arrive});
}

void ProtocolBoard::WriteState(std::string& line, Core::RaceType you, double now,
                               const std::vector<ProtocolRefusal>& refusals, std::string_view decided) {
    // Clearing keeps the string's capacity, which is what lets later lines reuse its room.
    line.clear();
    line += "{\"v\": ";
    Append(line, VERSION);
    line += ", \"t\": ";
    AppendSeconds(line, now);
    line += ", \"you\": ";
    AppendName(line, Core::NameOf(you));
    WriteNodes(line, now);
    WriteTransfers(line, now);
    line += ", \"refusals\": [";
    for (size_t i = 0; i < refusals.size(); ++i) {
        const ProtocolRefusal& refusal = refusals[i];
        line += i ? ", {\"answer\": " : "{\"answer\": ";
        Append(line, refusal.Answer);
        line += ", \"action\": ";
        Append(line, refusal.Action);
        line += ", \"node\": ";
        Append(line, refusal.Node);
        // The target tells the two kinds of refusal apart: with one it is a send, gets a "to" and
        // takes SendReason; with -1 it is an upgrade and takes UpgradeReason.
        if (refusal.Target >= 0) {
            line += ", \"to\": ";
            Append(line, refusal.Target);
        }
        line += ", \"reason\": ";
        AppendName(line, refusal.Target >= 0 ? Core::NameOf(refusal.SendReason) : Core::NameOf(refusal.UpgradeReason));
        line += '}';
    }
    line += "], \"decided\": ";
    // A level still being played gives a bare null, while a run out of time gives the string
    // "none".
    if (decided.empty())
        line += "null";
    else
        AppendName(line, decided);
    line += '}';
}

void ProtocolBoard::WriteNodes(std::string& line, double now) {
    line += ", \"nodes\": [";
    const std::vector<MapNode*>& nodes = _map->Nodes();
    // One index ties the node to its head, tail and cool-down end, so the map's node list must
    // keep the order it had in the constructor.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const MapNode& node = *nodes[i];
        line += _nodeHeads[i];
        AppendName(line, Core::NameOf(node.MyOwner()));
        line += ", \"units\": ";
        Append(line, node.UnitCount());
        line += ", \"capacity\": ";
        Append(line, node.Stats().MaxUnitAmount());
        line += ", \"level\": ";
        AppendName(line, Core::NameOf(node.MyLevel()));
        line += ", \"cooldown\": ";
        // The node's own word comes first: restored means 0.0 whatever end was noted. Otherwise an
        // end of 13.0 at 12.25 gives 0.75, and an end already past gives 0.0 rather than a
        // negative time.
        AppendSeconds(line, node.IsRestored() ? 0.0 : std::max(0.0, _cooldownEnds[i] - now));
        line += ", \"can_send\": ";
        // Asked on behalf of the node's owner, not of `you`, so another race's node can also read
        // true.
        AppendBool(line, _map->CheckSender(node, node.MyOwner()) == Core::SendRefusal::NONE);
        line += ", \"can_upgrade\": ";
        AppendBool(line, node.IsCanUpgrade());
        line += _nodeTails[i];
    }
    line += ']';
}

// Flights still in the air, one entry per race and hop: the units of all of them, and when the
// last lands.
void ProtocolBoard::WriteTransfers(std::string& line, double now) {
    // A flight arriving exactly at `now` counts as landed. This is the only place where _flights
    // shrinks, so it must run on every line.
    std::erase_if(_flights, [now](const Flight& flight) { return flight.Arrive <= now; });
    _grouped.clear();
    for (const Flight& flight : _flights) {
        // Three units landing at 13.0 and two at 13.5 on the same hop, of one race, become one
        // entry of 5 units arriving at 13.5. Groups keep the order of their first launch.
        const auto same = std::find_if(_grouped.begin(), _grouped.end(), [&](const Flight& group) {
            return group.Race == flight.Race && group.From == flight.From && group.To == flight.To;
        });
        if (same == _grouped.end()) {
            _grouped.push_back(flight);
        } else {
            same->Units += flight.Units;
            same->Arrive = std::max(same->Arrive, flight.Arrive);
        }
    }
    line += ", \"transfers\": [";
    for (size_t i = 0; i < _grouped.size(); ++i) {
        const Flight& group = _grouped[i];
        line += i ? ", {\"race\": " : "{\"race\": ";
        AppendName(line, Core::NameOf(group.Race));
        line += ", \"from\": ";
        Append(line, group.From);
        line += ", \"to\": ";
        Append(line, group.To);
        line += ", \"units\": ";
        Append(line, group.Units);
        line += ", \"arrive\": ";
        AppendSeconds(line, group.Arrive);
        line += '}';
    }
    line += ']';
}

}  // namespace Simulation
