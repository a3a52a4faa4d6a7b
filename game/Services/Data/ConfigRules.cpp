// Each rule names the list it found wanting and the entry missing or repeated, so the fix is one
// edit away. Lookups are by the first matching entry, as the game's own readers make them.
#include "Services/Data/ConfigRules.h"

#include "Core/UnitEnumNames.h"
#include "Services/Data/ConfigEnumNames.h"
#include "Services/Data/ConfigError.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace Services::Data {
namespace {

using Core::RaceType;
using Core::VfxType;
using Core::WarriorLevel;

// The win effect has a template of its own; these are the pooled effects the game plays.
constexpr std::array POOLED_EFFECTS{
    VfxType::START_UPGRADE_BLUE,    VfxType::START_UPGRADE_RED, VfxType::COMPLETED_UPGRADE_BLUE,
    VfxType::COMPLETED_UPGRADE_RED, VfxType::DEFENCE,           VfxType::SWORD_STRIKE};

constexpr const char* RACES_PATH = "Races";
// Spells out the JSON field names that the Describe functions read on the way down to the
// thresholds. Renaming one of those fields means changing this text too, or messages will point at
// a path that does not exist.
constexpr const char* THRESHOLDS_PATH = "MapSettings.NodeSettings.StatsConfig.Thresholds";

// Builds the same message layout as ConfigReader::Fail. It never returns, and callers depend on
// that: CheckSeat and CheckLevelRaces use a row pointer right after the branch that refuses null.
[[noreturn]] void Fail(const std::string& source, const std::string& path, const std::string& rule) {
    throw ConfigError(source + ": " + (path.empty() ? std::string() : path + ": ") + rule);
}

// An empty path stands for the file's root, so "AIRace" stays as it is, while
// "Scenes[2].LevelSettings" gives "Scenes[2].LevelSettings.AIRace".
std::string Joined(const std::string& path, const std::string& field) {
    return path.empty() ? field : path + "." + field;
}

// Every key of `required` appears in `entries` (by `keyOf`), none of any kind twice.
template <typename Entry, typename Required, typename KeyOf>
void CheckKeys(const std::vector<Entry>& entries, const Required& required, KeyOf keyOf, const std::string& source,
               const std::string& path) {
    // Only the type of front() is used here; decltype does not evaluate it, so an empty list is
    // fine.
    std::set<decltype(keyOf(entries.front()))> seen;
    for (const Entry& entry : entries)
        if (!seen.insert(keyOf(entry)).second) Fail(source, path, fmt::format("lists {0} twice", NameOf(keyOf(entry))));
    // The check runs one way: entries whose key is not in `required` are accepted as long as they
    // do not repeat. The first missing key in the order of `required` is the one reported.
    for (auto key : required)
        if (!seen.contains(key)) Fail(source, path, fmt::format("has no entry for {0}", NameOf(key)));
}

// BASE up to the highest level a node reaches, each once; returns that highest level. With no
// level twice and none above the count of entries, the entries are exactly BASE to the highest.
WarriorLevel CheckThresholds(const GameSettings::NodeStatsConfig& stats, const std::string& source,
                             const std::string& path) {
    // Must come first. On an empty list size() - 1 would wrap around, and CheckStartUnitCount
    // would later dereference the end iterator.
    if (stats.Thresholds.empty()) Fail(source, path, "is empty; it needs an entry for BASE at least");
    // Levels count up from 0, so three entries give 2. Levels 0, 1, 3 are refused because 3 is
    // above 2, and 0, 1, 1 because of the repeat; only 0, 1, 2 in some order gets through.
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
    // Every level is searched, not just the highest, because capacities need not grow with the
    // level. The result can be dereferenced only because CheckThresholds has already refused an
    // empty list.
    const auto largest = std::max_element(thresholds.begin(), thresholds.end(), [](const auto& a, const auto& b) {
        return a.MaxUnitsAmount < b.MaxUnitsAmount;
    });
    // An equal count passes: with a largest capacity of 20, a start count of 20 is accepted and 21
    // is refused.
    if (map.StartUnitCount > largest->MaxUnitsAmount)
        Fail(source, "MapSettings.StartUnitCount",
             fmt::format("is {0}, more than any node holds (at most {1}, the largest MaxUnitsAmount of {2})",
                         map.StartUnitCount, largest->MaxUnitsAmount, THRESHOLDS_PATH));
}

// The races of the table, in its order.
std::vector<RaceType> TableRaces(const GameSettings::RaceTable& table) {
    // Used after CheckRaceTable, so the result has no repeats and no NONE, and can serve as the
    // list of keys that the other tables must cover.
    std::vector<RaceType> races;
    for (const auto& race : table.Races) races.push_back(race.Type);
    return races;
}

// Each race once, NONE never (it owns nothing), and two sides at least to play a level.
void CheckRaceTable(const GameSettings::RaceTable& table, const std::string& source) {
    // Nothing is required here, as the table itself defines which races exist; the empty array
    // leaves CheckKeys with only its test for repeats.
    CheckKeys(
        table.Races, std::array<RaceType, 0>{}, [](const auto& race) { return race.Type; }, source, RACES_PATH);
    for (size_t i = 0; i < table.Races.size(); ++i) {
        const auto& race = table.Races[i];
        const std::string path = fmt::format("{0}[{1}]", RACES_PATH, i);
        if (race.Type == RaceType::NONE) Fail(source, path, "NONE marks an unowned node and is no race of the table");
        if (race.Name.empty()) Fail(source, Joined(path, "Name"), "must not be empty");
    }
    const auto playable =
        std::count_if(table.Races.begin(), table.Races.end(), [](const auto& race) { return race.IsPlayable; });
    // Rows that are not playable do not count, so a table with one playable race and several
    // others is still refused.
    if (playable < 2)
        Fail(source, RACES_PATH, fmt::format("has {0} playable races; a level needs two at least", playable));
}

// `race` has a row in the table and a side may play it.
void CheckSeat(const GameSettings::RaceTable& table, const std::string& tableSource, RaceType race,
               const std::string& source, const std::string& path) {
    // The two refusals are kept apart so that the message tells a race missing from the table from
    // one that is present but not playable. Both name the table's source as well as the setting's,
    // since these may be different files.
    const auto* row = table.Find(race);
    if (!row)
        Fail(source, path,
             fmt::format("{0} has no row in the race table ({1}: {2})", NameOf(race), tableSource, RACES_PATH));
    if (!row->IsPlayable)
        Fail(source, path,
             fmt::format("{0} plays for nobody ({1}: {2}); a side needs a playable race", NameOf(race), tableSource,
                         RACES_PATH));
}

}  // namespace

