// The strict reader of scenario files. Each reading step names the path of what it reads, so a
// refusal reads "FILE: actions[2].send[1]: node 7 is out of range (the map has 5 nodes)".
#include "Simulation/Scenario/ScenarioLoader.h"

#include "Core/UnitEnumNames.h"
#include "Scenes/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/ConfigRules.h"
#include "Services/Data/GameSettings/Difficulty.h"
#include "Services/Data/StrictJsonReader.h"
#include "Simulation/Scenario/ActionPlayer.h"
#include "Simulation/Scenario/ScenarioError.h"
#include "Util/NameSuggestion.h"
#include "engine/core/World.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace Simulation {
namespace {

using Services::Data::ConfigError;
using Services::Data::ConfigLoader;

// Turns a scenario's JSON into a Scenario, or throws ScenarioError at the first field it refuses.
// Load parses the file and passes it to FromJson, which settles the assets directory and runs a
// ScenarioReader. Read first decides between a scene run and a bare map, then takes the clock
// fields and last the actions, which are checked against both. ConfigErrors caught around the
// layout, the merges and the rule checks are rethrown as ScenarioError. The tables here list the
// accepted names, so a new field must be added to them before it can be read.
constexpr std::array TOP_LEVEL_FIELDS{
    "map",        "level",    "scene",  "boot", "bot", "player",   "stop_when_decided",
    "difficulty", "settings", "config", "seed", "dt",  "duration", "actions"};
// Refused in a scene run. A field added here must stand in TOP_LEVEL_FIELDS too.
constexpr std::array MAP_RUN_FIELDS{"map", "level", "settings", "config"};
// Refused in a map run. "boot" is left out on purpose of this check: "boot": false selects a map
// run and has to pass.
constexpr std::array SCENE_RUN_FIELDS{"bot", "player", "stop_when_decided", "difficulty"};
constexpr std::array ACTION_FIELDS{"t", "send", "upgrade", "share", "drag", "cancelled", "held", "tap", "press"};
// ReadAction counts these in an entry. A new kind of request needs its name here and in
// ACTION_FIELDS, a branch in ReadAction and a type in the Request variant.
constexpr std::array REQUEST_FIELDS{"send", "upgrade", "share", "drag", "tap", "press"};

// The largest node index a scene run accepts before its map is known; the run checks the rest.
constexpr int UNKNOWN_MAP_SIZE = std::numeric_limits<int>::max();

// Reads one document through const methods, each given the path of its field for error messages.
// The private base supplies Source, Fail and RefuseUnknownFields. Code after a Fail relies on it
// not returning: optionals and pointers are dereferenced there without another test.
class ScenarioReader : Services::Data::StrictJsonReader<ScenarioError> {
public:
    ScenarioReader(std::string source, std::shared_ptr<const Scenes::GameContent> content, std::filesystem::path assets)
        : StrictJsonReader(std::move(source)), _content(std::move(content)), _assets(std::move(assets)) {}

