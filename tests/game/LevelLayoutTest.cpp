// Level layout files: the hex positions, the strict reading with its one clear error per fault
// and its node limit, the neighbours found from the coordinates (the same, in the same order, as
// the ray search the map used to make), the level-name check that keeps names inside the levels
// folder, and every shipped layout starting as a map with the shipped configuration and level
// list.
#include "MapFixture.h"
#include "TempDirectory.h"

#include "Scenes/LevelLayout.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::NodeType;
using Core::RaceType;
using Scenes::LevelLayout;
using Services::Data::ConfigError;

// The two r steps are compared exactly because they lie on the z axis. A q step must be 16 long
// and also 16 away from the r step, which puts it 8 along z and about 13.86 sideways (64 + 192 =
// 256). Floats can't hold that exactly, so the other four sides get a tolerance.
TEST(LevelLayoutTest, HexCentresAreSixteenApartNorthAlongZ) {
    EXPECT_EQ(LevelLayout::HexPosition(0, 0), glm::vec3(0.0f));
    EXPECT_EQ(LevelLayout::HexPosition(0, 1), glm::vec3(0.0f, 0.0f, 16.0f));
    EXPECT_EQ(LevelLayout::HexPosition(0, -1), glm::vec3(0.0f, 0.0f, -16.0f));
    // The four sides that change q. Measuring them from (3, -2) instead of the origin shows that
    // the spacing is the same away from the centre.
    const std::pair<int, int> neighbours[] = {{1, 0}, {-1, 1}, {-1, 0}, {1, -1}};
    for (const auto& [q, r] : neighbours)
        EXPECT_NEAR(glm::length(LevelLayout::HexPosition(3 + q, -2 + r) - LevelLayout::HexPosition(3, -2)), 16.0f,
                    1e-4f);
}

TEST(LevelLayoutTest, ReadsNodesInOrderWithTheirDefaults) {
    const auto layout = LevelLayout::FromJson(nlohmann::json::parse(R"({"nodes": [
        {"q": 0, "r": 0, "type": "TRANSIT", "owner": "BLUE"}, {"q": -1, "r": 2}]})"),
                                              "layout");
    // This must stop the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(layout.Nodes.size(), 2u);
    EXPECT_EQ(layout.Nodes[0].Type, NodeType::TRANSIT);
    EXPECT_EQ(layout.Nodes[0].Owner, RaceType::BLUE);
    EXPECT_EQ(layout.Nodes[1].Q, -1);
    EXPECT_EQ(layout.Nodes[1].R, 2);
    EXPECT_EQ(layout.Nodes[1].Type, NodeType::BUILD);
    EXPECT_EQ(layout.Nodes[1].Owner, RaceType::NONE);
}

struct BadLayoutCase {
    const char* name;
    const char* json;
    const char* message;  // the whole error after the source name
};

class LevelLayoutRefusalTest : public ::testing::TestWithParam<BadLayoutCase> {};

// Only a ConfigError is caught, so another exception type also fails the case. The whole text is
// compared, which pins the field path and the wording together.
TEST_P(LevelLayoutRefusalTest, IsOneErrorNamingTheFileAndTheField) {
    try {
        LevelLayout::FromJson(nlohmann::json::parse(GetParam().json), "levels/x.json");
        FAIL() << "accepted";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("levels/x.json: ") + GetParam().message);
    }
}