// The first broken rule throws, so one load reports one problem. Order matters: the threshold
// check supplies the highest level and guards the start count check, and the race table is checked
// before its races become the required keys for the lists below.
void ConfigRules::CheckGameProcessConfig(const GameSettings::GameProcessConfig& config,
                                         const std::string& gameProcessSource,
                                         const std::string& characterStuffSource) {
    const auto& node = config.MapSettings.NodeSettings;
    const WarriorLevel highest = CheckThresholds(node.StatsConfig, gameProcessSource, THRESHOLDS_PATH);
    CheckStartUnitCount(config.MapSettings, gameProcessSource);
    CheckRaceTable(config.Races, gameProcessSource);
    const std::vector<RaceType> owningRaces = TableRaces(config.Races);
    CheckKeys(
        node.RaceSettings, owningRaces, [](const auto& entry) { return entry.Race; }, gameProcessSource,
        "MapSettings.NodeSettings.RaceSettings");
    CheckKeys(
        config.MapSettings.NodeUISettings, owningRaces, [](const auto& entry) { return entry.Type; }, gameProcessSource,
        "MapSettings.NodeUISettings");
    // The pools are matched against the fixed list above, not the race table. Further effect types
    // may be listed, but none twice.
    CheckKeys(
        config.VfxSettings.VfxCollection, POOLED_EFFECTS, [](const auto& entry) { return entry.Type; },
        gameProcessSource, "VfxSettings.VfxCollection");

    // From here on, refusals name characterStuffSource, because the unit templates may come from
    // another file than the rest of the tree.
    const auto& races = config.FactorySettings.CharacterStuff.RaceCollection;
    CheckKeys(
        races, owningRaces, [](const auto& entry) { return entry.Type; }, characterStuffSource, "RaceCollection");
    // Walks every race in the collection, including one the race table does not list, so such a
    // race needs a full set of templates too.
    for (size_t i = 0; i < races.size(); ++i) {
        const std::string path = fmt::format("RaceCollection[{0}].UnitArchetypeCollection", i);
        std::set<WarriorLevel> seen;
        for (const auto& archetype : races[i].UnitArchetypeCollection)
            if (!seen.insert(archetype.Level).second)
                Fail(characterStuffSource, path, fmt::format("lists {0} twice", NameOf(archetype.Level)));
        // Counts in int because the enum cannot be incremented. If three thresholds make the
        // highest level 2, templates for 0, 1 and 2 are needed; templates above that are allowed
        // and go unused by this check.
        for (int level = 0; level <= static_cast<int>(highest); ++level)
            if (!seen.contains(static_cast<WarriorLevel>(level)))
                Fail(characterStuffSource, path,
                     fmt::format("has no unit for {0}, which nodes reach by the unit thresholds",
                                 NameOf(static_cast<WarriorLevel>(level))));
    }
}

