/*
 * Declares one overload of Describe for each configuration record type, picked by the compiler
 * from the type of the second argument. Both parameters are non-const references, so an overload
 * can change the record handed to it, and a field it does not touch keeps the value it came with.
 * Two of the records are roots, GameProcessConfig for the whole game and LevelSettings for one
 * level; the others are parts of these.
 */
#pragma once
// The fields of every configuration record as they appear in JSON, under the record's own field
// names, with the range each number must respect. Templates (Prefab fields) are built by the
// scene code and are not part of the JSON form.
#include "Services/Data/Characters/CharacterStuff.h"
#include "Services/Data/ConfigReader.h"
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"

namespace Services::Data {

void Describe(ConfigReader& reader, GameSettings::GameProcessConfig& config);
void Describe(ConfigReader& reader, GameSettings::RaceTable::Race& race);
void Describe(ConfigReader& reader, GameSettings::VFXSettings& settings);
void Describe(ConfigReader& reader, GameSettings::VFXSettings::Item& item);
void Describe(ConfigReader& reader, GameSettings::FactorySettings& settings);
void Describe(ConfigReader& reader, Characters::CharacterStuff& stuff);
void Describe(ConfigReader& reader, Characters::CharacterStuff::RaceModel& model);
void Describe(ConfigReader& reader, Characters::CharacterStuff::UnitArchetype& archetype);
void Describe(ConfigReader& reader, GameSettings::UnitViewSettings& settings);
void Describe(ConfigReader& reader, GameSettings::UnitViewSettings::BigUnitView& view);
void Describe(ConfigReader& reader, GameSettings::UnitViewSettings::SmallUnitView& view);
void Describe(ConfigReader& reader, GameSettings::MapSettings& settings);
void Describe(ConfigReader& reader, GameSettings::MapSettings::NodeConfig& config);
void Describe(ConfigReader& reader, GameSettings::MapSettings::NodeUIConfig& config);
void Describe(ConfigReader& reader, GameSettings::MapSettings::HighlightColorSettings& settings);
void Describe(ConfigReader& reader, GameSettings::MapSettings::UnitTransferSettings& settings);
void Describe(ConfigReader& reader, GameSettings::MoveUnitSettings& settings);
void Describe(ConfigReader& reader, GameSettings::RaceSettings& settings);
void Describe(ConfigReader& reader, GameSettings::NodeStatsConfig& config);
void Describe(ConfigReader& reader, GameSettings::NodeStatsConfig::UnitThreshold& threshold);
void Describe(ConfigReader& reader, GameSettings::NodeKindSettings& kinds);
void Describe(ConfigReader& reader, GameSettings::PlayerControllerSettings& settings);
void Describe(ConfigReader& reader, GameSettings::BotSettings& settings);
void Describe(ConfigReader& reader, GameSettings::DifficultySettings& settings);
void Describe(ConfigReader& reader, GameSettings::DecisionSettings& settings);
void Describe(ConfigReader& reader, GameSettings::TacticalBotSettings& settings);
// A profile can arrive with values other than PlayerProfile's own defaults: Normal starts with a
// GestureInterval of 3 and Hard with 1. Resetting the record here would lose that tuning for every
// field the JSON leaves out.
void Describe(ConfigReader& reader, Profiles::PlayerProfile& profile);
// AIRaces starts with RED in it, not empty, so races read from a file must replace the list:
// appending to it would leave RED among the bots of every level.
void Describe(ConfigReader& reader, GameSettings::LevelSettings& settings);
void Describe(ConfigReader& reader, GameSettings::UnitPoolPeak& peak);
void Describe(ConfigReader& reader, GameSettings::LevelNodeStatsSettings& settings);
void Describe(ConfigReader& reader, GameSettings::LevelNodeStatsSettings::RacePowerMultiplier& power);
void Describe(ConfigReader& reader, GameSettings::LevelNodeStatsSettings::RaceStartLevel& startLevel);

}  // namespace Services::Data