// Several values would pass if they were converted carelessly: 0.5 would truncate to 0, and
// 4294967296 is 2^32, which becomes 0 when cut to 32 bits. The bad type sits in the second node so
// that the index in the path is shown to be counted from zero. Each case name becomes part of a
// test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLayoutRefusalTest,
    ::testing::Values(
        BadLayoutCase{"NotAnObject", R"([])", "must be an object with a \"nodes\" list"},
        BadLayoutCase{"NoNodes", R"({})", "nodes: is missing"},
        BadLayoutCase{"NodesNotAList", R"({"nodes": {}})", "nodes: must be an array"},
        BadLayoutCase{"EmptyList", R"({"nodes": []})", "nodes: must list at least one node"},
        BadLayoutCase{"UnknownRootField", R"({"nodes": [{"q": 0, "r": 0}], "size": 3})", "size: unknown field"},
        BadLayoutCase{"UnknownNodeField", R"({"nodes": [{"q": 0, "r": 0, "s": 0}]})", "nodes[0].s: unknown field"},
        BadLayoutCase{"NodeNotAnObject", R"({"nodes": [3]})", "nodes[0]: must be an object"},
        BadLayoutCase{"MissingCoordinate", R"({"nodes": [{"q": 0}]})", "nodes[0].r: is missing"},
        BadLayoutCase{"FractionalCoordinate", R"({"nodes": [{"q": 0.5, "r": 0}]})",
                      "nodes[0].q: must be a 32-bit whole number"},
        BadLayoutCase{"TextCoordinate", R"({"nodes": [{"q": "0", "r": 0}]})",
                      "nodes[0].q: must be a 32-bit whole number"},
        BadLayoutCase{"HugeCoordinate", R"({"nodes": [{"q": 0, "r": 4294967296}]})",
                      "nodes[0].r: must be a 32-bit whole number"},
        BadLayoutCase{"UnknownType", R"({"nodes": [{"q": 0, "r": 0}, {"q": 1, "r": 0, "type": "FORT"}]})",
                      "nodes[1].type: must be one of BUILD, TRANSIT, TOWER, FORGE, SHIELD"},
        BadLayoutCase{"UnknownOwner", R"({"nodes": [{"q": 0, "r": 0, "owner": "PURPLE"}]})",
                      "nodes[0].owner: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        BadLayoutCase{"OwnerNotAName", R"({"nodes": [{"q": 0, "r": 0, "owner": 2}]})",
                      "nodes[0].owner: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        BadLayoutCase{"TwoNodesOnOneHex", R"({"nodes": [{"q": 0, "r": 0}, {"q": 1, "r": 0}, {"q": 0, "r": 0}]})",
                      "nodes[2]: stands on (q 0, r 0) like nodes[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelLayoutTest, ALayoutOfMoreThanTheLimitIsRefusedAndOneAtTheLimitLoads) {
    // Gives each node its own hex, so the duplicate check can't be what refuses the layout: number
    // 250 stands on (50, 2) and number 10000 on (0, 100).
    const auto nodes = [](size_t count) {
        nlohmann::json list = nlohmann::json::array();
        for (size_t i = 0; i < count; ++i) list.push_back({{"q", i % 100}, {"r", i / 100}});
        return nlohmann::json{{"nodes", list}};
    };
    EXPECT_EQ(LevelLayout::FromJson(nodes(LevelLayout::MAX_NODES), "levels/x.json").Nodes.size(),
              LevelLayout::MAX_NODES);
    try {
        LevelLayout::FromJson(nodes(LevelLayout::MAX_NODES + 1), "levels/x.json");
        FAIL() << "accepted";
    } catch (const ConfigError& error) {
        // The numbers are written out here, so a change of MAX_NODES needs this text changed too.
        EXPECT_EQ(std::string(error.what()), "levels/x.json: nodes: lists 10001 nodes; a level holds at most 10000");
    }
}

// --- neighbours ---

// The neighbour search the map made before neighbours came from the coordinates: from the node's
// centre one ray each way north, south, north-east, north-west, south-west and south-east, 30
// units long; each gives the first node collider it enters, when that node's centre is within
// the 30 units.
std::vector<int> NeighboursByRays(const Gameplay::Map::MapNode& node) {
    // Adjacent centres are 16 apart. Two steps round a corner come to about 27.7 and are still in
    // reach, while two straight steps make 32 and are not.
    constexpr float REACH = 30.0f;
    // The order of this list is the order of the result, which the test compares element by
    // element. The diagonals run at 45 degrees to z, while the centres of those hexes lie about 60
    // degrees from it, so these rays pass beside the centre and not through it.
    const glm::vec3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
    std::vector<int> found;
    for (const glm::vec3& direction : directions) {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(node.MyPosition(), direction, REACH, hit)) continue;
        const auto* other = hit.collider->GetGameObject().GetComponent<Gameplay::Map::MapNode>();
        // A ray meets a collider's surface before its centre, so a hit within reach can belong to
        // a node whose centre is too far away. Such a node is dropped, as is a hit on an object
        // without a MapNode, and that direction then gives nothing: the ray is not continued
        // behind the hit.
        if (other && glm::distance(other->MyPosition(), node.MyPosition()) <= REACH) found.push_back(other->Index());
    }
    return found;
}