    Scenario Read(const nlohmann::json& document) const {
        if (!document.is_object()) Fail("", "must be a JSON object");
        RefuseUnknownFields(document, "", TOP_LEVEL_FIELDS);
        Scenario scenario;
        scenario.Source = Source();
        // An empty optional means a map run. Each branch refuses the fields of the other kind
        // before reading its own, so a misplaced field is reported rather than ignored.
        if (auto scenes = ReadScene(document)) {
            RefuseFieldsOf(document, MAP_RUN_FIELDS, "a scene run plays the game's own levels and settings");
            ReadSceneOptions(document, *scenes);
            scenario.PlayedOn = std::move(*scenes);
        } else {
            RefuseFieldsOf(document, SCENE_RUN_FIELDS, "needs a scene run (\"scene\" or \"boot\")");
            MapScenario map;
            map.Layout = ReadLayout(document);
            ReadRecords(document, map);
            scenario.PlayedOn = std::move(map);
        }
        // A field that is absent leaves the default from Scenario in place.
        if (const auto* seed = Find(document, "seed")) scenario.Seed = ReadSeed(*seed);
        if (const auto* dt = Find(document, "dt"))
            scenario.Dt = ReadBetween(*dt, "dt", Scenario::MIN_DT, Scenario::MAX_DT);
        if (const auto* duration = Find(document, "duration"))
            scenario.Duration = ReadBetween(*duration, "duration", 0.0, Scenario::MAX_DURATION);
        // Actions come last because they are checked against PlayedOn and Duration. With no
        // "duration" the limit is the default 60 s, so an action at 70 is refused.
        if (const auto* actions = Find(document, "actions")) scenario.Actions = ReadActions(*actions, scenario);
        return scenario;
    }

private:
    // "scene": NAME or "boot": true make a scene run, with the game's content from its assets.
    std::optional<SceneScenario> ReadScene(const nlohmann::json& document) const {
        const auto* scene = Find(document, "scene");
        const auto* boot = Find(document, "boot");
        // Presence counts here, not the value: "scene" together with "boot": false is refused as
        // well.
        if (scene && boot) Fail("", "names both \"scene\" and \"boot\"; give one");
        // "boot": false is the same as leaving it out, so the document must then give "map" or
        // "level".
        if (boot && !ReadFlag(*boot, "boot")) return std::nullopt;
        if (!scene && !boot) return std::nullopt;
        if (scene && !scene->is_string()) Fail("scene", "must be the name of a scene of the game");
        SceneScenario scenario;
        // Content handed in by the caller is shared; only without it are the assets loaded here.
        scenario.Content = _content ? _content : Scenes::GameContent::Load(_assets);
        scenario.SceneName = scene ? scene->get<std::string>() : Scenes::GameScenes::BOOT;
        if (!Scenes::GameScenes::IsGameScene(*scenario.Content, scenario.SceneName)) {
            const std::vector<std::string> names = Scenes::GameScenes::SceneNames(*scenario.Content);
            // A close match gives a short hint; when there is none, the message lists every scene
            // instead.
            const std::string hint = Util::NameSuggestion::Hint(scenario.SceneName, names);
            Fail("scene", "no scene '" + scenario.SceneName + "'" +
                              (hint.empty() ? fmt::format("; the scenes are {0}", fmt::join(names, ", ")) : hint));
        }
        return scenario;
    }

    void ReadSceneOptions(const nlohmann::json& document, SceneScenario& scenario) const {
        // Options left out keep the defaults of SceneScenario: the bot plays, the player is idle
        // and the run goes on after a decision.
        if (const auto* bot = Find(document, "bot")) scenario.Bot = ReadFlag(*bot, "bot");
        if (const auto* stop = Find(document, "stop_when_decided"))
            scenario.StopWhenDecided = ReadFlag(*stop, "stop_when_decided");
        if (const auto* player = Find(document, "player")) {
            // A value that is not a string becomes an empty optional, so it gets the same message
            // as an unknown name.
            const auto parsed = player->is_string() ? ParsePlayer(player->get<std::string>()) : std::nullopt;
            if (!parsed) Fail("player", "must be \"idle\" or \"auto\"");
            scenario.Player = *parsed;
        }
        if (const auto* difficulty = Find(document, "difficulty")) {
            const auto parsed =
                difficulty->is_string()
                    ? Core::ParseEnumName<Services::Data::GameSettings::Difficulty>(difficulty->get<std::string>())
                    : std::nullopt;
            // Leaving the field out is different from any of the three names: Difficulty then
            // stays empty and the stored one applies.
            if (!parsed) Fail("difficulty", "must be \"easy\", \"normal\" or \"hard\"");
            scenario.Difficulty = *parsed;
        }
    }

    bool ReadFlag(const nlohmann::json& field, const std::string& path) const {
        if (!field.is_boolean()) Fail(path, "must be true or false");
        return field.get<bool>();
    }

    template <size_t N>
    void RefuseFieldsOf(const nlohmann::json& document, const std::array<const char*, N>& fields,
                        const std::string& why) const {
        // The name alone is enough to refuse, whatever its value: "bot": false in a map run fails
        // too.
        for (const char* name : fields)
            if (document.contains(name)) Fail(name, why);
    }

