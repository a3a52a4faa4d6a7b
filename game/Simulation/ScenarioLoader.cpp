// The strict reader of scenario files. Each reading step names the path of what it reads, so a
// refusal reads "FILE: actions[2].send[1]: node 7 is out of range (the map has 5 nodes)".
#include "Simulation/ScenarioLoader.h"

#include "Gameplay/Units/UnitEnumNames.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Simulation/ScenarioError.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string_view>

namespace Simulation {
namespace {

using Services::Data::ConfigError;
using Services::Data::ConfigLoader;

// Checks a parsed JSON scenario and builds a Scenario from it, stopping at the first mistake found
// with an error that names the source and the field. Load parses the file and passes the document
// to FromJson, which runs ScenarioReader on it. The layout is read before the actions, because
// their node indices are checked against its node count. Settings and config are merged over
// values already in place, and a seed, dt or duration left out keeps the Scenario's default.
constexpr std::array TOP_LEVEL_FIELDS{"map", "level", "settings", "config", "seed", "dt", "duration", "actions"};
constexpr std::array ACTION_FIELDS{"t", "send", "upgrade"};
// A new kind of request belongs in ACTION_FIELDS as well, which decides whether the field is
// accepted at all; this list only serves the count of requests in ReadAction.
constexpr std::array REQUEST_FIELDS{"send", "upgrade"};

class ScenarioReader {
public:
    explicit ScenarioReader(std::string source) : _source(std::move(source)) {}

    Scenario Read(const nlohmann::json& document) const {
        if (!document.is_object()) Fail("", "must be a JSON object");
        RefuseUnknownFields(document, "", TOP_LEVEL_FIELDS);
        Scenario scenario;
        scenario.Source = _source;
        scenario.Layout = ReadLayout(document);
        ReadRecords(document, scenario);
        if (const auto* seed = Find(document, "seed")) scenario.Seed = ReadSeed(*seed);
        if (const auto* dt = Find(document, "dt")) scenario.Dt = ReadPositive(*dt, "dt");
        if (const auto* duration = Find(document, "duration")) scenario.Duration = ReadTime(*duration, "duration");
        if (const auto* actions = Find(document, "actions"))
            scenario.Actions = ReadActions(*actions, static_cast<int>(scenario.Layout.Nodes.size()));
        return scenario;
    }

private:
    Scenes::LevelLayout ReadLayout(const nlohmann::json& document) const {
        const auto* map = Find(document, "map");
        const auto* level = Find(document, "level");
        if (map && level) Fail("", "names both \"map\" and \"level\"; give one");
        if (!map && !level) Fail("", "needs \"map\" (a list of nodes) or \"level\" (the name of a layout)");
        try {
            if (map) return Scenes::LevelLayout::FromJson(nlohmann::json{{"nodes", *map}}, _source + ": map");
            if (!level->is_string()) Fail("level", "must be the name of a layout in assets/levels");
            return Scenes::LevelLayout::Load(level->get<std::string>());
        } catch (const ConfigError& error) {
            // FromJson was already given the source label for a map, so only a named layout gets
            // the scenario's source and field put in front here.
            throw ScenarioError(map ? error.what() : _source + ": level: " + error.what());
        }
    }

    // "settings" over the record's defaults, "config" over the game's assets, warnings refused.
    void ReadRecords(const nlohmann::json& document, Scenario& scenario) const {
        // This load stays outside MergeStrictly, so a warning about the game's own assets does not
        // refuse the scenario, and a ConfigError from it is not turned into a ScenarioError.
        scenario.Config = ConfigLoader::LoadGameProcessConfig(ConfigLoader::DefaultConfigDirectory());
        if (const auto* settings = Find(document, "settings"))
            MergeStrictly([&] { ConfigLoader::MergeLevelSettings(*settings, scenario.Settings, _source + ": settings"); });
        if (const auto* config = Find(document, "config"))
            MergeStrictly([&] { ConfigLoader::MergeGameProcessConfig(*config, scenario.Config, _source + ": config"); });
    }

    // The configuration reader only warns about a field it does not know; here that is an error.
    // The merge runs in a scratch World whose log is captured, so the warning can be caught.
    template <typename Merge>
    static void MergeStrictly(Merge merge) {
        Engine::World scratch;
        scratch.GetLogger().SetEcho(false);
        scratch.GetLogger().StartCapture();
        try {
            merge();
        } catch (const ConfigError& error) {
            throw ScenarioError(error.what());
        }
        // The first captured line above or below Info becomes the error. The merge may have
        // written to the scenario by then, but the exception abandons that object, as Read never
        // returns it.
        for (const Engine::LogLine& line : scratch.GetLogger().Captured())
            if (line.level != Engine::LogLevel::Info) throw ScenarioError(line.text);
    }