// Maps with holes of every shape: a random half of the hexes of a rhombus, one map per seed.
LevelLayout HoledLayout(unsigned seed) {
    // A fixed seed repeats the same map on every run, so a failure can be reproduced from the seed
    // in its message. The standard fixes the engine's numbers but not the distribution's
    // algorithm, so another standard library may draw other maps.
    std::mt19937 random(seed);
    std::bernoulli_distribution keep(0.5);
    LevelLayout layout;
    // Up to 13 x 13 = 169 hexes, of which about half are kept.
    for (int q = -6; q <= 6; ++q)
        for (int r = -6; r <= 6; ++r)
            if (keep(random)) layout.Nodes.push_back({q, r, NodeType::BUILD, RaceType::NONE});
    return layout;
}

class LevelLayoutNeighboursTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(LevelLayoutNeighboursTest, AreWhatTheSearchRaysFoundInTheirOrder) {
    Testing::MapFixture map;
    const LevelLayout layout = HoledLayout(GetParam());
    map.Build(layout);
    for (size_t i = 0; i < layout.Nodes.size(); ++i) {
        // Relies on the map numbering its nodes in layout order, so that index i means the same
        // node in both.
        const auto& node = map.Node(static_cast<int>(i));
        std::vector<int> given;
        for (const auto& neighbour : node.Neighbours()) given.push_back(neighbour.Index());
        // Comparing vectors checks the order as well as the members.
        EXPECT_EQ(given, NeighboursByRays(node)) << "seed " << GetParam() << ", node " << i;
    }
}

// The end of the range is excluded, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, LevelLayoutNeighboursTest, ::testing::Range(1u, 6u));

// Coordinates at the ends of their range have no hexes beyond them: nothing wraps around.
TEST(LevelLayoutTest, NeighboursAtTheEndsOfTheCoordinateRangeDoNotWrap) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    LevelLayout layout;
    // Only the first two nodes are adjacent. The others stand where a wrapped step would land: r +
    // 1 from node 0 would reach node 4 at (MAX, MIN), and q + 1 would reach node 3 at (MIN, MAX).
    for (const auto& [q, r] : {std::pair{MAX, MAX}, {MAX, MAX - 1}, {MIN, MIN}, {MIN, MAX}, {MAX, MIN}})
        layout.Nodes.push_back({q, r, NodeType::BUILD, RaceType::NONE});
    // Asked of the layout directly, without building a map, so only the coordinates count.
    const auto sides = layout.NeighbourSides();
    // Reduces a node's sides to the set of nodes it links to. Sides without a neighbour hold
    // NO_NODE and are removed, so a node standing alone gives an empty set.
    const auto linkedTo = [&](size_t node) {
        std::set<int32_t> linked(sides[node].begin(), sides[node].end());
        linked.erase(LevelLayout::NO_NODE);
        return linked;
    };
    EXPECT_EQ(linkedTo(0), std::set<int32_t>{1});
    EXPECT_EQ(linkedTo(1), std::set<int32_t>{0});
    for (size_t node = 2; node < layout.Nodes.size(); ++node) EXPECT_TRUE(linkedTo(node).empty()) << node;
}

