// Loading configuration JSON: absent fields keep their values, unknown fields warn, wrong types and
// values out of range are refused with the source and field path, a failed merge changes nothing,
// and the game's own assets load cleanly and cover what the game expects.
#include "Core/UnitEnumNames.h"
#include "Services/Data/ConfigEnumNames.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "TempDirectory.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using namespace Services::Data;
using namespace Services::Data::GameSettings;
using Core::RaceType;
using Core::WarriorLevel;
using nlohmann::json;

// These strings are labels, not files to open. The Merge calls take JSON that is already parsed
// and put the label in front of each message, so the expected texts below are built from the same
// constants.
const std::string GAME_PROCESS = "assets/config/game_process.json";
const std::string CHARACTER_STUFF = "assets/config/character_stuff.json";
const std::string LEVEL = "level settings";

// Shared setup for the loader tests. The loader is given no logger, yet its warnings turn up in
// the log of the world held here, so that world has to exist before anything is loaded or merged.
class ConfigLoaderTest : public testing::Test {
protected:
    // Capturing starts in the constructor rather than in SetUp because a derived fixture loads the
    // shipped files while its own members are being built. A later start would miss the warnings
    // of that load, and the test that expects none would pass without having looked.
    ConfigLoaderTest() {
        _world.GetLogger().SetEcho(false);
        _world.GetLogger().StartCapture();
    }

    // Returns the text of the captured warnings in the order they were logged; lines of other
    // levels are skipped.
    std::vector<std::string> Warnings() {
        std::vector<std::string> warnings;
        for (const Engine::LogLine& line : _world.GetLogger().Captured())
            if (line.level == Engine::LogLevel::Warning) warnings.push_back(line.text);
        return warnings;
    }

    // Runs one merge and turns its outcome into text that can be compared. An accepted value gives
    // "no error", which matches none of the expected messages, so a value let through by mistake
    // fails the comparison. Only ConfigError is caught: malformed JSON in a test case, or another
    // kind of exception, leaves the function and fails the test by itself.
    static std::string MergeError(void (*merge)(const json&), const std::string& text) {
        try {
            merge(json::parse(text));
        } catch (const ConfigError& error) {
            return error.what();
        }
        return "no error";
    }

private:
    Engine::World _world;
};

// This and the next two helpers give the three merges one signature, so that a table row can point
// to any of them. Each merges into a fresh record that is dropped on return, since the refusal
// cases look only at the message.
void MergeIntoConfig(const json& object) {
    GameProcessConfig config;
    ConfigLoader::MergeGameProcessConfig(object, config, GAME_PROCESS);
}

void MergeIntoCharacterStuff(const json& object) {
    Characters::CharacterStuff stuff;
    ConfigLoader::MergeCharacterStuff(object, stuff, CHARACTER_STUFF);
}

void MergeIntoLevel(const json& object) {
    LevelSettings settings;
    ConfigLoader::MergeLevelSettings(object, settings, LEVEL);
}

struct RefusedCase {
    void (*merge)(const json&);
    // A plain pointer that the row does not own: the text must outlive the table.
    const char* text;
    std::string expected;
};

