// Capturing a battle, writing it as JSON and reading it back with every field checked.
#include "Gameplay/Rules/BattleSnapshot.h"

#include "Gameplay/Map/MapController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace Gameplay::Rules {

namespace {

using Json = nlohmann::json;

// Races and levels a snapshot may name: room for every race table and level the game has.
constexpr int MAX_INDEX = 255;

// Never returns, so the readers below use it as a guard: Field, for one, dereferences its iterator
// right after the check.
[[noreturn]] void Damaged(const std::string& what) { throw SnapshotError("the snapshot is damaged: " + what); }

const Json& Field(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) Damaged(fmt::format("{0} has no \"{1}\"", where, name));
    return *found;
}

// Refuses 2.0 as well as "2", since neither is stored as an integer. A value too big for long long
// is caught too: 18446744073709551615 comes out of the conversion as -1 and fails the lower bound.
long long WholeNumber(const Json& object, const char* name, const std::string& where, long long max) {
    const Json& value = Field(object, name, where);
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > max)
        Damaged(fmt::format("\"{0}\" of {1} must be a whole number from 0 to {2}", name, where, max));
    return value.get<long long>();
}

int Index(const Json& object, const char* name, const std::string& where) {
    return static_cast<int>(WholeNumber(object, name, where, MAX_INDEX));
}

bool Flag(const Json& object, const char* name, const std::string& where) {
    const Json& value = Field(object, name, where);
    if (!value.is_boolean()) Damaged(fmt::format("\"{0}\" of {1} must be true or false", name, where));
    return value.get<bool>();
}

// The upper bound is float's, though the value is returned as a double: ReadMoment narrows it to
// float, and a double beyond float's range has no defined conversion.
double Seconds(const Json& object, const char* name, const std::string& where) {
    const Json& value = Field(object, name, where);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0 ||
        value.get<double>() > std::numeric_limits<float>::max())
        Damaged(fmt::format("\"{0}\" of {1} must be a number of seconds", name, where));
    return value.get<double>();
}

const Json& List(const Json& object, const char* name) {
    const Json& value = Field(object, name, "the snapshot");
    if (!value.is_array()) Damaged(fmt::format("\"{0}\" must be a list", name));
    return value;
}

// The braces fill Node's members in their declared order, so the two must stay in step. They are
// also evaluated left to right, so of several bad fields the first in that order is the one named.
BattleSnapshot::Node ReadNode(const Json& node, const std::string& where) {
    if (!node.is_object()) Damaged(where + " must be an object");
    return {Index(node, "owner", where), Index(node, "level", where),
            static_cast<int>(WholeNumber(node, "units", where, std::numeric_limits<int>::max())),
            Flag(node, "restored", where)};
}

// The kind decides which fields are required. A grow-in has no origin, race or level; these are
// set to 0 just as MomentOf sets them, because moments are compared member by member and another
// filler would make equal grow-ins differ.
BattleSnapshot::Moment ReadMoment(const Json& moment, const std::string& where) {
    if (!moment.is_object()) Damaged(where + " must be an object");
    const Json& kind = Field(moment, "kind", where);
    if (kind != "landing" && kind != "grow-in") Damaged("\"kind\" of " + where + " must be \"landing\" or \"grow-in\"");
    BattleSnapshot::Moment read;
    read.Landing = kind == "landing";
    read.From = read.Landing ? Index(moment, "from", where) : 0;
    read.To = Index(moment, "to", where);
    read.Race = read.Landing ? Index(moment, "race", where) : 0;
    read.Level = read.Landing ? Index(moment, "level", where) : 0;
    read.JoinsTarget = Flag(moment, read.Landing ? "joins" : "announces", where);
    // The JSON holds each float widened to double, so narrowing gives back the very same float:
    // 0.1f is written as 0.10000000149011612 and read as 0.1f. Difference compares exactly and
    // depends on this.
    read.Elapsed = static_cast<float>(Seconds(moment, "elapsed", where));
    read.Duration = static_cast<float>(Seconds(moment, "duration", where));
    return read;
}

// The names here must match those ReadMoment asks for; JoinsTarget goes out as "joins" or
// "announces" depending on the kind.
Json WriteMoment(const BattleSnapshot::Moment& moment) {
    if (!moment.Landing)
        return {{"kind", "grow-in"}, {"to", moment.To}, {"announces", moment.JoinsTarget},
                {"elapsed", moment.Elapsed}, {"duration", moment.Duration}};
    return {{"kind", "landing"}, {"from", moment.From},      {"to", moment.To},
            {"race", moment.Race}, {"level", moment.Level}, {"joins", moment.JoinsTarget},
            {"elapsed", moment.Elapsed}, {"duration", moment.Duration}};
}

// Folds both kinds of record into one flat shape. The figure number and the drawn figure are left
// out, so neither takes part in a comparison.
BattleSnapshot::Moment MomentOf(const BattleClock::Record& record) {
    BattleSnapshot::Moment moment;
    moment.Landing = record.Kind == BattleClock::Record::Kind::FLIGHT;
    moment.From = moment.Landing ? record.Flight.From : 0;
    moment.To = moment.Landing ? record.Flight.To : record.GrowIn.Node;
    moment.Race = moment.Landing ? static_cast<int>(record.Flight.Race) : 0;
    moment.Level = moment.Landing ? static_cast<int>(record.Flight.Level) : 0;
    moment.JoinsTarget = moment.Landing ? record.Flight.JoinsTarget : record.GrowIn.AnnouncesUpgrade;
    moment.Elapsed = record.Elapsed;
    moment.Duration = record.Duration;
    return moment;
}

