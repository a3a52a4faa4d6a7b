// Level layout files: the hex positions, the strict reading with its one clear error per fault,
// the level-name check that keeps names inside the levels folder, and every shipped layout
// starting as a map with the shipped configuration and level list.
#include "MapFixture.h"
#include "TempDirectory.h"

#include "Scenes/LevelLayout.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Gameplay::Map::NodeType;
using Gameplay::Units::RaceType;
using Scenes::LevelLayout;
using Services::Data::ConfigError;

// Checks the layout reader from single hexes up to whole shipped levels. Small JSON texts go
// through FromJson, which either returns the nodes or throws a ConfigError, and the refusal tests
// compare that error's text. Names go through IsValidLevelName and then Load, which must refuse a
// bad name itself. The last test joins the level list, the configuration and the layouts in a
// MapFixture and counts the nodes that were built.
TEST(LevelLayoutTest, HexCentresAreSixteenApartNorthAlongZ) {
    EXPECT_EQ(LevelLayout::HexPosition(0, 0), glm::vec3(0.0f));
    EXPECT_EQ(LevelLayout::HexPosition(0, 1), glm::vec3(0.0f, 0.0f, 16.0f));
    EXPECT_EQ(LevelLayout::HexPosition(0, -1), glm::vec3(0.0f, 0.0f, -16.0f));
    // Together with (0, 1) and (0, -1) above, these are the six neighbours of a hex.
    const std::pair<int, int> neighbours[] = {{1, 0}, {-1, 1}, {-1, 0}, {1, -1}};
    // Measured around (3, -2) rather than the origin, so the spacing is shown to hold elsewhere on
    // the grid. These neighbours do not lie straight along z, so their distance is compared with a
    // tolerance.
    for (const auto& [q, r] : neighbours)
        EXPECT_NEAR(glm::length(LevelLayout::HexPosition(3 + q, -2 + r) - LevelLayout::HexPosition(3, -2)), 16.0f,
                    1e-4f);
}

TEST(LevelLayoutTest, ReadsNodesInOrderWithTheirDefaults) {
    // The second node leaves out type and owner, which must come back as BUILD and NONE. Its
    // negative q is a valid coordinate.
    const auto layout = LevelLayout::FromJson(nlohmann::json::parse(R"({"nodes": [
        {"q": 0, "r": 0, "type": "TRANSIT", "owner": "BLUE"}, {"q": -1, "r": 2}]})"),
                                              "layout");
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

// Catches the error by hand because the whole message is compared, not just its type. An exception
// of another type leaves the catch and fails the test.
TEST_P(LevelLayoutRefusalTest, IsOneErrorNamingTheFileAndTheField) {
    try {
        // Each case is well-formed JSON, so parse succeeds and the refusal comes from the layout
        // reader. The second argument is a label for messages, and no file is opened.
        LevelLayout::FromJson(nlohmann::json::parse(GetParam().json), "levels/x.json");
        FAIL() << "accepted";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("levels/x.json: ") + GetParam().message);
    }
}

// Node indices in the messages count from 0. A fault inside a node gives the path to its field,
// such as nodes[1].type for the second node. 4294967296 is 2 to the power 32, which would turn
// into 0 if it were cut to 32 bits, so it has to be refused and not converted. For two nodes on
// one hex the later one is reported, together with the earlier one it repeats: nodes[2] against
// nodes[0].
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
                      "nodes[1].type: must be one of BUILD, TRANSIT"},
        BadLayoutCase{"UnknownOwner", R"({"nodes": [{"q": 0, "r": 0, "owner": "GREEN"}]})",
                      "nodes[0].owner: must be one of NONE, NEUTRAL, RED, BLUE"},
        BadLayoutCase{"OwnerNotAName", R"({"nodes": [{"q": 0, "r": 0, "owner": 2}]})",
                      "nodes[0].owner: must be one of NONE, NEUTRAL, RED, BLUE"},
        BadLayoutCase{"TwoNodesOnOneHex", R"({"nodes": [{"q": 0, "r": 0}, {"q": 1, "r": 0}, {"q": 0, "r": 0}]})",
                      "nodes[2]: stands on (q 0, r 0) like nodes[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    bool valid;
};