    uint32_t ReadSeed(const nlohmann::json& field) const {
        // A JSON integer may be held signed or unsigned. The sign is settled first, since -1 read
        // as uint64_t would become a huge value; after that 4294967296 fails the upper limit. A
        // fraction such as 1.5 is neither kind of integer and is refused.
        const bool fits = field.is_number_unsigned() ||
                          (field.is_number_integer() && field.get<int64_t>() >= 0);
        if (!fits || field.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
            Fail("seed", "must be a whole number from 0 to 4294967295");
        return field.get<uint32_t>();
    }

    // Zero is refused because ScenarioRunner::FrameCount divides the duration by dt. A duration of
    // 0 does pass, through ReadTime, and gives a run of no frames.
    double ReadPositive(const nlohmann::json& field, const std::string& path) const {
        const double value = ReadNumber(field, path);
        if (!(value > 0.0)) Fail(path, "must be above 0");
        return value;
    }

    double ReadTime(const nlohmann::json& field, const std::string& path) const {
        const double value = ReadNumber(field, path);
        if (value < 0.0) Fail(path, "must not be negative");
        return value;
    }

    double ReadNumber(const nlohmann::json& field, const std::string& path) const {
        if (!field.is_number() || !std::isfinite(field.get<double>())) Fail(path, "must be a number");
        return field.get<double>();
    }

    std::vector<ScenarioAction> ReadActions(const nlohmann::json& field, int nodeCount) const {
        if (!field.is_array()) Fail("actions", "must be an array");
        std::vector<ScenarioAction> actions;
        actions.reserve(field.size());
        // Paths are made before the sort, so actions[2] means the third entry as written in the
        // file.
        for (size_t i = 0; i < field.size(); ++i)
            actions.push_back(ReadAction(field[i], fmt::format("actions[{0}]", i), nodeCount));
        // Equal times keep their file order: t values 4, 1.5, 4 become 1.5, 4, 4, with the first 4
        // still ahead of the second.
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
        action.T = ReadTime(*t, path + ".t");
        // An entry with both requests counts 2 and one with only "t" counts 0, and both are
        // refused. Past this check exactly one of the two branches below sets Request.
        const auto requests = std::count_if(REQUEST_FIELDS.begin(), REQUEST_FIELDS.end(),
                                            [&](const char* name) { return entry.contains(name); });
        if (requests != 1) Fail(path, "needs exactly one of \"send\" or \"upgrade\"");
        if (const auto* send = Find(entry, "send")) action.Request = ReadSend(*send, path + ".send", nodeCount);
        if (const auto* upgrade = Find(entry, "upgrade"))
            action.Request = ReadUpgrade(*upgrade, path + ".upgrade", nodeCount);
        return action;
    }

    SendAction ReadSend(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        if (!field.is_array() || field.size() != 2) Fail(path, "must be [FROM, TO], two node indices");
        SendAction send{ReadNodeIndex(field[0], path + "[0]", nodeCount),
                        ReadNodeIndex(field[1], path + "[1]", nodeCount)};
        if (send.From == send.To) Fail(path, "FROM and TO must be different nodes");
        return send;
    }

    UpgradeAction ReadUpgrade(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        if (!field.is_array() || field.size() != 2) Fail(path, "must be [NODE, \"RACE\"]");
        UpgradeAction upgrade;
        upgrade.Node = ReadNodeIndex(field[0], path + "[0]", nodeCount);
        // A value that is not a string gives nullopt, the same as an unknown race name, so both
        // end in the one message that lists the valid names.
        const auto race = field[1].is_string()
                              ? Services::Data::ParseEnumName<Gameplay::Units::RaceType>(field[1].get<std::string>())
                              : std::nullopt;
        if (!race)
            Fail(path + "[1]", "must be one of " + Services::Data::EnumNameList<Gameplay::Units::RaceType>());
        upgrade.Race = *race;
        return upgrade;
    }

    int ReadNodeIndex(const nlohmann::json& field, const std::string& path, int nodeCount) const {
        if (!field.is_number_integer()) Fail(path, "must be a node index (a whole number)");
        // Unsigned numbers are compared as uint64_t, because one beyond the int64_t range could
        // turn negative in a signed comparison. With 5 nodes, 0 to 4 pass while 5 and -1 are
        // refused. Passing also means the value fits the int returned below.
        const bool inRange = !field.is_number_unsigned() ? field.get<int64_t>() >= 0 && field.get<int64_t>() < nodeCount
                                                         : field.get<uint64_t>() < static_cast<uint64_t>(nodeCount);
        if (!inRange) Fail(path, fmt::format("node {0} is out of range (the map has {1} nodes)", field.dump(), nodeCount));
        return field.get<int>();
    }

    // A null pointer means the field is absent. A field written as JSON null is still found, so
    // "seed": null is refused by ReadSeed rather than ignored. The pointer refers into the
    // document and must not outlive it.
    static const nlohmann::json* Find(const nlohmann::json& object, const char* name) {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    template <size_t N>
    void RefuseUnknownFields(const nlohmann::json& object, const std::string& path,
                             const std::array<const char*, N>& known) const {
        for (const auto& item : object.items()) {
            const bool isKnown = std::any_of(known.begin(), known.end(),
                                             [&](const char* name) { return item.key() == name; });
            // An empty path stands for the document itself, so a top-level field is named alone,
            // while one inside an action reads like actions[0].tt.
            if (!isKnown) Fail(path.empty() ? item.key() : path + "." + item.key(), "unknown field");
        }
    }

    // Callers rely on this not returning: ReadAction, for one, dereferences t straight after its
    // check for a missing field.
    [[noreturn]] void Fail(const std::string& path, const std::string& rule) const {
        throw ScenarioError(_source + ": " + (path.empty() ? std::string() : path + ": ") + rule);
    }

    std::string _source;
};

} // namespace

Scenario ScenarioLoader::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ScenarioError(file.string() + ": cannot be read");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error& error) {
        throw ScenarioError(file.string() + ": not valid JSON: " + error.what());
    }
    return FromJson(document, file.string());
}

Scenario ScenarioLoader::FromJson(const nlohmann::json& document, const std::string& source) {
    return ScenarioReader(source).Read(document);
}

} // namespace Simulation
