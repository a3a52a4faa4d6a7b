// The answer's reader: nlohmann's parser with a depth limit, then a walk that accepts exactly the
// contract's fields and range-checks every number before it becomes a node index.
#include "Simulation/Protocol/ProtocolAnswer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Simulation {
namespace {

using Json = nlohmann::json;
using Error = ProtocolAnswer::Error;

struct TooDeep {};

Json ParseBounded(std::string_view line) {
    const auto depthLimit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > ProtocolAnswer::MAX_DEPTH) throw TooDeep{};
        return true;
    };
    try {
        Json document = Json::parse(line.begin(), line.end(), depthLimit, false);
        if (document.is_discarded()) throw Error("not valid JSON");
        return document;
    } catch (const TooDeep&) {
        throw Error("nested deeper than " + std::to_string(ProtocolAnswer::MAX_DEPTH) + " levels");
    }
}

// Refuses an object with a field not listed or without one that is.
void CheckFields(const Json& object, const std::string& where, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw Error(where + ": must be an object");
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || key == name;
        if (key == "share") throw Error(where + ": \"share\" is not part of protocol version 1 (a send takes the game's share)");
        if (!isKnown) throw Error(where + ": unknown field \"" + key.substr(0, 40) + "\"");
    }
    for (std::string_view name : known)
        if (!object.contains(name)) throw Error(where + ": needs \"" + std::string(name) + "\"");
}

int NodeId(const Json& value, const std::string& where, int nodeCount) {
    if (!value.is_number_integer()) throw Error(where + ": must be a node id, a whole number");
    const bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() < static_cast<uint64_t>(nodeCount)
                                                    : value.get<int64_t>() >= 0 && value.get<int64_t>() < nodeCount;
    if (!inRange)
        throw Error(where + ": " + value.dump() + " is not a node of this map (0 to " + std::to_string(nodeCount - 1) +
                    ")");
    return static_cast<int>(value.get<int64_t>());
}

ProtocolSend ReadSend(const Json& send, const std::string& where, int nodeCount) {
    CheckFields(send, where, {"from", "to"});
    const Json& from = send["from"];
    if (!from.is_array() || from.empty()) throw Error(where + ".from: must be a list of one or more node ids");
    if (from.size() > ProtocolAnswer::MAX_SOURCES)
        throw Error(where + ".from: more than " + std::to_string(ProtocolAnswer::MAX_SOURCES) + " sources");
    ProtocolSend action;
    action.From.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        action.From.push_back(NodeId(from[i], where + ".from[" + std::to_string(i) + "]", nodeCount));
    action.To = NodeId(send["to"], where + ".to", nodeCount);
    return action;
}

ProtocolAction ReadAction(const Json& action, const std::string& where, int nodeCount) {
    if (!action.is_object() || action.size() != 1)
        throw Error(where + ": must be an object with one field, \"send\" or \"upgrade\"");
    const auto& [kind, value] = *action.items().begin();
    if (kind == "send") return ReadSend(value, where + ".send", nodeCount);
    if (kind == "upgrade") return ProtocolUpgrade{NodeId(value, where + ".upgrade", nodeCount)};
    throw Error(where + ": unknown action \"" + kind.substr(0, 40) + "\" (\"send\" or \"upgrade\")");
}

}  // namespace

std::vector<ProtocolAction> ProtocolAnswer::Parse(std::string_view line, int nodeCount) {
    const Json document = ParseBounded(line);
    CheckFields(document, "the answer", {"actions"});
    const Json& actions = document["actions"];
    if (!actions.is_array()) throw Error("actions: must be a list");
    if (actions.size() > MAX_ACTIONS) throw Error("actions: more than " + std::to_string(MAX_ACTIONS));
    std::vector<ProtocolAction> parsed;
    parsed.reserve(actions.size());
    for (size_t i = 0; i < actions.size(); ++i)
        parsed.push_back(ReadAction(actions[i], "actions[" + std::to_string(i) + "]", nodeCount));
    return parsed;
}

}  // namespace Simulation
