// Each rule names the list it found wanting and the entry missing or repeated, so the fix is one
// edit away. Lookups are by the first matching entry, as the game's own readers make them.
#include "Services/Data/ConfigRules.h"

#include "Gameplay/Units/UnitEnumNames.h"
#include "Services/Data/ConfigEnumNames.h"
#include "Services/Data/ConfigError.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace Services::Data {
namespace {

using Gameplay::FX::VfxType;
using Gameplay::Units::RaceType;
using Gameplay::Units::WarriorLevel;

// The races that own nodes and units; an unowned node (NONE) has no unit and keeps the hex's own
// colours, so it needs no entry.
constexpr std::array OWNING_RACES{RaceType::NEUTRAL, RaceType::RED, RaceType::BLUE};
constexpr std::array PLAYING_RACES{RaceType::RED, RaceType::BLUE};
// The win effect has a template of its own; these are the pooled effects the game plays.
constexpr std::array POOLED_EFFECTS{
    VfxType::START_UPGRADE_BLUE,    VfxType::START_UPGRADE_RED, VfxType::COMPLETED_UPGRADE_BLUE,
    VfxType::COMPLETED_UPGRADE_RED, VfxType::DEFENCE,           VfxType::SWORD_STRIKE};

constexpr const char* THRESHOLDS_PATH = "MapSettings.NodeSettings.StatsConfig.Thresholds";

[[noreturn]] void Fail(const std::string& source, const std::string& path, const std::string& rule) {
    throw ConfigError(source + ": " + (path.empty() ? std::string() : path + ": ") + rule);
}

std::string Joined(const std::string& path, const std::string& field) {
    return path.empty() ? field : path + "." + field;
}

// Every key of `required` appears in `entries` (by `keyOf`), none of any kind twice.
template <typename Entry, typename Key, size_t N, typename KeyOf>
void CheckKeys(const std::vector<Entry>& entries, const std::array<Key, N>& required, KeyOf keyOf,
               const std::string& source, const std::string& path) {
    std::set<Key> seen;
    for (const Entry& entry : entries)
        if (!seen.insert(keyOf(entry)).second) Fail(source, path, fmt::format("lists {0} twice", NameOf(keyOf(entry))));
    for (Key key : required)
        if (!seen.contains(key)) Fail(source, path, fmt::format("has no entry for {0}", NameOf(key)));
}

// BASE up to the highest level a node reaches, each once; returns that highest level. With no
// level twice and none above the count of entries, the entries are exactly BASE to the highest.
WarriorLevel CheckThresholds(const GameSettings::NodeStatsConfig& stats, const std::string& source,
                             const std::string& path) {
    if (stats.Thresholds.empty()) Fail(source, path, "is empty; it needs an entry for BASE at least");
    const auto highest = static_cast<WarriorLevel>(stats.Thresholds.size() - 1);
    std::set<WarriorLevel> seen;
    for (const auto& threshold : stats.Thresholds) {
        if (!seen.insert(threshold.Level).second)
            Fail(source, path, fmt::format("lists {0} twice", NameOf(threshold.Level)));
        if (threshold.Level > highest)
            Fail(source, path, fmt::format("lists {0} but not every level below it", NameOf(threshold.Level)));
    }
    return highest;
}

// A node never holds more than the largest capacity of any level, so more start units than that
// could never be given; a count far beyond it is a mistake in the file.
void CheckStartUnitCount(const GameSettings::MapSettings& map, const std::string& source) {
    const auto& thresholds = map.NodeSettings.StatsConfig.Thresholds;
    const auto largest = std::max_element(thresholds.begin(), thresholds.end(), [](const auto& a, const auto& b) {
        return a.MaxUnitsAmount < b.MaxUnitsAmount;
    });
    if (map.StartUnitCount > largest->MaxUnitsAmount)
        Fail(source, "MapSettings.StartUnitCount",
             fmt::format("is {0}, more than any node holds (at most {1}, the largest MaxUnitsAmount of {2})",
                         map.StartUnitCount, largest->MaxUnitsAmount, THRESHOLDS_PATH));
}

}  // namespace

