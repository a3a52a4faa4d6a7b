// Strict reading of level layout files: every field is checked and every refusal names the file
// and the field, so a content mistake is found at load and never plays as a different map.
#include "Scenes/LevelLayout.h"

#include "Core/UnitEnumNames.h"
#include "Gameplay/Map/NodeTypeNames.h"
#include "Services/Data/AssetsDirectory.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/StrictJsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Scenes {
namespace {

using Core::NodeType;
using Core::RaceType;
using Services::Data::ConfigError;

// The one field the document may have at its top level. It is also the stem of the paths in
// messages, so a fault in the third entry is reported at nodes[2].
constexpr const char* NODES_FIELD = "nodes";
// An entry may hold these fields and no others. A new field must be added here as well as read in
// ReadNode, or files that use it are refused.
constexpr std::array NODE_FIELDS{"q", "r", "type", "owner"};

// Node indices by hex, for the duplicate check and the neighbour search: one hash lookup per hex.
class HexIndex {
public:
    explicit HexIndex(size_t nodes) { _indexAt.reserve(nodes); }

    // Records `index` at (q, r); the index already there if the hex is taken.
    std::optional<int32_t> Place(int32_t q, int32_t r, int32_t index) {
        // emplace leaves an existing entry untouched, so the first index placed on a hex stays.
        // Read turns the returned index into a refusal; NeighbourSides ignores it.
        const auto [at, isNew] = _indexAt.emplace(Key(q, r), index);
        if (isNew) return std::nullopt;
        return at->second;
    }
    // The node at (q, r), which may lie beyond the range of coordinates; NO_NODE when none.
    int32_t At(int64_t q, int64_t r) const {
        // The range check must come before the casts. The north-east step from q 2147483647 is
        // 2147483648, which would wrap to -2147483648 and could match a node at the far end of the
        // range.
        if (!IsCoordinate(q) || !IsCoordinate(r)) return LevelLayout::NO_NODE;
        const auto found = _indexAt.find(Key(static_cast<int32_t>(q), static_cast<int32_t>(r)));
        return found == _indexAt.end() ? LevelLayout::NO_NODE : found->second;
    }

private:
    static bool IsCoordinate(int64_t value) {
        return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
    }
    // Packs q into the upper 32 bits and r into the lower, so different hexes never share a key.
    // The cast through uint32_t keeps a negative r from spreading its sign over q's bits: (1, -1)
    // becomes 0x00000001FFFFFFFF.
    static uint64_t Key(int32_t q, int32_t r) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(q)) << 32) | static_cast<uint32_t>(r);
    }

    std::unordered_map<uint64_t, int32_t> _indexAt;
};

// One file's reader: knows the source for messages.
class LayoutReader : Services::Data::StrictJsonReader<ConfigError> {
public:
    explicit LayoutReader(std::string source) : StrictJsonReader(std::move(source)) {}

    // Checks the list as a whole before it looks at an entry, then reads the entries in file
    // order. The steps after each Fail rely on it not returning: the iterator is used without
    // another test.
    LevelLayout Read(const nlohmann::json& document) const {
        if (!document.is_object()) Fail("", "must be an object with a \"nodes\" list");
        RefuseUnknownFields(document, "", std::array{NODES_FIELD});
        const auto nodes = document.find(NODES_FIELD);
        if (nodes == document.end()) Fail(NODES_FIELD, "is missing");
        if (!nodes->is_array()) Fail(NODES_FIELD, "must be an array");
        if (nodes->empty()) Fail(NODES_FIELD, "must list at least one node");
        // Refused before room is reserved for the nodes; the limit also keeps each index within
        // int32_t for the casts below.
        if (nodes->size() > LevelLayout::MAX_NODES)
            Fail(NODES_FIELD,
                 fmt::format("lists {0} nodes; a level holds at most {1}", nodes->size(), LevelLayout::MAX_NODES));
        LevelLayout layout;
        layout.Nodes.reserve(nodes->size());
        HexIndex placed(nodes->size());
        for (size_t i = 0; i < nodes->size(); ++i) {
            const std::string path = fmt::format("{0}[{1}]", NODES_FIELD, i);
            const LevelLayout::Node node = ReadNode((*nodes)[i], path);
            // The later entry is the one at fault and the message points back at the earlier one:
            // if the first two entries are both at (0, 0), nodes[1] is refused as standing like
            // nodes[0].
            if (const auto existing = placed.Place(node.Q, node.R, static_cast<int32_t>(i)))
                Fail(path,
                     fmt::format("stands on (q {0}, r {1}) like {2}[{3}]", node.Q, node.R, NODES_FIELD, *existing));
            layout.Nodes.push_back(node);
        }
        return layout;
    }

private:
    // An absent "type" or "owner" keeps the default of Node. A null does not count as absent:
    // contains finds it, and ReadName refuses it because it is not a string.
    LevelLayout::Node ReadNode(const nlohmann::json& entry, const std::string& path) const {
        if (!entry.is_object()) Fail(path, "must be an object");
        RefuseUnknownFields(entry, path, NODE_FIELDS);
        LevelLayout::Node node;
        node.Q = ReadCoordinate(entry, path, "q");
        node.R = ReadCoordinate(entry, path, "r");
        if (entry.contains("type"))
            node.Type = ReadName(entry["type"], path + ".type", Core::EnumNames<NodeType>::Members);
        if (entry.contains("owner"))
            node.Owner = ReadName(entry["owner"], path + ".owner", Core::EnumNames<RaceType>::Members);
        return node;
    }