TEST_F(ConfigLoaderTest, RefusesWrongTypesAndValuesOutOfRangeNamingSourceAndField) {
    const std::string thresholds =
        R"({"MapSettings": {"NodeSettings": {"StatsConfig": {"Thresholds": [{}, {}, {"MaxUnitsAmount": 0}]}}}})";
    const RefusedCase cases[] = {
        {MergeIntoConfig, R"({"MapSettings": {"NodeSettings": {"NumberUnitsMovedMultiplier": 1.5}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.NumberUnitsMovedMultiplier: must be between 0 and 1"},
        {MergeIntoConfig, R"({"MapSettings": {"NodeSettings": {"NumberUnitsMovedMultiplier": -0.1}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.NumberUnitsMovedMultiplier: must be between 0 and 1"},
        {MergeIntoConfig, R"({"MapSettings": {"TransferSettings": {"MoveSettings": {"ColumAmount": 0}}}})",
         GAME_PROCESS + ": MapSettings.TransferSettings.MoveSettings.ColumAmount: must be >= 1"},
        {MergeIntoConfig, thresholds.c_str(),
         GAME_PROCESS + ": MapSettings.NodeSettings.StatsConfig.Thresholds[2].MaxUnitsAmount: must be > 0"},
        {MergeIntoConfig,
         R"({"MapSettings": {"NodeSettings": {"StatsConfig": {"Thresholds": [{"UpgradeThreshold": -1}]}}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.StatsConfig.Thresholds[0].UpgradeThreshold: must be > 0"},
        {MergeIntoConfig, R"({"MapSettings": {"NodeSettings": {"SpawnUnitDelay": -1}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.SpawnUnitDelay: must be >= 0"},
        {MergeIntoConfig, R"({"MapSettings": {"TransferSettings": {"MoveSettings": {"PushDelay": "fast"}}}})",
         GAME_PROCESS + ": MapSettings.TransferSettings.MoveSettings.PushDelay: must be a number"},
        {MergeIntoConfig, R"({"MapSettings": {"StartUnitCount": 2.5}})",
         GAME_PROCESS + ": MapSettings.StartUnitCount: must be a 32-bit whole number"},
        {MergeIntoConfig, R"({"MapSettings": {"StartUnitCount": 3000000000}})",
         GAME_PROCESS + ": MapSettings.StartUnitCount: must be a 32-bit whole number"},
        {MergeIntoConfig, R"({"IsShowDebugUI": 1})", GAME_PROCESS + ": IsShowDebugUI: must be true or false"},
        {MergeIntoConfig, R"({"MapSettings": {"NodeSettings": {"RaceSettings": [{"Race": "PURPLE"}]}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.RaceSettings[0].Race: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        {MergeIntoConfig, R"({"MapSettings": {"NodeSettings": {"RaceSettings": [{"Race": 2}]}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.RaceSettings[0].Race: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
        {MergeIntoConfig, R"({"MapSettings": {"HighlightColor": {"SelectedAlbedoColor": [1, 0]}}})",
         GAME_PROCESS +
             ": MapSettings.HighlightColor.SelectedAlbedoColor: must be [r, g, b] or [r, g, b, a] with parts in 0..1"},
        {MergeIntoConfig, R"({"MapSettings": {"HighlightColor": {"SelectedAlbedoColor": [2, 0, 0]}}})",
         GAME_PROCESS +
             ": MapSettings.HighlightColor.SelectedAlbedoColor: must be [r, g, b] or [r, g, b, a] with parts in 0..1"},
        {MergeIntoConfig, R"({"MapSettings": {"NodeUISettings": [{"RaceColorUI": [{"Time": 1.5}]}]}})",
         GAME_PROCESS + ": MapSettings.NodeUISettings[0].RaceColorUI[0].Time: must be between 0 and 1"},
        {MergeIntoConfig, R"({"VfxSettings": {"VfxCollection": [{"Type": "SPARKLE"}]}})",
         GAME_PROCESS + ": VfxSettings.VfxCollection[0].Type: must be one of START_UPGRADE_BLUE, START_UPGRADE_RED, "
                        "COMPLETED_UPGRADE_BLUE, COMPLETED_UPGRADE_RED, DEFENCE, SWORD_STRIKE, WIN"},
        {MergeIntoConfig, R"({"MapSettings": []})", GAME_PROCESS + ": MapSettings: must be an object"},
        {MergeIntoConfig, R"({"MapSettings": {"NodeSettings": {"RaceSettings": {}}}})",
         GAME_PROCESS + ": MapSettings.NodeSettings.RaceSettings: must be an array"},
        {MergeIntoConfig, R"([1, 2])", GAME_PROCESS + ": must be an object"},
        {MergeIntoCharacterStuff, R"({"RaceCollection": [{"UnitArchetypeCollection": [{}, {"PoolSize": 0}]}]})",
         CHARACTER_STUFF + ": RaceCollection[0].UnitArchetypeCollection[1].PoolSize: must be > 0"},
        {MergeIntoLevel,
         R"({"LevelNodeStatsSettings": {"RacePowers": [{"Type": "RED"}, {"Type": "BLUE", "Power": 0}]}})",
         LEVEL + ": LevelNodeStatsSettings.RacePowers[1].Power: must be > 0"},
        {MergeIntoLevel, R"({"LevelNodeStatsSettings": {"RacePowers": [{"Power": -2}]}})",
         LEVEL + ": LevelNodeStatsSettings.RacePowers[0].Power: must be > 0"},
        {MergeIntoLevel, R"({"LevelNodeStatsSettings": {"RaceStartLevels": [{"StartLevel": "MAX"}]}})",
         LEVEL + ": LevelNodeStatsSettings.RaceStartLevels[0].StartLevel: must be one of BASE, SIMPLE, STRONG, "
                 "ADVANCED, TOP"},
        {MergeIntoLevel, R"({"PlayerRace": "PURPLE"})", LEVEL + ": PlayerRace: must be one of NONE, NEUTRAL, RED, BLUE, GREEN, YELLOW"},
    };
    for (const RefusedCase& c : cases) EXPECT_EQ(MergeError(c.merge, c.text), c.expected) << c.text;
}

TEST_F(ConfigLoaderTest, UnknownFieldsWarnWithTheirPathAndTheRestIsRead) {
    GameProcessConfig config;
    // Two unknown fields at different depths, Colour at the root and Glow inside an array entry,
    // are mixed with known ones.
    ConfigLoader::MergeGameProcessConfig(json::parse(R"({"Colour": 1, "MapSettings": {"StartUnitCount": 7,
                        "NodeSettings": {"RaceSettings": [{"Race": "RED", "Glow": true}]}}})"),
                                         config, GAME_PROCESS);

    // The order is part of the check. Glow comes first although Colour stands earlier in the text,
    // so an object's known fields, with all that is nested in them, are read before its own
    // unknown fields are reported.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              GAME_PROCESS + ": MapSettings.NodeSettings.RaceSettings[0].Glow: unknown field, ignored",
                              GAME_PROCESS + ": Colour: unknown field, ignored",
                          }));
    // The known neighbours of both unknown fields must still arrive: the count beside the nested
    // settings, and the race in the very entry that holds Glow.
    EXPECT_EQ(config.MapSettings.StartUnitCount, 7);
    ASSERT_EQ(config.MapSettings.NodeSettings.RaceSettings.size(), 1u);
    EXPECT_EQ(config.MapSettings.NodeSettings.RaceSettings[0].Race, RaceType::RED);
}

