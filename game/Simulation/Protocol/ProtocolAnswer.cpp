// The answer's reader: a depth check, nlohmann's parser, then a walk that accepts exactly the
// contract's fields and range-checks every number before it becomes a node index.
#include "Simulation/Protocol/ProtocolAnswer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

namespace Simulation {
namespace {

using Json = nlohmann::json;
using Error = ProtocolAnswer::Error;

// The deepest nesting of arrays and objects in `line`, strings skipped; checked before parsing,
// so no line can make the parser go deep.
int Depth(std::string_view line) {
    // For {"actions": [{"send": {"from": [0]}}]} the count goes 1 for the answer, 2 for the list,
    // 3 for the action, 4 for the send and 5 for its sources, so 5 is returned. Text with no
    // brackets gives 0.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string and brackets after it still count as text.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Stray closers can take the count below zero and so hide later openers, but the
            // parser stops at the first unmatched closer and never descends into what follows.
            --depth;
        }
    }
    return deepest;
}

Json ParseBounded(std::string_view line) {
    if (Depth(line) > ProtocolAnswer::MAX_DEPTH)
        throw Error("nested deeper than " + std::to_string(ProtocolAnswer::MAX_DEPTH) + " levels");
    // The last argument turns exceptions off: malformed text, or anything but white space after
    // the first value, comes back as a discarded value, which is then reported as this reader's
    // own Error.
    Json document = Json::parse(line.begin(), line.end(), nullptr, false);
    if (document.is_discarded()) throw Error("not valid JSON");
    return document;
}

// Where a value stands in the answer, spelt out only for a message: "actions[2].send.from[1]".
struct Place {
    size_t Action;
    // Kept as a bare pointer, so it must outlive the Place; the callers pass literals. The text is
    // put together in Name() alone, which costs nothing for a value that is accepted.
    const char* Part;         // "", ".send", ".send.from", ".send.to", ".upgrade"
    long long Index = -1;     // in a list, or -1

    std::string Name() const {
        std::string name = "actions[";
        name += std::to_string(Action);
        name += ']';
        name += Part;
        if (Index >= 0) {
            name += '[';
            name += std::to_string(Index);
            name += ']';
        }
        return name;
    }
};

// Refuses an object with a field not listed or without one that is.
void CheckFields(const Json& object, const std::function<std::string()>& where,
                 std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw Error(where() + ": must be an object");
    // The quick way out for a good object: as many fields as there are listed names, and each
    // listed name present, leaves no room for an unknown one. The loops below run only to find
    // which field to blame.
    if (object.size() == known.size()) {
        bool all = true;
        for (std::string_view name : known) all = all && object.contains(name);
        if (all) return;
    }
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || key == name;
        // The key comes from the program, so at most 40 bytes of it go into the message.
        if (!isKnown) throw Error(where() + ": unknown field \"" + key.substr(0, 40) + "\"");
    }
    // Every field present is a listed one by now, yet the quick check failed, so at least one
    // listed name is absent and this loop throws.
    for (std::string_view name : known)
        if (!object.contains(name)) throw Error(where() + ": needs \"" + std::string(name) + "\"");
}

int NodeId(const Json& value, const Place& place, int nodeCount) {
    if (!value.is_number_integer()) throw Error(place.Name() + ": must be a node id, a whole number");
    // The parser keeps non-negative whole numbers as unsigned and negative ones as signed, so each
    // is compared in its own type. With 21 nodes, 20 passes while 21 and -1 are refused; 3.0 was
    // already refused above as a fraction type.
    const bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() < static_cast<uint64_t>(nodeCount)
                                                    : value.get<int64_t>() >= 0 && value.get<int64_t>() < nodeCount;
    if (!inRange)
        throw Error(place.Name() + ": " + value.dump() + " is not a node of this map (0 to " +
                    std::to_string(nodeCount - 1) + ")");
    // Narrowing to int loses nothing, because the value is now known to lie below nodeCount.
    return static_cast<int>(value.get<int64_t>());
}