    int32_t ReadCoordinate(const nlohmann::json& entry, const std::string& path, const char* name) const {
        const std::string fieldPath = path + "." + name;
        const auto field = entry.find(name);
        if (field == entry.end()) Fail(fieldPath, "is missing");
        // The library stores large positive numbers as unsigned, so these are compared unsigned
        // first. Read as int64_t, 18446744073709551615 would turn into -1 and pass. A number
        // written as 1.0 is a float and is refused.
        const bool fits =
            field->is_number_integer() &&
            (field->is_number_unsigned() ? field->get<uint64_t>() <= INT32_MAX
                                         : field->get<int64_t>() >= INT32_MIN && field->get<int64_t>() <= INT32_MAX);
        if (!fits) Fail(fieldPath, "must be a 32-bit whole number");
        return field->get<int32_t>();
    }

    // Compares the text exactly, so "build" does not match BUILD. The list of accepted names is
    // put together only after the search has failed, and the function then ends in Fail, with no
    // value to return.
    template <typename E, size_t N>
    E ReadName(const nlohmann::json& field, const std::string& path,
               const std::array<std::pair<E, std::string_view>, N>& names) const {
        if (field.is_string()) {
            const auto& text = field.get_ref<const std::string&>();
            for (const auto& [member, name] : names)
                if (name == text) return member;
        }
        std::string accepted;
        for (const auto& entry : names) accepted += (accepted.empty() ? "" : ", ") + std::string(entry.second);
        Fail(path, "must be one of " + accepted);
    }
};

// The name as a quoted, escaped string, so that a hostile name cannot break the log line.
std::string QuotedForMessage(std::string_view text) {
    // The replace handler matters for names that are not valid UTF-8: the default handler would
    // throw the library's own exception here, and the caller's ConfigError would never be made.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Columns stand 16 * 0.866 = 13.86 units apart along x, and each step in q also moves half a
// spacing along z. Hex (1, 0) lands at (13.86, 0, 8), which is 16 units from the origin, as is (0,
// 1) at (0, 0, 16).
glm::vec3 LevelLayout::HexPosition(int q, int r) {
    const float column = static_cast<float>(q);
    const float x = HEX_SPACING * (std::sqrt(3.0f) / 2.0f) * column;
    const float z = HEX_SPACING * (static_cast<float>(r) + column / 2.0f);
    return {x, 0.0f, z};
}

// A layout built in code may place two nodes on one hex; the first of them is the one its
// neighbours see, as the loader would have refused the second.
std::vector<LevelLayout::Sides> LevelLayout::NeighbourSides() const {
    // Every node is placed before the search begins, because a neighbour may come later in the
    // list.
    HexIndex index(Nodes.size());
    for (size_t i = 0; i < Nodes.size(); ++i) index.Place(Nodes[i].Q, Nodes[i].R, static_cast<int32_t>(i));
    std::vector<Sides> sides(Nodes.size());
    // The sums are made in 64 bits, since a step from the edge of the range would overflow
    // int32_t. With nodes (0, 0) and (1, 0), node 0 gets 1 on side 2 (north-east) and node 1 gets
    // 0 on side 4 (south-west).
    for (size_t i = 0; i < Nodes.size(); ++i)
        for (size_t side = 0; side < NEIGHBOUR_STEPS.size(); ++side)
            sides[i][side] =
                index.At(int64_t{Nodes[i].Q} + NEIGHBOUR_STEPS[side].Q, int64_t{Nodes[i].R} + NEIGHBOUR_STEPS[side].R);
    return sides;
}

// Compares with fixed ranges, so the answer does not depend on the locale. A dot or a slash is
// refused, and so is the empty name.
bool LevelLayout::IsValidLevelName(std::string_view levelName) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !levelName.empty() && std::all_of(levelName.begin(), levelName.end(), isAllowed);
}

std::filesystem::path LevelLayout::DefaultLevelsDirectory() {
    return Services::Data::AssetsDirectory::Default() / "levels";
}

// The name is checked before it becomes part of a path. The path of the file then serves as the
// source that later refusals name.
LevelLayout LevelLayout::Load(std::string_view levelName, const std::filesystem::path& levelsDirectory) {
    if (!IsValidLevelName(levelName))
        throw ConfigError(
            fmt::format("level name {0}: only letters, digits, '_' and '-' are allowed", QuotedForMessage(levelName)));
    const std::filesystem::path file = levelsDirectory / (std::string(levelName) + ".json");
    return FromJson(Services::Data::ConfigLoader::ReadJsonFile(file), file.string());
}

LevelLayout LevelLayout::FromJson(const nlohmann::json& document, const std::string& source) {
    return LayoutReader(source).Read(document);
}

}  // namespace Scenes