    Scenes::LevelLayout ReadLayout(const nlohmann::json& document) const {
        const auto* map = Find(document, "map");
        const auto* level = Find(document, "level");
        if (map && level) Fail("", "names both \"map\" and \"level\"; give one");
        if (!map && !level)
            Fail("", "needs \"map\" (a list of nodes), \"level\" (the name of a layout), \"scene\" or \"boot\"");
        try {
            // The scenario gives a bare list of nodes, while FromJson takes a layout document, so
            // the list is wrapped under "nodes".
            if (map) return Scenes::LevelLayout::FromJson(nlohmann::json{{"nodes", *map}}, Source() + ": map");
            if (!level->is_string()) Fail("level", "must be the name of a layout in assets/levels");
            return Scenes::LevelLayout::Load(level->get<std::string>(), LevelsDirectoryOf(level->get<std::string>()));
        } catch (const ConfigError& error) {
            // FromJson was already given the source as its label, so its message is used as it is;
            // Load was not, so the source and field are put in front.
            throw ScenarioError(map ? error.what() : Source() + ": level: " + error.what());
        }
    }

    // "settings" over the record's defaults, "config" over the game's assets, warnings refused.
    void ReadRecords(const nlohmann::json& document, MapScenario& scenario) const {
        scenario.Config = ConfigLoader::LoadGameProcessConfig(Scenes::GameContent::ConfigDirectory(_assets));
        if (const auto* settings = Find(document, "settings"))
            MergeStrictly(
                [&] { ConfigLoader::MergeLevelSettings(*settings, scenario.Settings, Source() + ": settings"); });
        if (const auto* config = Find(document, "config"))
            MergeStrictly(
                [&] { ConfigLoader::MergeGameProcessConfig(*config, scenario.Config, Source() + ": config"); });
        // The rules run after both merges because the race and start level checks compare the
        // settings with the configuration, and either record may have been changed by the
        // scenario.
        try {
            Services::Data::ConfigRules::CheckLevelSettings(scenario.Settings, Source() + ": settings", "");
            Services::Data::ConfigRules::CheckGameProcessConfig(scenario.Config, Source() + ": config",
                                                                Source() + ": config");
            // One entry per node in layout order, repeats included, so the race check also sees
            // the owners the map starts with.
            std::vector<Core::RaceType> startOwners;
            for (const auto& node : scenario.Layout.Nodes) startOwners.push_back(node.Owner);
            Services::Data::ConfigRules::CheckLevelRaces(scenario.Config.Races, Source() + ": config",
                                                         scenario.Settings, Source() + ": settings", "", startOwners,
                                                         Source() + ": map");
            Services::Data::ConfigRules::CheckStartLevels(scenario.Config, Source() + ": config", scenario.Settings,
                                                          Source() + ": settings", "");
        } catch (const ConfigError& error) {
            throw ScenarioError(error.what());
        }
    }

    // The configuration reader only warns about a field it does not know; here that is an error.
    // The merge runs in a scratch World whose log is captured, so the warning can be caught.
    template <typename Merge>
    static void MergeStrictly(Merge merge) {
        // Declared before the merge and alive until its captured lines have been read below.
        Engine::World scratch;
        scratch.GetLogger().SetEcho(false);
        scratch.GetLogger().StartCapture();
        try {
            merge();
        } catch (const ConfigError& error) {
            throw ScenarioError(error.what());
        }
        // The first line of any level but Info becomes the error. The merge has already written to
        // its target by then, which does no harm because the throw abandons the whole scenario.
        for (const Engine::LogLine& line : scratch.GetLogger().Captured())
            if (line.level != Engine::LogLevel::Info) throw ScenarioError(line.text);
    }

