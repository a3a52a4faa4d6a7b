// Fresh configuration records carry the defaults the game relies on when a file leaves a field out.
#include "Services/Data/Characters/CharacterStuff.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Services::Data::GameSettings;
using Core::RaceType;
using Core::WarriorLevel;
using Services::Data::Characters::CharacterStuff;

// Expected colours for the last test, as red, green, blue and alpha. All three have alpha 1, GRAY
// included, so a default that kept the shade but lost its opacity would not match.
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
const Engine::Color GRAY{0.5f, 0.5f, 0.5f, 1.0f};

// One row of the numeric table. Both values are held as double so that float and integer fields
// can share the array, and the field name is only the label printed when the row fails.
struct NumberDefault {
    const char* field;
    double actual;
    double expected;
};

// The records are const and have no initializer. C++ accepts that only for types that supply a
// default constructor or give their plain members defaults, so a new field without a default can
// stop this test compiling.
TEST(ConfigRecordsTest, FreshRecordsCarryTheirNumericDefaults) {
    const MoveUnitSettings move;
    const MapSettings map;
    // Refers into map instead of building a second NodeConfig, so the values checked are those a
    // node record has when it is nested in fresh MapSettings.
    const MapSettings::NodeConfig& node = map.NodeSettings;
    const UnitViewSettings view;
    const NodeStatsConfig::UnitThreshold threshold;
    const PlayerControllerSettings player;
    const BotSettings bot;
    // Integer fields are cast because turning a non-constant integer into a double inside braces
    // is a narrowing conversion, which does not compile. Float fields widen without a cast, and
    // literals such as 5 are constants that a double holds exactly.
    const NumberDefault cases[] = {
        {"MoveUnitSettings.PushDelay", move.PushDelay, 0.5},
        {"MoveUnitSettings.JumpPower", move.JumpPower, 5},
        {"MoveUnitSettings.JumpDuration", move.JumpDuration, 1},
        {"MoveUnitSettings.ColumAmount", static_cast<double>(move.ColumAmount), 3},
        {"MoveUnitSettings.LineUnitOffset", move.LineUnitOffset, 2},
        {"MapSettings.StartUnitCount", static_cast<double>(map.StartUnitCount), 3},
        {"NodeConfig.SpawnUnitDelay", node.SpawnUnitDelay, 1},
        {"NodeConfig.BasicUnitDevelopmentTime", node.BasicUnitDevelopmentTime, 5},
        {"NodeConfig.NumberUnitsMovedMultiplier", node.NumberUnitsMovedMultiplier, 0.33},
        {"NodeConfig.RestoreAfterAttackTime", static_cast<double>(node.RestoreAfterAttackTime), 5},
        {"NodeStatsConfig.StartCountForNewUnit", static_cast<double>(node.StatsConfig.StartCountForNewUnit), 10},
        {"UnitThreshold.UpgradeThreshold", static_cast<double>(threshold.UpgradeThreshold), 5},
        {"UnitThreshold.MaxUnitsAmount", static_cast<double>(threshold.MaxUnitsAmount), 10},
        {"HighlightColorSettings.Duration", map.HighlightColor.Duration, 0.3},
        {"UnitTransferSettings.MinAmountInNode", static_cast<double>(map.TransferSettings.MinAmountInNode), 1},
        {"BigUnitView.CreateRotationAngle", view.BigUnit.CreateRotationAngle, 165},
        {"BigUnitView.RotationDuration", view.BigUnit.RotationDuration, 0.2},
        {"BigUnitView.MinScale", view.BigUnit.MinScale, 4},
        {"BigUnitView.ScaleStep", view.BigUnit.ScaleStep, 0.25},
        {"BigUnitView.CreateScaleFXDuration", view.BigUnit.CreateScaleFXDuration, 1.5},
        {"SmallUnitView.Scale", view.SmallUnit.Scale, 2},
        {"PlayerControllerSettings.RayDistance", player.RayDistance, 1000},
        {"PlayerControllerSettings.DoubleClickDelay", player.DoubleClickDelay, 0.2},
        {"BotSettings.UnitNumberActivateActionThreshold", static_cast<double>(bot.UnitNumberActivateActionThreshold),
         20},
        {"VFXSettings.Item.PoolSize", static_cast<double>(VFXSettings::Item{}.PoolSize), 5},
        {"UnitArchetype.PoolSize", static_cast<double>(CharacterStuff::UnitArchetype{}.PoolSize), 20},
        {"RacePowerMultiplier.Power", LevelNodeStatsSettings::RacePowerMultiplier{}.Power, 1},
    };
    // Both sides go back to float before the comparison. A float field set to 0.33 widens to about
    // 0.33000001, which is not the double 0.33, but both narrow to the same float. EXPECT carries
    // on after a mismatch, so one run reports every wrong row.
    for (const NumberDefault& c : cases)
        EXPECT_FLOAT_EQ(static_cast<float>(c.actual), static_cast<float>(c.expected)) << c.field;
}