std::string Describe(const BattleSnapshot::Node& node) {
    return fmt::format("owner {0}, level {1}, {2} units, {3}", node.Owner, node.Level, node.Units,
                       node.Restored ? "restored" : "cooling down");
}

}  // namespace

BattleSnapshot BattleSnapshot::Capture(const Map::MapController& map, nlohmann::json run) {
    BattleSnapshot snapshot;
    snapshot.Run = std::move(run);
    const Engine::Clock& clock = Engine::World::Current().GetClock();
    snapshot.Frame = clock.frameCount;
    snapshot.Time = clock.nowSeconds;
    std::ostringstream random;
    random << Engine::Random::Generator();
    snapshot.Random = random.str();
    // Nodes go in the map's own order and carry no identity but their position, so Difference can
    // only match them up if both battles list them alike.
    for (const Map::MapNode* node : map.Nodes())
        snapshot.Nodes.push_back({static_cast<int>(node->MyOwner()), static_cast<int>(node->MyLevel()),
                                  node->UnitCount(), node->IsRestored()});
    // A map without a clock gives no moments. Records already fired stay in the array, marked not
    // live, until the clock's step ends, so a capture made from a landing must pass over them.
    if (const BattleClock* battleClock = map.Clock())
        for (const BattleClock::Record& record : battleClock->Records())
            if (record.Live) snapshot.Moments.push_back(MomentOf(record));
    return snapshot;
}

std::string BattleSnapshot::Write() const {
    // Made as an array explicitly: a default Json is null, and a snapshot without nodes would then
    // be refused by List on reading. The same holds for the moments.
    Json nodes = Json::array();
    for (const Node& node : Nodes)
        nodes.push_back({{"owner", node.Owner}, {"level", node.Level}, {"units", node.Units},
                         {"restored", node.Restored}});
    Json moments = Json::array();
    for (const Moment& moment : Moments) moments.push_back(WriteMoment(moment));
    const Json document{{"format", FORMAT}, {"version", VERSION}, {"run", Run},         {"frame", Frame},
                        {"time", Time},     {"random", Random},   {"nodes", nodes}, {"moments", moments}};
    return document.dump() + "\n";
}

BattleSnapshot BattleSnapshot::Read(std::string_view text) {
    // With exceptions turned off, a syntax error gives a discarded value, which becomes the
    // SnapshotError callers expect.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) Damaged("it is not JSON");
    // The object test comes first because value() throws on anything else; a missing "format"
    // reads as null and so doesn't match.
    if (!document.is_object() || document.value("format", Json()) != FORMAT)
        throw SnapshotError("this is not a battle snapshot");
    const Json& version = Field(document, "version", "the snapshot");
    // Checked before the fields below, so a file of another version is refused for its version and
    // not for a field it lacks. dump() prints the value whatever its type.
    if (version != VERSION)
        throw SnapshotError(fmt::format("the snapshot is of version {0}; this game reads version {1}", version.dump(),
                                        VERSION));
    BattleSnapshot snapshot;
    snapshot.Run = Field(document, "run", "the snapshot");
    if (!snapshot.Run.is_object()) Damaged("\"run\" must be an object");
    snapshot.Frame = WholeNumber(document, "frame", "the snapshot", std::numeric_limits<int>::max());
    snapshot.Time = Seconds(document, "time", "the snapshot");
    const Json& random = Field(document, "random", "the snapshot");
    if (!random.is_string()) Damaged("\"random\" must be text");
    snapshot.Random = random.get<std::string>();
    const Json& nodes = List(document, "nodes");
    for (size_t i = 0; i < nodes.size(); ++i) snapshot.Nodes.push_back(ReadNode(nodes[i], fmt::format("node {0}", i)));
    const Json& moments = List(document, "moments");
    for (size_t i = 0; i < moments.size(); ++i)
        snapshot.Moments.push_back(ReadMoment(moments[i], fmt::format("moment {0}", i)));
    return snapshot;
}

// Stops at the first difference found. Times are compared exactly, with no tolerance, since a
// replay is meant to repeat the same steps.
std::optional<std::string> BattleSnapshot::Difference(const BattleSnapshot& reached) const {
    if (reached.Frame != Frame || reached.Time != Time)
        return fmt::format("the battle reached frame {0} at {1} s, the snapshot was taken at frame {2}, {3} s",
                           reached.Frame, reached.Time, Frame, Time);
    // Must come before the loop, which indexes both lists by the size of this one.
    if (reached.Nodes.size() != Nodes.size())
        return fmt::format("the battle has {0} nodes, the snapshot {1}", reached.Nodes.size(), Nodes.size());
    for (size_t i = 0; i < Nodes.size(); ++i)
        if (!(reached.Nodes[i] == Nodes[i]))
            return fmt::format("node {0} is {1} in the battle and {2} in the snapshot", i, Describe(reached.Nodes[i]),
                               Describe(Nodes[i]));
    // Order counts as well as content, so the two numbers in the message can be equal: three
    // moments on each side, one of them a frame further on, still differ.
    if (!(reached.Moments == Moments))
        return fmt::format("the battle has {0} units in the air and figures growing in, the snapshot {1} otherwise",
                           reached.Moments.size(), Moments.size());
    if (reached.Random != Random) return std::string("the random generator is in another state");
    return std::nullopt;
}

}  // namespace Gameplay::Rules