    uint32_t ReadSeed(const nlohmann::json& field) const {
        // The library keeps signed and unsigned integers apart, and a document built in memory may
        // hold either. A negative value must fail here, before the unsigned read below could turn
        // -1 into a huge number. A float such as 1.0 is refused.
        const bool fits = field.is_number_unsigned() || (field.is_number_integer() && field.get<int64_t>() >= 0);
        // Compared in 64 bits before narrowing, so 4294967296 is refused instead of wrapping to 0.
        if (!fits || field.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
            Fail("seed", "must be a whole number from 0 to 4294967295");
        return field.get<uint32_t>();
    }

    double ReadBetween(const nlohmann::json& field, const std::string& path, double minimum, double maximum) const {
        const double value = ReadNumber(field, path);
        // Both ends are allowed: a "dt" of exactly 1 passes, and so does a "duration" of 0, which
        // leaves room only for actions at time 0.
        if (value < minimum || value > maximum) Fail(path, fmt::format("must be from {0} to {1}", minimum, maximum));
        return value;
    }

    double ReadTime(const nlohmann::json& field, const std::string& path) const {
        const double value = ReadNumber(field, path);
        // There is no upper limit here; ReadActions compares the time with the duration.
        if (value < 0.0) Fail(path, "must not be negative");
        return value;
    }

    double ReadNumber(const nlohmann::json& field, const std::string& path) const {
        // NaN has to be stopped here: it is neither below a minimum nor above a maximum, so the
        // range tests of the callers would let it through. Whole numbers are accepted and read as
        // doubles.
        if (!field.is_number() || !std::isfinite(field.get<double>())) Fail(path, "must be a number");
        return field.get<double>();
    }

    std::vector<ScenarioAction> ReadActions(const nlohmann::json& field, const Scenario& scenario) const {
        if (!field.is_array()) Fail("actions", "must be an array");
        const auto* map = std::get_if<MapScenario>(&scenario.PlayedOn);
        // A scene run may play several levels, so no node count is known yet and the sentinel
        // stands in for it.
        const int nodeCount = map ? static_cast<int>(map->Layout.Nodes.size()) : UNKNOWN_MAP_SIZE;
        std::vector<ScenarioAction> actions;
        actions.reserve(field.size());
        for (size_t i = 0; i < field.size(); ++i) {
            ScenarioAction action = ReadAction(field[i], fmt::format("actions[{0}]", i), nodeCount);
            // Tested after ReadAction, so a malformed touch is reported for its own fault first.
            if (action.IsTouch() && map) Fail(action.Path, "touches need a scene run (\"scene\" or \"boot\")");
            // An action exactly at the duration is accepted; with a duration of 10, only times
            // above 10 are refused.
            if (action.T > scenario.Duration)
                Fail(action.Path + ".t",
                     fmt::format("{0} s is after the scenario's duration ({1} s), so it would never run", action.T,
                                 scenario.Duration));
            actions.push_back(std::move(action));
        }
        // Path was set from the file position before sorting, so later errors still point into the
        // file. Times 5, 2, 5 become actions[1], actions[0], actions[2]; a plain sort could swap
        // the two at 5.
        std::stable_sort(actions.begin(), actions.end(),
                         [](const ScenarioAction& a, const ScenarioAction& b) { return a.T < b.T; });
        return actions;
    }

    ScenarioAction ReadAction(const nlohmann::json& entry, const std::string& path, int nodeCount) const {
        if (!entry.is_object()) Fail(path, "must be an object");
        RefuseUnknownFields(entry, path, ACTION_FIELDS);
        const auto* t = Find(entry, "t");
        if (!t) Fail(path + ".t", "is missing");
        ScenarioAction action;
        action.Path = path;
        action.T = ReadTime(*t, path + ".t");
        // With exactly one request present, exactly one branch below fills Request. With none, the
        // variant would keep its default, a send from node 0 to node 0.
        const auto requests = std::count_if(REQUEST_FIELDS.begin(), REQUEST_FIELDS.end(),
                                            [&](const char* name) { return entry.contains(name); });
        if (requests != 1)
            Fail(path, "needs exactly one of \"send\", \"upgrade\", \"share\", \"drag\", \"tap\" or \"press\"");
        if (const auto* send = Find(entry, "send")) action.Request = ReadSend(*send, path + ".send", nodeCount);
        if (const auto* upgrade = Find(entry, "upgrade"))
            action.Request = ReadUpgrade(*upgrade, path + ".upgrade", nodeCount);
        if (const auto* share = Find(entry, "share")) action.Request = ReadShare(*share, path + ".share");
        if (const auto* drag = Find(entry, "drag")) action.Request = ReadDrag(*drag, path + ".drag", nodeCount);
        // The flags must follow the drag, since they are written into the one stored in Request.
        // Beside a "tap" or "press", which are stored later, Request still holds the default send,
        // so the flag is refused just the same.
        ReadDragFlag(entry, "cancelled", path, action, &DragAction::Cancelled);
        ReadDragFlag(entry, "held", path, action, &DragAction::Held);
        // Only two true values clash; "held": false beside "cancelled": true is fine.
        if (const auto* drag = std::get_if<DragAction>(&action.Request); drag && drag->Cancelled && drag->Held)
            Fail(path + ".held", "cannot go with \"cancelled\": a held finger is neither lifted nor cancelled");
        if (const auto* tap = Find(entry, "tap"))
            action.Request = TapAction{ReadNodeIndex(*tap, path + ".tap", nodeCount)};
        if (const auto* press = Find(entry, "press")) action.Request = ReadPress(*press, path + ".press");
        return action;
    }

    // A true-or-false field of a drag, such as "cancelled".
    void ReadDragFlag(const nlohmann::json& entry, const char* name, const std::string& path, ScenarioAction& action,
                      bool DragAction::*flag) const {
        const auto* field = Find(entry, name);
        if (!field) return;
        auto* drag = std::get_if<DragAction>(&action.Request);
        // The field is refused by presence, so even "held": false on a send fails.
        if (!drag) Fail(path + "." + name, "applies only to a \"drag\"");
        if (!field->is_boolean()) Fail(path + "." + name, "must be true or false");
        drag->*flag = field->get<bool>();
    }

    DragAction ReadDrag(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        // Nodes may repeat, unlike in a send: [2, 4, 2] drags out and back.
        if (!field.is_array() || field.size() < 2) Fail(path, "must be [FROM, ..., TO], at least two node indices");
        DragAction drag;
        for (size_t i = 0; i < field.size(); ++i)
            drag.Nodes.push_back(ReadNodeIndex(field[i], fmt::format("{0}[{1}]", path, i), nodeCount));
        return drag;
    }

    PressAction ReadPress(const nlohmann::json& field, const std::string& path) const {
        // ActionPlayer owns the list of names, so the loader accepts just what the player knows.
        // Whether the button is on screen is not checked here. The join closes and reopens the
        // quotes between names, giving "a", "b".
        if (!field.is_string() || !ActionPlayer::IsPressName(field.get<std::string>()))
            Fail(path, fmt::format("must be one of \"{0}\"", fmt::join(ActionPlayer::PressNames(), "\", \"")));
        return PressAction{field.get<std::string>()};
    }

    static std::optional<ScenarioPlayer> ParsePlayer(const std::string& name) {
        // The match is exact, so "Auto" is refused.
        if (name == "idle") return ScenarioPlayer::IDLE;
        if (name == "auto") return ScenarioPlayer::AUTO;
        return std::nullopt;
    }

    SendAction ReadSend(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        if (!field.is_array() || field.size() != 2) Fail(path, "must be [FROM, TO], two node indices");
        // Braced initialisers run from left to right, so when both indices are bad the error names
        // [0].
        SendAction send{ReadNodeIndex(field[0], path + "[0]", nodeCount),
                        ReadNodeIndex(field[1], path + "[1]", nodeCount)};
        if (send.From == send.To) Fail(path, "FROM and TO must be different nodes");
        return send;
    }

    ShareAction ReadShare(const nlohmann::json& field, const std::string& path) const {
        if (!field.is_array() || field.size() != 2) Fail(path, "must be [\"RACE\", PERCENT]");
        const auto race =
            field[0].is_string() ? Core::ParseEnumName<Core::RaceType>(field[0].get<std::string>()) : std::nullopt;
        if (!race) Fail(path + "[0]", "must be one of " + Core::EnumNameList<Core::RaceType>());
        // The percentage must be stored as an integer: 50 is taken, 50.0 is not.
        const auto share =
            field[1].is_number_integer() ? Gameplay::Map::ShareOfPercent(field[1].get<long long>()) : std::nullopt;
        if (!share) Fail(path + "[1]", "must be 25, 50 or 100");
        return ShareAction{*race, *share};
    }

    UpgradeAction ReadUpgrade(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        if (!field.is_array() || field.size() != 2) Fail(path, "must be [NODE, \"RACE\"]");
        UpgradeAction upgrade;
        // The node comes first and the race second, the other way round from "share", where the
        // race leads.
        upgrade.Node = ReadNodeIndex(field[0], path + "[0]", nodeCount);
        const auto race =
            field[1].is_string() ? Core::ParseEnumName<Core::RaceType>(field[1].get<std::string>()) : std::nullopt;
        if (!race) Fail(path + "[1]", "must be one of " + Core::EnumNameList<Core::RaceType>());
        upgrade.Race = *race;
        return upgrade;
    }

    // Without a known map (nodeCount UNKNOWN_MAP_SIZE) any index from 0 up is taken for now.
    int ReadNodeIndex(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        if (!field.is_number_integer()) Fail(path, "must be a node index (a whole number)");
        // The upper bound is the largest int, so the read below cannot narrow: 2147483647 passes
        // and 2147483648 is refused. The signed and unsigned forms are compared separately because
        // each is only meaningful in its own type.
        if (nodeCount == UNKNOWN_MAP_SIZE) {
            const bool fits = field.is_number_unsigned()
                                  ? field.get<uint64_t>() <= static_cast<uint64_t>(nodeCount)
                                  : field.get<int64_t>() >= 0 && field.get<int64_t>() <= nodeCount;
            if (!fits) Fail(path, "must be a node index (a whole number from 0)");
            return field.get<int>();
        }
        // The range is tested at full width before the value becomes an int; otherwise 4294967297
        // could narrow to 1 and pass. On a map of 5 nodes, 0 to 4 are accepted.
        const bool inRange = !field.is_number_unsigned() ? field.get<int64_t>() >= 0 && field.get<int64_t>() < nodeCount
                                                         : field.get<uint64_t>() < static_cast<uint64_t>(nodeCount);
        if (!inRange)
            Fail(path, fmt::format("node {0} is out of range (the map has {1} nodes)", field.dump(), nodeCount));
        return field.get<int>();
    }

    // The pointer leads into the document and is good only while that lives. A field holding JSON
    // null counts as present, so it reaches its reader and is judged there.
    static const nlohmann::json* Find(const nlohmann::json& object, const char* name) {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    // The assets' levels/ when it holds the layout, else the game's own, where the layouts kept
    // for scenarios are.
    std::filesystem::path LevelsDirectoryOf(const std::string& layout) const {
        const std::filesystem::path own = _assets / "levels";
        // The name is checked before it becomes part of a path, and a name that fails is never
        // looked up under the assets.
        const bool held =
            Scenes::LevelLayout::IsValidLevelName(layout) && std::filesystem::is_regular_file(own / (layout + ".json"));
        return held ? own : Scenes::LevelLayout::DefaultLevelsDirectory();
    }

    // Null when the caller passed none; ReadScene then loads the content itself, and a map run
    // does without it.
    std::shared_ptr<const Scenes::GameContent> _content;
    std::filesystem::path _assets;
};

}  // namespace

Scenario ScenarioLoader::Load(const std::filesystem::path& file, std::shared_ptr<const Scenes::GameContent> content,
                              const std::filesystem::path& assets) {
    nlohmann::json document;
    try {
        document = ConfigLoader::ReadJsonFile(file);
    } catch (const ConfigError& error) {
        throw ScenarioError(error.what());
    }
    // The file's path becomes the source that opens the error messages and is kept in
    // Scenario::Source.
    return FromJson(document, file.string(), std::move(content), assets);
}

Scenario ScenarioLoader::FromJson(const nlohmann::json& document, const std::string& source,
                                  std::shared_ptr<const Scenes::GameContent> content,
                                  const std::filesystem::path& assets) {
    // An empty path stands for the game's default assets. It is settled once here, so scenes,
    // configuration and layouts are all looked up from the same directory.
    const std::filesystem::path played = assets.empty() ? Scenes::GameContent::DefaultAssetsDirectory() : assets;
    return ScenarioReader(source, std::move(content), played).Read(document);
}

}  // namespace Simulation