TEST(ConfigRecordsTest, FreshRecordsCarryTheirEnumFlagAndListDefaults) {
    // The default sides are already different races, BLUE against a single RED bot. Level settings
    // that name the same race for both are refused at load, so these two defaults have to change
    // together.
    const LevelSettings level;
    EXPECT_EQ(level.PlayerRace, RaceType::BLUE);
    EXPECT_EQ(level.AIRaces, std::vector{RaceType::RED});
    EXPECT_TRUE(level.LevelNodeStatsSettings.RacePowers.empty());
    EXPECT_TRUE(level.LevelNodeStatsSettings.RaceStartLevels.empty());

    // Enum defaults differ between records: Type is RED here but NONE in RacePowerMultiplier and
    // RaceModel, and the level is ADVANCED here, SIMPLE in UnitThreshold and BASE in
    // UnitArchetype.
    const LevelNodeStatsSettings::RaceStartLevel startLevel;
    EXPECT_EQ(startLevel.Type, RaceType::RED);
    EXPECT_EQ(startLevel.StartLevel, WarriorLevel::ADVANCED);
    EXPECT_EQ(LevelNodeStatsSettings::RacePowerMultiplier{}.Type, RaceType::NONE);
    EXPECT_EQ(NodeStatsConfig::UnitThreshold{}.Level, WarriorLevel::SIMPLE);
    EXPECT_EQ(CharacterStuff::UnitArchetype{}.Level, WarriorLevel::BASE);
    EXPECT_EQ(CharacterStuff::RaceModel{}.Type, RaceType::NONE);
    EXPECT_EQ(VFXSettings::Item{}.Type, Core::VfxType::START_UPGRADE_BLUE);
    EXPECT_EQ(UnitViewSettings::BigUnitView{}.CreateScaleFXEaseCurve, Engine::Ease::InOutElastic);

    // Empty lists are only the state before loading. The loader refuses some of them, such as an
    // empty Thresholds, so a fresh GameProcessConfig is not one that would pass its checks.
    const GameProcessConfig config;
    EXPECT_FALSE(config.IsShowDebugUI);
    EXPECT_FALSE(config.BotSettings.IsCanThrowToMyNodes);
    EXPECT_TRUE(config.VfxSettings.VfxCollection.empty());
    EXPECT_FALSE(config.VfxSettings.WinVfxPrefab);
    EXPECT_TRUE(config.FactorySettings.CharacterStuff.RaceCollection.empty());
    EXPECT_TRUE(config.MapSettings.NodeSettings.RaceSettings.empty());
    EXPECT_TRUE(config.MapSettings.NodeSettings.StatsConfig.Thresholds.empty());
    EXPECT_TRUE(config.MapSettings.NodeUISettings.empty());
}

TEST(ConfigRecordsTest, FreshRecordsCarryTheirColourDefaults) {
    const RaceSettings race;
    EXPECT_EQ(race.Race, RaceType::NONE);
    for (const Engine::Color& color :
         {race.UnitAlbedoColor, race.UnitEmissionColor, race.HexAlbedoColor, race.HexEmissionColor})
        EXPECT_EQ(color, WHITE);

    const MapSettings::HighlightColorSettings highlight;
    EXPECT_EQ(highlight.SelectedAlbedoColor, GREEN);
    EXPECT_EQ(highlight.SelectedEmissionColor, GREEN);

    const MapSettings::NodeUIConfig nodeUI;
    EXPECT_EQ(nodeUI.Type, RaceType::NONE);
    EXPECT_EQ(nodeUI.UpgradeProgressBarColorOutline, GREEN);
    // The gradient is sampled at both ends, so a default that fades away from white fails at one
    // of them.
    EXPECT_EQ(nodeUI.RaceColorUI.Evaluate(0.0f), WHITE);
    EXPECT_EQ(nodeUI.RaceColorUI.Evaluate(1.0f), WHITE);

    const UnitViewSettings::BigUnitView bigUnit;
    EXPECT_EQ(bigUnit.AlbedoRestoreColor, GRAY);
    EXPECT_EQ(bigUnit.EmissionRestoreColor, GRAY);
}

}  // namespace
