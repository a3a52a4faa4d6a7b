#pragma once
// Where the nodes of a level stand and who holds them when it starts: the record of a level's
// layout file, assets/levels/NAME.json, and its loader.
//
//   {"nodes": [{"q": 0, "r": 0, "type": "BUILD", "owner": "BLUE"}, ...]}
//
// Nodes sit on flat-top hexes in axial coordinates (q, r) on the x-z plane, north along +z, 16
// world units from centre to centre. The list is ordered: a node's place in it becomes its index
// on the map. "q" and "r" are required; "type" (the node's kind: BUILD, TRANSIT, TOWER, FORGE or
// SHIELD, whose rules are NodeKindRules') defaults to BUILD and "owner"
// (NONE or a race name: NEUTRAL, RED, BLUE, GREEN, YELLOW) to NONE. The loader is strict,
// because a mistyped layout would otherwise play as a different map: an unknown field, a wrong
// type, an unknown name, two nodes on one hex, an empty list or more than MAX_NODES nodes is a
// ConfigError naming the file and the field.
//
// Two nodes are neighbours when their hexes share a side. Each node lists its neighbours in a
// fixed order of sides (NEIGHBOUR_STEPS: north, south, north-east, north-west, south-west,
// south-east), which path finding and the bot walk in, so the same layout always plays the same.
#include "Core/NodeType.h"
#include "Core/RaceType.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Scenes {

struct LevelLayout {
    struct Node {
        int32_t Q = 0;
        int32_t R = 0;
        Core::NodeType Type = Core::NodeType::BUILD;
        Core::RaceType Owner = Core::RaceType::NONE;
    };

    // A side of a hex: the step in axial coordinates to the hex beyond it.
    struct Step {
        int32_t Q = 0;
        int32_t R = 0;
    };
    // Node indices on the six sides of a node, in NEIGHBOUR_STEPS order; NO_NODE where no node stands.
    using Sides = std::array<int32_t, 6>;

    static constexpr float HEX_SPACING = 16.0f;  // world units between neighbouring centres
    // The most nodes a layout may hold. The shipped levels hold under a hundred; beyond this a map
    // no longer fits the screen with readable labels, and its load would take seconds.
    static constexpr size_t MAX_NODES = 10000;
    static constexpr std::array<Step, 6> NEIGHBOUR_STEPS{{{0, 1}, {0, -1}, {1, 0}, {-1, 1}, {-1, 0}, {1, -1}}};
    static constexpr int32_t NO_NODE = -1;

    std::vector<Node> Nodes;

    // World position of the hex centre at axial (q, r).
    static glm::vec3 HexPosition(int q, int r);
    // For every node, the nodes on its sides; in time linear in the number of nodes.
    std::vector<Sides> NeighbourSides() const;

    // Level names become file names, so only letters, digits, '_' and '-' are accepted: a name
    // can never reach outside the levels folder.
    static bool IsValidLevelName(std::string_view levelName);
    // The levels folder of the game's own assets.
    static std::filesystem::path DefaultLevelsDirectory();
    // Reads `levelsDirectory`/`levelName`.json; a refused name or a bad file is a ConfigError.
    static LevelLayout Load(std::string_view levelName,
                            const std::filesystem::path& levelsDirectory = DefaultLevelsDirectory());
    // Reads a layout from parsed JSON; `source` names it in messages.
    static LevelLayout FromJson(const nlohmann::json& document, const std::string& source);
};

}  // namespace Scenes