void ConfigRules::CheckGameProcessConfig(const GameSettings::GameProcessConfig& config,
                                         const std::string& gameProcessSource,
                                         const std::string& characterStuffSource) {
    const auto& node = config.MapSettings.NodeSettings;
    const WarriorLevel highest = CheckThresholds(node.StatsConfig, gameProcessSource, THRESHOLDS_PATH);
    CheckStartUnitCount(config.MapSettings, gameProcessSource);
    CheckKeys(
        node.RaceSettings, OWNING_RACES, [](const auto& entry) { return entry.Race; }, gameProcessSource,
        "MapSettings.NodeSettings.RaceSettings");
    CheckKeys(
        config.MapSettings.NodeUISettings, OWNING_RACES, [](const auto& entry) { return entry.Type; },
        gameProcessSource, "MapSettings.NodeUISettings");
    CheckKeys(
        config.VfxSettings.VfxCollection, POOLED_EFFECTS, [](const auto& entry) { return entry.Type; },
        gameProcessSource, "VfxSettings.VfxCollection");

    const auto& races = config.FactorySettings.CharacterStuff.RaceCollection;
    CheckKeys(
        races, OWNING_RACES, [](const auto& entry) { return entry.Type; }, characterStuffSource, "RaceCollection");
    for (size_t i = 0; i < races.size(); ++i) {
        const std::string path = fmt::format("RaceCollection[{0}].UnitArchetypeCollection", i);
        std::set<WarriorLevel> seen;
        for (const auto& archetype : races[i].UnitArchetypeCollection)
            if (!seen.insert(archetype.Level).second)
                Fail(characterStuffSource, path, fmt::format("lists {0} twice", NameOf(archetype.Level)));
        for (int level = 0; level <= static_cast<int>(highest); ++level)
            if (!seen.contains(static_cast<WarriorLevel>(level)))
                Fail(characterStuffSource, path,
                     fmt::format("has no unit for {0}, which nodes reach by the unit thresholds",
                                 NameOf(static_cast<WarriorLevel>(level))));
    }
}

void ConfigRules::CheckLevelSettings(const GameSettings::LevelSettings& settings, const std::string& source,
                                     const std::string& path) {
    const auto isPlaying = [](RaceType race) {
        return std::find(PLAYING_RACES.begin(), PLAYING_RACES.end(), race) != PLAYING_RACES.end();
    };
    if (!isPlaying(settings.PlayerRace))
        Fail(source, Joined(path, "PlayerRace"),
             fmt::format("must be RED or BLUE, not {0}", NameOf(settings.PlayerRace)));
    if (!isPlaying(settings.AIRace))
        Fail(source, Joined(path, "AIRace"), fmt::format("must be RED or BLUE, not {0}", NameOf(settings.AIRace)));
    if (settings.PlayerRace == settings.AIRace)
        Fail(source, Joined(path, "AIRace"),
             fmt::format("must differ from PlayerRace (both are {0})", NameOf(settings.PlayerRace)));
}

void ConfigRules::CheckStartLevels(const GameSettings::GameProcessConfig& config,
                                   const std::string& gameProcessSource, const GameSettings::LevelSettings& settings,
                                   const std::string& settingsSource, const std::string& settingsPath) {
    const auto& thresholds = config.MapSettings.NodeSettings.StatsConfig.Thresholds;
    const auto& startLevels = settings.LevelNodeStatsSettings.RaceStartLevels;
    std::set<RaceType> racesRead;
    for (size_t i = 0; i < startLevels.size(); ++i) {
        const auto& [race, level] = startLevels[i];
        if (!racesRead.insert(race).second) continue;
        const bool hasThreshold =
            std::any_of(thresholds.begin(), thresholds.end(),
                        [level = level](const auto& threshold) { return threshold.Level == level; });
        if (!hasThreshold)
            Fail(gameProcessSource, THRESHOLDS_PATH,
                 fmt::format("has no entry for {0}, at which {1}'s nodes start ({2}: {3}[{4}])", NameOf(level),
                             NameOf(race), settingsSource,
                             Joined(settingsPath, "LevelNodeStatsSettings.RaceStartLevels"), i));
    }
}

}  // namespace Services::Data