class LevelNameTest : public ::testing::TestWithParam<NameCase> {};

// Tests the check and the loader together: a name that IsValidLevelName refuses must also be
// refused by Load, for callers that did not ask first.
TEST_P(LevelNameTest, OnlyLettersDigitsUnderscoreAndDash) {
    EXPECT_EQ(LevelLayout::IsValidLevelName(GetParam().name), GetParam().valid);
    // A valid name stops here, since Load would go on to look for a real layout with that name.
    if (GetParam().valid) return;
    try {
        LevelLayout::Load(GetParam().name);
        FAIL() << "loaded";
    } catch (const ConfigError& error) {
        // Looks for the text of the name rule, which tells this refusal from an error about a file
        // that is missing.
        EXPECT_NE(std::string(error.what()).find("only letters, digits, '_' and '-' are allowed"), std::string::npos);
    }
}

// The cases have no name generator, because texts such as ".." are not allowed in test names, so
// they are numbered. The trailing newline must be refused although the rest of the name is valid.
// The last name holds the two UTF-8 bytes of an accented letter, which does not count as a letter
// here.
INSTANTIATE_TEST_SUITE_P(Cases, LevelNameTest,
                         ::testing::Values(NameCase{"Level1", true}, NameCase{"test_duel-2", true}, NameCase{"", false},
                                           NameCase{"..", false}, NameCase{"../config/game_process", false},
                                           NameCase{"/etc/passwd", false}, NameCase{"a\\b", false},
                                           NameCase{"Level1.json", false}, NameCase{"Level 1", false},
                                           NameCase{"Level1\n", false}, NameCase{"L\xc3\xa9vel", false}));

TEST(LevelLayoutTest, AMissingOrBrokenFileNamesTheFile) {
    const Testing::TempDirectory temp("hexclash-layout");
    const auto& directory = temp.Path();
    // The stream is a temporary that closes at the end of the statement, so the cut-off JSON is on
    // disk before Load reads it.
    std::ofstream(directory / "broken.json") << R"({"nodes": [)";
    // "absent" is never written. A file that cannot be opened and one that cannot be parsed must
    // both end in a ConfigError with the full path.
    for (const char* name : {"absent", "broken"}) {
        try {
            LevelLayout::Load(name, directory);
            FAIL() << name;
        } catch (const ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find((directory / (std::string(name) + ".json")).string()),
                      std::string::npos)
                << error.what();
        }
    }
}

// Every level of the shipped list, and the shipped tutorial, starts with the shipped configuration.
TEST(LevelLayoutTest, EveryListedLevelStartsWithTheShippedConfiguration) {
    // The levels folder lies directly in the assets folder, beside scenes.json and the config
    // folder used below.
    const auto assets = LevelLayout::DefaultLevelsDirectory().parent_path();
    const nlohmann::json list = Services::Data::ConfigLoader::ReadJsonFile(assets / "scenes.json");
    for (const auto& scene : list.at("Scenes")) {
        // A new fixture for each level, so that neither settings nor a map carry over from the one
        // before.
        Testing::MapFixture map;
        map.Config = Services::Data::ConfigLoader::LoadGameProcessConfig(assets / "config");
        Services::Data::ConfigLoader::MergeLevelSettings(scene.at("LevelSettings"), map.Level, "scenes.json");
        // A scene without a "Layout" uses its own name. The fallback is evaluated in either case,
        // so an entry without "SceneName" throws even when it has a layout.
        const std::string layout = scene.value("Layout", scene.at("SceneName").get<std::string>());
        EXPECT_NO_THROW(map.BuildLevel(layout)) << layout;
        // EXPECT_NO_THROW lets the loop go on after a failure, so the node count is compared only
        // if a map was really built.
        if (map.Scene.Map) {
            EXPECT_EQ(map.Map().Nodes().size(), LevelLayout::Load(layout).Nodes.size());
        }
    }
}

}  // namespace