TEST_F(ConfigLoaderTest, PartialObjectChangesOnlyItsFieldsAndArraysStartFromEntryDefaults) {
    GameProcessConfig config = ConfigLoader::LoadGameProcessConfig(ConfigLoader::DefaultConfigDirectory());
    // A copy taken before the merge, so that fields the object leaves out can be compared with
    // what the files gave, not with the defaults of a fresh record.
    const GameProcessConfig loaded = config;

    ConfigLoader::MergeGameProcessConfig(
        json::parse(R"({"MapSettings": {"TransferSettings": {"MoveSettings": {"ColumAmount": 5}},
                        "NodeSettings": {"RaceSettings": [{"Race": "RED", "HexAlbedoColor": [1, 0, 0]}]}}})"),
        config, "scenario config");

    const MoveUnitSettings& move = config.MapSettings.TransferSettings.MoveSettings;
    const MoveUnitSettings& loadedMove = loaded.MapSettings.TransferSettings.MoveSettings;
    // Only ColumAmount is named in the JSON. Its siblings in the same nested object must keep
    // their loaded values, which shows that the merge goes down field by field instead of
    // replacing the whole of MoveSettings.
    EXPECT_EQ(move.ColumAmount, 5);
    EXPECT_EQ(move.PushDelay, loadedMove.PushDelay);
    EXPECT_EQ(move.JumpDuration, loadedMove.JumpDuration);
    EXPECT_EQ(config.MapSettings.NodeSettings.SpawnUnitDelay, loaded.MapSettings.NodeSettings.SpawnUnitDelay);
    // Thresholds lies under NodeSettings, which the JSON does mention, but the list itself is left
    // out and so keeps its five loaded entries.
    EXPECT_EQ(config.MapSettings.NodeSettings.StatsConfig.Thresholds.size(), 5u);
    EXPECT_EQ(config.FactorySettings.CharacterStuff.RaceCollection.size(),
              loaded.FactorySettings.CharacterStuff.RaceCollection.size());

    // A list that is present replaces the old one instead of adding to it or matching entries by
    // race. The shipped list has at least an entry each for NEUTRAL, RED and BLUE; after the merge
    // only the single entry given here is left.
    ASSERT_EQ(config.MapSettings.NodeSettings.RaceSettings.size(), 1u);
    const RaceSettings& red = config.MapSettings.NodeSettings.RaceSettings[0];
    EXPECT_EQ(red.HexAlbedoColor, (Engine::Color{1, 0, 0, 1}));
    // The new RED entry does not name this colour. White is the default of a fresh RaceSettings,
    // so the entry was built from defaults and took nothing from the RED entry it replaced. An
    // override that lists a race therefore has to repeat each colour it wants to keep.
    EXPECT_EQ(red.UnitAlbedoColor, (Engine::Color{1, 1, 1, 1}));
}