// 25, 50 or 100, or nothing when the send gives none.
std::optional<Gameplay::Map::SendShare> ReadShare(const Json& send, size_t action) {
    const auto share = send.find("share");
    if (share == send.end()) return std::nullopt;
    // A share of another type, such as the string "50", takes the same path as a number that is no
    // valid share: no result, then an Error. Only a missing field returns quietly with none.
    const auto parsed =
        share->is_number_integer() ? Gameplay::Map::ShareOfPercent(share->get<long long>()) : std::nullopt;
    if (!parsed) throw Error(Place{action, ".send.share"}.Name() + ": must be 25, 50 or 100");
    return parsed;
}

ProtocolSend ReadSend(const Json& send, size_t action, int nodeCount) {
    const auto where = [action] { return Place{action, ".send"}.Name(); };
    // CheckFields demands every name it is given, so the optional "share" is listed only when it
    // is there. A value that is no object falls to the second call, which refuses it.
    if (send.is_object() && send.contains("share")) CheckFields(send, where, {"from", "to", "share"});
    else CheckFields(send, where, {"from", "to"});
    // Indexing a const object by a key it lacks is undefined, so CheckFields has to run before
    // this and before send["to"].
    const Json& from = send["from"];
    if (!from.is_array() || from.empty())
        throw Error(Place{action, ".send.from"}.Name() + ": must be a list of one or more node ids");
    if (from.size() > ProtocolAnswer::MAX_SOURCES)
        throw Error(Place{action, ".send.from"}.Name() + ": more than " + std::to_string(ProtocolAnswer::MAX_SOURCES) +
                    " sources");
    ProtocolSend parsed;
    parsed.From.reserve(from.size());
    // Only type and range are checked for each id: a repeated source, or a target that is also a
    // source, passes through in the order given.
    for (size_t i = 0; i < from.size(); ++i)
        parsed.From.push_back(NodeId(from[i], Place{action, ".send.from", static_cast<long long>(i)}, nodeCount));
    parsed.To = NodeId(send["to"], Place{action, ".send.to"}, nodeCount);
    parsed.Share = ReadShare(send, action);
    return parsed;
}

ProtocolAction ReadAction(const Json& action, size_t index, int nodeCount) {
    if (!action.is_object() || action.size() != 1)
        throw Error(Place{index, ""}.Name() + ": must be an object with one field, \"send\" or \"upgrade\"");
    // The size check above makes this the one and only field, so the key alone decides how its
    // value is read.
    const auto entry = action.begin();
    if (entry.key() == "send") return ReadSend(entry.value(), index, nodeCount);
    if (entry.key() == "upgrade") return ProtocolUpgrade{NodeId(entry.value(), Place{index, ".upgrade"}, nodeCount)};
    throw Error(Place{index, ""}.Name() + ": unknown action \"" + entry.key().substr(0, 40) +
                "\" (\"send\" or \"upgrade\")");
}

}  // namespace

// All or nothing: an Error in a late action discards those already read. An empty list is a valid
// answer and gives an empty vector.
std::vector<ProtocolAction> ProtocolAnswer::Parse(std::string_view line, int nodeCount) {
    const Json document = ParseBounded(line);
    CheckFields(document, [] { return std::string("the answer"); }, {"actions"});
    const Json& actions = document["actions"];
    if (!actions.is_array()) throw Error("actions: must be a list");
    // The cap comes before the reserve, so the program's list length cannot ask for more room than
    // MAX_ACTIONS entries.
    if (actions.size() > MAX_ACTIONS) throw Error("actions: more than " + std::to_string(MAX_ACTIONS));
    std::vector<ProtocolAction> parsed;
    parsed.reserve(actions.size());
    for (size_t i = 0; i < actions.size(); ++i)
        parsed.push_back(ReadAction(actions[i], i, nodeCount));
    return parsed;
}

}  // namespace Simulation