void ConfigRules::CheckLevelSettings(const GameSettings::LevelSettings& settings, const std::string& source,
                                     const std::string& path) {
    // The path uses the JSON field's name, AIRace, not the member's name, AIRaces, so that it can
    // be found in the file.
    const std::string aiPath = Joined(path, "AIRace");
    // Starts with the player's race already seated. The comparison in the loop runs before the
    // insert so that a clash with the player gets its own message instead of being called a
    // repeat.
    std::set<RaceType> seated{settings.PlayerRace};
    for (RaceType race : settings.AIRaces) {
        if (race == settings.PlayerRace)
            Fail(source, aiPath, fmt::format("must differ from PlayerRace (both are {0})", NameOf(race)));
        if (!seated.insert(race).second) Fail(source, aiPath, fmt::format("lists {0} twice", NameOf(race)));
    }
}

void ConfigRules::CheckLevelRaces(const GameSettings::RaceTable& table, const std::string& tableSource,
                                  const GameSettings::LevelSettings& settings, const std::string& source,
                                  const std::string& path, const std::vector<Core::RaceType>& startOwners,
                                  const std::string& layoutSource) {
    // Sides are checked before the layout's owners, so a wrong PlayerRace is reported against the
    // settings and not as a fault of some node.
    CheckSeat(table, tableSource, settings.PlayerRace, source, Joined(path, "PlayerRace"));
    for (RaceType race : settings.AIRaces) CheckSeat(table, tableSource, race, source, Joined(path, "AIRace"));
    for (size_t i = 0; i < startOwners.size(); ++i) {
        const RaceType owner = startOwners[i];
        // Has to be skipped before the lookup: CheckRaceTable keeps NONE out of the table, so an
        // unowned node would otherwise be refused for having no row.
        if (owner == RaceType::NONE) continue;
        const std::string nodePath = fmt::format("nodes[{0}].owner", i);
        const auto* row = table.Find(owner);
        if (!row)
            Fail(layoutSource, nodePath,
                 fmt::format("{0} has no row in the race table ({1}: {2})", NameOf(owner), tableSource, RACES_PATH));
        const bool seated = owner == settings.PlayerRace || std::find(settings.AIRaces.begin(), settings.AIRaces.end(),
                                                                      owner) != settings.AIRaces.end();
        // Only playable owners need a side. A race that is not playable may hold nodes from the
        // start with nobody seated for it, which is how neutral nodes pass.
        if (row->IsPlayable && !seated)
            Fail(layoutSource, nodePath,
                 fmt::format("{0} starts here but no side plays it ({1}: {2} names neither PlayerRace nor AIRace {0})",
                             NameOf(owner), source, path.empty() ? std::string("the settings") : path));
    }
}

void ConfigRules::CheckStartLevels(const GameSettings::GameProcessConfig& config, const std::string& gameProcessSource,
                                   const GameSettings::LevelSettings& settings, const std::string& settingsSource,
                                   const std::string& settingsPath) {
    const auto& thresholds = config.MapSettings.NodeSettings.StatsConfig.Thresholds;
    const auto& startLevels = settings.LevelNodeStatsSettings.RaceStartLevels;
    // Later entries for a race already met are skipped, even if their level has no threshold.
    // Given a race at level 1 and again at level 5, only level 1 is looked up.
    std::set<RaceType> racesRead;
    for (size_t i = 0; i < startLevels.size(); ++i) {
        const auto& [race, level] = startLevels[i];
        if (!racesRead.insert(race).second) continue;
        // The init capture gives the lambda its own copy of the level, which is a structured
        // binding and not an ordinary variable.
        const bool hasThreshold =
            std::any_of(thresholds.begin(), thresholds.end(),
                        [level = level](const auto& threshold) { return threshold.Level == level; });
        // The thresholds are named as the place that lacks an entry, while the index i leads to
        // the start level that asked for it; either file can be the one to edit.
        if (!hasThreshold)
            Fail(gameProcessSource, THRESHOLDS_PATH,
                 fmt::format("has no entry for {0}, at which {1}'s nodes start ({2}: {3}[{4}])", NameOf(level),
                             NameOf(race), settingsSource,
                             Joined(settingsPath, "LevelNodeStatsSettings.RaceStartLevels"), i));
    }
}

}  // namespace Services::Data