TEST_F(ConfigLoaderTest, ColoursTakeAlphaOneWhenLeftOutAndGradientsKeepTheirEnds) {
    GameProcessConfig config;
    ConfigLoader::MergeGameProcessConfig(
        json::parse(R"({"MapSettings": {"HighlightColor": {"SelectedAlbedoColor": [0.25, 0.5, 0.75],
                                                           "SelectedEmissionColor": [0.1, 0.2, 0.3, 0.4]},
                        "NodeUISettings": [{"Type": "BLUE", "RaceColorUI": [
                            {"Time": 0, "Color": [1, 0, 0]}, {"Time": 1, "Color": [0, 0, 1]}]}]}})"),
        config, GAME_PROCESS);

    // Three parts are read as red, green and blue with alpha 1, so [0.25, 0.5, 0.75] becomes
    // (0.25, 0.5, 0.75, 1). The second colour gives a fourth part and must keep its 0.4.
    EXPECT_EQ(config.MapSettings.HighlightColor.SelectedAlbedoColor, (Engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(config.MapSettings.HighlightColor.SelectedEmissionColor, (Engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    ASSERT_EQ(config.MapSettings.NodeUISettings.size(), 1u);
    const Engine::Gradient& gradient = config.MapSettings.NodeUISettings[0].RaceColorUI;
    // The gradient is written as a list of keys, each with a time from 0 to 1 and a colour.
    // Evaluating it at exactly 0 and 1 must return the two end keys unchanged, red and then blue,
    // again with alpha filled in as 1.
    EXPECT_EQ(gradient.Evaluate(0.0f), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(1.0f), (Engine::Color{0, 0, 1, 1}));
}

TEST_F(ConfigLoaderTest, LevelSettingsMergeKeepsWhatTheObjectLeavesOut) {
    LevelSettings settings;
    ConfigLoader::MergeLevelSettings(
        json::parse(R"({"LevelNodeStatsSettings": {"RaceStartLevels": [{"Type": "BLUE", "StartLevel": "SIMPLE"}]}})"),
        settings, LEVEL);
    ConfigLoader::MergeLevelSettings(json::parse(R"({"PlayerRace": "RED", "AIRace": "BLUE"})"), settings, LEVEL);

    EXPECT_EQ(settings.PlayerRace, RaceType::RED);
    EXPECT_EQ(settings.AIRaces, std::vector{RaceType::BLUE});
    ASSERT_EQ(settings.LevelNodeStatsSettings.RaceStartLevels.size(), 1u);
    EXPECT_EQ(settings.LevelNodeStatsSettings.RaceStartLevels[0].Type, RaceType::BLUE);
    EXPECT_EQ(settings.LevelNodeStatsSettings.RaceStartLevels[0].StartLevel, WarriorLevel::SIMPLE);
}

TEST_F(ConfigLoaderTest, RefusedMergeLeavesTheRecordAsItWas) {
    LevelSettings settings;
    // NEUTRAL is neither the fresh default, BLUE, nor the RED in the JSON. Finding it afterwards
    // rules out both a partly applied merge and a record reset to its defaults.
    settings.PlayerRace = RaceType::NEUTRAL;
    // PlayerRace is valid; only the nested Power of 0 is refused. Callers may rely on all or
    // nothing: after a ConfigError the record is still the one they passed in, without the good
    // fields of the bad object.
    EXPECT_THROW(ConfigLoader::MergeLevelSettings(
                     json::parse(R"({"PlayerRace": "RED", "LevelNodeStatsSettings": {"RacePowers": [{"Power": 0}]}})"),
                     settings, LEVEL),
                 ConfigError);
    EXPECT_EQ(settings.PlayerRace, RaceType::NEUTRAL);
    EXPECT_TRUE(settings.LevelNodeStatsSettings.RacePowers.empty());
}

TEST_F(ConfigLoaderTest, UnreadableOrBrokenFilesNameTheFile) {
    const Testing::TempDirectory temp("hexclash-config-files");
    const std::filesystem::path& directory = temp.Path();
    // The expected messages use the full path of the file, joined from the directory given to the
    // loader, not the file name alone.
    const std::string gameProcess = (directory / ConfigLoader::GAME_PROCESS_FILE).string();

    // Written as try and catch instead of EXPECT_THROW because the message matters as well as the
    // type. ADD_FAILURE covers the path on which nothing is thrown.
    try {
        ConfigLoader::LoadGameProcessConfig(directory);
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), gameProcess + ": cannot be read");
    }

    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file before the loader opens it. A named stream still open here could leave the text in
    // its buffer, and the loader might find an empty file.
    std::ofstream(gameProcess) << R"({"MapSettings": {)";
    try {
        ConfigLoader::LoadGameProcessConfig(directory);
        ADD_FAILURE() << "broken JSON was accepted";
    } catch (const ConfigError& error) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. What follows it is the reason the JSON was refused, which is left out of the
        // comparison so that its exact words may change.
        EXPECT_EQ(std::string(error.what()).rfind(gameProcess + ": not valid JSON: ", 0), 0u) << error.what();
    }
}