struct NameCase {
    const char* name;
    bool valid;
};

class LevelNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LevelNameTest, OnlyLettersDigitsUnderscoreAndDash) {
    EXPECT_EQ(LevelLayout::IsValidLevelName(GetParam().name), GetParam().valid);
    // A valid name stops here, because loading it would also need a file of that name to exist.
    if (GetParam().valid) return;
    try {
        LevelLayout::Load(GetParam().name);
        FAIL() << "loaded";
    } catch (const ConfigError& error) {
        // A missing file is a ConfigError too, so the type alone would not show that the name was
        // what got refused.
        EXPECT_NE(std::string(error.what()).find("only letters, digits, '_' and '-' are allowed"), std::string::npos);
    }
}

// "Level1.json" is refused because of its dot; Load adds the extension itself. The last name holds
// a UTF-8 letter of two bytes, neither of them an ASCII letter, and the "v" after them is no hex
// digit, so it ends the escape.
INSTANTIATE_TEST_SUITE_P(Cases, LevelNameTest,
                         ::testing::Values(NameCase{"Level1", true}, NameCase{"test_duel-2", true}, NameCase{"", false},
                                           NameCase{"..", false}, NameCase{"../config/game_process", false},
                                           NameCase{"/etc/passwd", false}, NameCase{"a\\b", false},
                                           NameCase{"Level1.json", false}, NameCase{"Level 1", false},
                                           NameCase{"Level1\n", false}, NameCase{"L\xc3\xa9vel", false}));

TEST(LevelLayoutTest, AMissingOrBrokenFileNamesTheFile) {
    const Testing::TempDirectory temp("hexclash-layout");
    const auto& directory = temp.Path();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it. The "absent" file is never written.
    std::ofstream(directory / "broken.json") << R"({"nodes": [)";
    for (const char* name : {"absent", "broken"}) {
        try {
            LevelLayout::Load(name, directory);
            FAIL() << name;
        } catch (const ConfigError& error) {
            // Both faults, no file and JSON that breaks off, must arrive as a ConfigError with the
            // full path.
            EXPECT_NE(std::string(error.what()).find((directory / (std::string(name) + ".json")).string()),
                      std::string::npos)
                << error.what();
        }
    }
}

// Every level of the shipped list, and the shipped tutorial, starts with the shipped configuration.
TEST(LevelLayoutTest, EveryListedLevelStartsWithTheShippedConfiguration) {
    const auto assets = LevelLayout::DefaultLevelsDirectory().parent_path();
    const nlohmann::json list = Services::Data::ConfigLoader::ReadJsonFile(assets / "scenes.json");
    for (const auto& scene : list.at("Scenes")) {
        // A new fixture for each level, so that no map or setting carries over from the level
        // before.
        Testing::MapFixture map;
        map.Config = Services::Data::ConfigLoader::LoadGameProcessConfig(assets / "config");
        // The level's settings are laid over those already in the fixture. Both this and the
        // configuration must be in place before BuildLevel uses them.
        Services::Data::ConfigLoader::MergeLevelSettings(scene.at("LevelSettings"), map.Level, "scenes.json");
        // Without a "Layout" the scene name is used, as in the level list loader. The fallback is
        // evaluated either way, so an entry without a "SceneName" throws even when it has a
        // layout.
        const std::string layout = scene.value("Layout", scene.at("SceneName").get<std::string>());
        EXPECT_NO_THROW(map.BuildLevel(layout)) << layout;
        // A failed build is reported without ending the loop, so the map may not exist here.
        if (map.Scene.Map) {
            EXPECT_EQ(map.Map().Nodes().size(), LevelLayout::Load(layout).Nodes.size());
        }
    }
}

}  // namespace
