// Field lists of the configuration records. The ranges refuse the values the game's arithmetic
// cannot work with: a race power or a capacity of zero would divide by zero or stall a node, a
// wave of no units would never empty a transfer, and a moved share outside 0..1 would send units a
// node does not have. Times and counts are never negative.
#include "Services/Data/ConfigSchema.h"

#include "Core/UnitEnumNames.h"
#include "Services/Data/ConfigEnumNames.h"

namespace Services::Data {

using namespace GameSettings;
using Characters::CharacterStuff;

// Describe is one overloaded name. Object and Array deduce the record type from the record alone,
// and that type then picks the overload, so a new nested record needs only its own Describe.
// Records are read in the order listed, which decides the error reported first.
void Describe(ConfigReader& reader, GameProcessConfig& config) {
    // The list sits directly under the root in JSON, although the struct wraps it in a table; this
    // gives paths such as "Races[1].Name".
    reader.Array("Races", config.Races.Races, Describe);
    reader.Object("VfxSettings", config.VfxSettings, Describe);
    reader.Object("FactorySettings", config.FactorySettings, Describe);
    reader.Object("MapSettings", config.MapSettings, Describe);
    reader.Object("PlayerSettings", config.PlayerSettings, Describe);
    reader.Object("BotSettings", config.BotSettings, Describe);
    reader.Object("DifficultySettings", config.DifficultySettings, Describe);
    reader.Object("DecisionSettings", config.DecisionSettings, Describe);
    reader.Field("IsShowDebugUI", config.IsShowDebugUI);
}

// The JSON name "Race" fills the member Type. An empty Name or a repeated race is not noticed here
// but in ConfigRules, which sees the whole table.
void Describe(ConfigReader& reader, RaceTable::Race& race) {
    reader.Field("Race", race.Type);
    reader.Field("Name", race.Name);
    reader.Field("CounterColor", race.CounterColor);
    reader.Field("EffectColor", race.EffectColor);
    reader.Field("IsPlayable", race.IsPlayable);
}

// As with each Array call, a list in a later file replaces the earlier one whole, so a file that
// changes one pool has to repeat the others.
void Describe(ConfigReader& reader, VFXSettings& settings) {
    reader.Array("VfxCollection", settings.VfxCollection, Describe);
}

void Describe(ConfigReader& reader, VFXSettings::Item& item) {
    reader.Field("Type", item.Type);
    // Zero is accepted for an effect's pool, unlike the unit pools below, which must be positive.
    reader.Field("PoolSize", item.PoolSize, NumberRange::NotNegative);
}

void Describe(ConfigReader& reader, FactorySettings& settings) {
    reader.Object("CharacterStuff", settings.CharacterStuff, Describe);
    reader.Object("UnitViewConfig", settings.UnitViewConfig, Describe);
}

// ConfigRules then requires an entry here for each race of the table.
void Describe(ConfigReader& reader, CharacterStuff& stuff) {
    reader.Array("RaceCollection", stuff.RaceCollection, Describe);
}

void Describe(ConfigReader& reader, CharacterStuff::RaceModel& model) {
    reader.Field("Type", model.Type);
    reader.Array("UnitArchetypeCollection", model.UnitArchetypeCollection, Describe);
}

// A template left without a Level keeps the record's default level, so two such entries in one
// race collide and ConfigRules refuses them as a repeat.
void Describe(ConfigReader& reader, CharacterStuff::UnitArchetype& archetype) {
    reader.Field("Level", archetype.Level);
    reader.Field("PoolSize", archetype.PoolSize, NumberRange::Positive);
}

void Describe(ConfigReader& reader, UnitViewSettings& settings) {
    reader.Object("BigUnit", settings.BigUnit, Describe);
    reader.Object("SmallUnit", settings.SmallUnit, Describe);
}

// The rotation angle and the scale step are read without a range, so negative values are accepted;
// durations and the smallest scale are not allowed below zero.
void Describe(ConfigReader& reader, UnitViewSettings::BigUnitView& view) {
    reader.Field("CreateRotationAngle", view.CreateRotationAngle);
    reader.Field("RotationDuration", view.RotationDuration, NumberRange::NotNegative);
    reader.Field("MinScale", view.MinScale, NumberRange::NotNegative);
    reader.Field("ScaleStep", view.ScaleStep);
    reader.Field("CreateScaleFXDuration", view.CreateScaleFXDuration, NumberRange::NotNegative);
    reader.Field("CreateScaleFXEaseCurve", view.CreateScaleFXEaseCurve);
    reader.Field("AlbedoRestoreColor", view.AlbedoRestoreColor);
    reader.Field("EmissionRestoreColor", view.EmissionRestoreColor);
}

void Describe(ConfigReader& reader, UnitViewSettings::SmallUnitView& view) {
    reader.Field("Scale", view.Scale, NumberRange::NotNegative);
}

void Describe(ConfigReader& reader, MapSettings& settings) {
    // Only the lower bound can be checked here. The upper one depends on the thresholds, which are
    // read later, and is left to ConfigRules.
    reader.Field("StartUnitCount", settings.StartUnitCount, NumberRange::NotNegative);
    reader.Object("NodeSettings", settings.NodeSettings, Describe);
    reader.Object("HighlightColor", settings.HighlightColor, Describe);
    reader.Object("TransferSettings", settings.TransferSettings, Describe);
    reader.Array("NodeUISettings", settings.NodeUISettings, Describe);
}

// StatsConfig and RaceSettings are only checked field by field at this point; whether they cover
// all levels and races is settled once the tree is complete.
void Describe(ConfigReader& reader, MapSettings::NodeConfig& config) {
    reader.Object("StatsConfig", config.StatsConfig, Describe);
    reader.Array("RaceSettings", config.RaceSettings, Describe);
    reader.Field("SpawnUnitDelay", config.SpawnUnitDelay, NumberRange::NotNegative);
    reader.Field("BasicUnitDevelopmentTime", config.BasicUnitDevelopmentTime, NumberRange::NotNegative);
    reader.Field("NumberUnitsMovedMultiplier", config.NumberUnitsMovedMultiplier, NumberRange::Fraction);
    reader.Field("RestoreAfterAttackTime", config.RestoreAfterAttackTime, NumberRange::NotNegative);
}

// Type is the race these colours belong to. ConfigRules looks for one entry per race of the table,
// and a file that leaves Type out gets the default race, not an error.
void Describe(ConfigReader& reader, MapSettings::NodeUIConfig& config) {
    reader.Field("Type", config.Type);
    reader.Field("RaceColorUI", config.RaceColorUI);
    reader.Field("UpgradeProgressBarColorOutline", config.UpgradeProgressBarColorOutline);
}

void Describe(ConfigReader& reader, MapSettings::HighlightColorSettings& settings) {
    reader.Field("SelectedAlbedoColor", settings.SelectedAlbedoColor);
    reader.Field("SelectedEmissionColor", settings.SelectedEmissionColor);
    reader.Field("Duration", settings.Duration, NumberRange::NotNegative);
}

void Describe(ConfigReader& reader, MapSettings::UnitTransferSettings& settings) {
    // A whole number or a fraction is accepted according to the member's C++ type, because that
    // type selects the Field overload; changing the member's type changes what files may contain.
    reader.Field("MinAmountInNode", settings.MinAmountInNode, NumberRange::NotNegative);
    reader.Object("MoveSettings", settings.MoveSettings, Describe);
}

void Describe(ConfigReader& reader, MoveUnitSettings& settings) {
    reader.Field("PushDelay", settings.PushDelay, NumberRange::NotNegative);
    reader.Field("JumpPower", settings.JumpPower);
    reader.Field("JumpDuration", settings.JumpDuration, NumberRange::NotNegative);
    // The key is spelled "ColumAmount" in files as well. Correcting it here alone would turn the
    // old key into an unknown field: a warning, and the value silently staying at its default.
    reader.Field("ColumAmount", settings.ColumAmount, NumberRange::AtLeastOne);
    reader.Field("LineUnitOffset", settings.LineUnitOffset);
}

// The key for the race is "Race" here but "Type" in NodeUISettings. Using the wrong one only logs
// a warning and leaves the default race in place.
void Describe(ConfigReader& reader, RaceSettings& settings) {
    reader.Field("Race", settings.Race);
    reader.Field("UnitAlbedoColor", settings.UnitAlbedoColor);
    reader.Field("UnitEmissionColor", settings.UnitEmissionColor);
    reader.Field("HexAlbedoColor", settings.HexAlbedoColor);
    reader.Field("HexEmissionColor", settings.HexEmissionColor);
}

void Describe(ConfigReader& reader, NodeStatsConfig& config) {
    // An entry starts from the defaults of UnitThreshold, not from the entry an earlier file had
    // at the same index, so a partial entry does not inherit older numbers.
    reader.Array("Thresholds", config.Thresholds, Describe);
    reader.Field("StartCountForNewUnit", config.StartCountForNewUnit, NumberRange::NotNegative);
    reader.Object("Kinds", config.Kinds, Describe);
}

// The three factors have different limits: the strike interval starts at one, the delay factor may
// exceed 1 but not be zero, and the damage factor stays within 0..1.
void Describe(ConfigReader& reader, NodeKindSettings& kinds) {
    reader.Field("TowerStrikeEvery", kinds.TowerStrikeEvery, NumberRange::AtLeastOne);
    reader.Field("ForgeSpawnDelayFactor", kinds.ForgeSpawnDelayFactor, NumberRange::Positive);
    reader.Field("ShieldDamageFactor", kinds.ShieldDamageFactor, NumberRange::Fraction);
}

// Limits apply to each entry by itself. Gaps and repeats among the levels are found by
// CheckThresholds, and nothing here demands that the numbers grow with the level.
void Describe(ConfigReader& reader, NodeStatsConfig::UnitThreshold& threshold) {
    reader.Field("Level", threshold.Level);
    reader.Field("UpgradeThreshold", threshold.UpgradeThreshold, NumberRange::Positive);
    reader.Field("MaxUnitsAmount", threshold.MaxUnitsAmount, NumberRange::Positive);
}

void Describe(ConfigReader& reader, PlayerControllerSettings& settings) {
    reader.Field("RayDistance", settings.RayDistance, NumberRange::NotNegative);
    reader.Field("DoubleClickDelay", settings.DoubleClickDelay, NumberRange::NotNegative);
}

// The threshold may be zero. The flag has to be a JSON true or false; 0 or 1 is refused.
void Describe(ConfigReader& reader, BotSettings& settings) {
    reader.Field("UnitNumberActivateActionThreshold", settings.UnitNumberActivateActionThreshold,
                 NumberRange::NotNegative);
    reader.Field("IsCanThrowToMyNodes", settings.IsCanThrowToMyNodes);
}

// Each difficulty is merged by itself: a file that gives only "Hard" leaves "Normal" as it was.
void Describe(ConfigReader& reader, DifficultySettings& settings) {
    reader.Object("Normal", settings.Normal, Describe);
    reader.Object("Hard", settings.Hard, Describe);
}

// A share of the map; at 0 the opponent never concedes.
void Describe(ConfigReader& reader, DecisionSettings& settings) {
    // Zero is refused, so it cannot be used to mean no limit; ConcedeAfter does accept zero.
    reader.Field("TimeLimit", settings.TimeLimit, NumberRange::Positive);
    reader.Field("ConcedeShare", settings.ConcedeShare, NumberRange::Fraction);
    reader.Field("ConcedeAfter", settings.ConcedeAfter, NumberRange::NotNegative);
}

// Play is a nested object, so its fields appear in messages under a path that ends in "Play", such
// as "Play.GestureInterval".
void Describe(ConfigReader& reader, TacticalBotSettings& settings) {
    reader.Object("Play", settings.Play, Describe);
    reader.Field("StartDelay", settings.StartDelay, NumberRange::NotNegative);
    reader.Field("PressureAfter", settings.PressureAfter, NumberRange::NotNegative);
}

// An interval of zero would let a player or a bot decide on every frame, faster than any hand;
// shares are chances, and a drag gathers at least its first node.
void Describe(ConfigReader& reader, Profiles::PlayerProfile& profile) {
    reader.Field("GestureInterval", profile.GestureInterval, NumberRange::Positive);
    reader.Field("HesitationMax", profile.HesitationMax, NumberRange::NotNegative);
    reader.Field("RandomTargetShare", profile.RandomTargetShare, NumberRange::Fraction);
    reader.Field("IgnoredThreatShare", profile.IgnoredThreatShare, NumberRange::Fraction);
    reader.Field("MaxSourcesPerDrag", profile.MaxSourcesPerDrag, NumberRange::AtLeastOne);
    reader.Field("MovesInnerUnits", profile.MovesInnerUnits);
}

void Describe(ConfigReader& reader, LevelSettings& settings) {
    reader.Object("LevelNodeStatsSettings", settings.LevelNodeStatsSettings, Describe);
    reader.Field("PlayerRace", settings.PlayerRace);
    // Takes one race name or a list of them: a single name becomes a list of one, and an empty
    // list is refused. Repeats and a clash with PlayerRace are left to CheckLevelSettings.
    reader.Field("AIRace", settings.AIRaces);
    reader.Field("ParTime", settings.ParTime, NumberRange::Positive);
    reader.Array("UnitPoolPeaks", settings.UnitPoolPeaks, Describe);
}

// Race and level are checked only as names; no rule in ConfigRules compares these entries with the
// race table or the thresholds.
void Describe(ConfigReader& reader, UnitPoolPeak& peak) {
    reader.Field("Race", peak.Race);
    reader.Field("Level", peak.Level);
    reader.Field("Units", peak.Units, NumberRange::NotNegative);
}

// The order of RaceStartLevels carries meaning, since the first entry for a race is the one that
// counts. Repeats are not refused for either list.
void Describe(ConfigReader& reader, LevelNodeStatsSettings& settings) {
    reader.Array("RacePowers", settings.RacePowers, Describe);
    reader.Array("RaceStartLevels", settings.RaceStartLevels, Describe);
}

void Describe(ConfigReader& reader, LevelNodeStatsSettings::RacePowerMultiplier& power) {
    reader.Field("Type", power.Type);
    reader.Field("Power", power.Power, NumberRange::Positive);
}

// Any known level name is accepted here. CheckStartLevels later makes sure that the configuration
// has a threshold for it, which needs both records.
void Describe(ConfigReader& reader, LevelNodeStatsSettings::RaceStartLevel& startLevel) {
    reader.Field("Type", startLevel.Type);
    reader.Field("StartLevel", startLevel.StartLevel);
}

}  // namespace Services::Data