// The game's own assets: they load without a warning and hold the entries the game looks up.
class ShippedAssetsTest : public ConfigLoaderTest {
protected:
    // The base constructor has already started the capture when this load runs. If the files are
    // refused, the exception leaves the constructor and the test fails before its body is reached.
    ShippedAssetsTest() : config(ConfigLoader::LoadGameProcessConfig(ConfigLoader::DefaultConfigDirectory())) {}
    const GameProcessConfig config;
};

// The empty body of work is deliberate: the fixture has done the load, and a misspelt field in the
// shipped files would show up here as an unknown field warning.
TEST_F(ShippedAssetsTest, LoadWithoutWarnings) { EXPECT_TRUE(Warnings().empty()); }

TEST_F(ShippedAssetsTest, ThresholdsCoverEveryLevelWithRisingCapacityAndCost) {
    const auto& thresholds = config.MapSettings.NodeSettings.StatsConfig.Thresholds;
    ASSERT_EQ(thresholds.size(), 5u);
    for (size_t i = 0; i < thresholds.size(); ++i) {
        // The entry at position i must be for the level whose number is i. With five entries this
        // demands the levels 0 to 4 in order, without gaps or repeats, so the list can be indexed
        // by level.
        EXPECT_EQ(static_cast<size_t>(thresholds[i].Level), i);
        if (i == 0) continue;
        // Strictly greater: two neighbouring levels with the same capacity or the same cost fail
        // too.
        EXPECT_GT(thresholds[i].MaxUnitsAmount, thresholds[i - 1].MaxUnitsAmount);
        EXPECT_GT(thresholds[i].UpgradeThreshold, thresholds[i - 1].UpgradeThreshold);
    }
}

TEST_F(ShippedAssetsTest, EveryPlayingRaceHasColoursOverlayAndUnitsForEveryLevel) {
    // True for exactly one matching entry, so a repeated race fails as a missing one does. The
    // race is fetched through a callback because RaceSettings calls the field Race while the other
    // lists call it Type.
    const auto has = [](const auto& entries, RaceType race, auto raceOf) {
        return std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return raceOf(e) == race; }) == 1;
    };
    const auto& stuff = config.FactorySettings.CharacterStuff.RaceCollection;
    // NONE is left out: it is a member of the enum, but no entries are asked of the files for it.
    for (RaceType race : {RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE}) {
        const std::string name(NameOf(race));
        EXPECT_TRUE(has(config.MapSettings.NodeSettings.RaceSettings, race, [](const auto& e) { return e.Race; }))
            << name;
        EXPECT_TRUE(has(config.MapSettings.NodeUISettings, race, [](const auto& e) { return e.Type; })) << name;
        // This one must be an ASSERT. The search below is dereferenced without comparing it with
        // end(), which is valid only because a match is known to exist.
        ASSERT_TRUE(has(stuff, race, [](const auto& e) { return e.Type; })) << name;
        const auto model = std::find_if(stuff.begin(), stuff.end(), [&](const auto& e) { return e.Type == race; });
        std::set<WarriorLevel> levels;
        for (const auto& archetype : model->UnitArchetypeCollection) levels.insert(archetype.Level);
        // Five different levels in a list of five entries means one unit for each level. The set
        // alone would hide a repeated level, and the size alone would accept a repeat that stands
        // in for a missing one.
        EXPECT_EQ(levels.size(), 5u) << name;
        EXPECT_EQ(model->UnitArchetypeCollection.size(), 5u) << name;
    }
}

TEST_F(ShippedAssetsTest, EveryEffectKindHasOnePool) {
    std::set<Core::VfxType> kinds;
    for (const VFXSettings::Item& item : config.VfxSettings.VfxCollection) kinds.insert(item.Type);
    EXPECT_EQ(kinds.size(), Core::EnumNames<Core::VfxType>::Members.size());
    EXPECT_EQ(config.VfxSettings.VfxCollection.size(), kinds.size());
}

}  // namespace
