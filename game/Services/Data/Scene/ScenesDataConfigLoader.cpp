// The level list reader. Its few field kinds (flags, scene names, the list, level settings) are
// read here by hand; level settings go through the shared record reader so they obey the same
// rules as every other configuration record.
#include "Services/Data/Scene/ScenesDataConfigLoader.h"

#include "Services/Data/AssetsDirectory.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigLoader.h"
#include "Services/Data/ConfigRules.h"
#include "Services/Data/ConfigSchema.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace Services::Data::Scene {
namespace {

// One JSON object being read: knows its source and path for messages, and warns about the fields
// nobody asked for.
class ObjectReader {
public:
    // Builds the level list configuration from JSON, field by field, through a small reader that
    // remembers each name it was asked for. FromJson reads the root object and ReadSceneData each
    // list entry, each with its own reader. Unknown fields can be reported only after all known
    // ones have been requested. Rules that need a finished value, such as a required name, are
    // checked last, and the first broken rule ends the load with a ConfigError.
    ObjectReader(const nlohmann::json& object, std::string source, std::string path)
        : _object(object), _source(std::move(source)), _path(std::move(path)) {
        if (!_object.is_object()) Fail(_path, "must be an object");
    }

    void Flag(const char* name, bool& value) {
        if (const nlohmann::json* field = Find(name)) {
            if (!field->is_boolean()) Fail(PathOf(name), "must be true or false");
            value = field->get<bool>();
        }
    }

    // A scene name; empty is allowed here, the caller decides whether it must be set.
    void SceneName(const char* name, std::string& value) {
        const nlohmann::json* field = Find(name);
        // A missing field leaves the caller's value untouched, which is how defaults survive.
        if (!field) return;
        // The type test must come first, since get_ref throws the JSON library's own error on a
        // non-string. "Level_01" and "" pass, while "a/b" fails on the slash.
        if (!field->is_string() || (!field->get_ref<const std::string&>().empty() &&
                                    !ScenesDataConfigLoader::IsPlainSceneName(field->get_ref<const std::string&>())))
            Fail(PathOf(name), "must be a scene name of letters, digits, '_' or '-'");
        value = field->get<std::string>();
    }

    void Settings(const char* name, GameSettings::LevelSettings& settings) {
        if (const nlohmann::json* field = Find(name))
            ConfigReader::ReadRecord(*field, _source, PathOf(name), settings, Describe);
        // Outside the if, so settings left at their defaults must obey the rules too.
        ConfigRules::CheckLevelSettings(settings, _source, PathOf(name));
    }

    // Returns null for a missing field, leaving the caller to decide whether that is an error.
    const nlohmann::json* Array(const char* name) {
        const nlohmann::json* field = Find(name);
        if (field && !field->is_array()) Fail(PathOf(name), "must be an array");
        return field;
    }

    void WarnUnknownFields() const {
        for (const auto& [key, value] : _object.items())
            if (std::find(_known.begin(), _known.end(), key) == _known.end())
                Engine::Debug::LogWarning("{0}: {1}: unknown field, ignored", _source, PathOf(key));
    }

    // Joins the levels with dots: "SceneName" inside "Scenes[2]" becomes "Scenes[2].SceneName",
    // while a root field keeps its bare name.
    std::string PathOf(const std::string& name) const { return _path.empty() ? name : _path + "." + name; }
    const std::string& Source() const { return _source; }

    [[noreturn]] void Fail(const std::string& path, const std::string& rule) const {
        throw ConfigError(_source + ": " + (path.empty() ? "root" : path) + ": " + rule);
    }

private:
    const nlohmann::json* Find(const char* name) {
        // Remembered even when the object lacks the field, since being asked for is what makes a
        // name known.
        _known.emplace_back(name);
        auto found = _object.find(name);
        // Points into the JSON object, so the result is valid only as long as that object is.
        return found == _object.end() ? nullptr : &*found;
    }

    // Held by reference: the JSON must outlive the reader.
    const nlohmann::json& _object;
    std::string _source;
    std::string _path;
    std::vector<std::string> _known;
};

SceneData ReadSceneData(const nlohmann::json& object, const std::string& source, const std::string& path) {
    ObjectReader reader(object, source, path);
    std::string sceneName;
    std::string layoutName;
    GameSettings::LevelSettings levelSettings;
    reader.SceneName("SceneName", sceneName);
    reader.SceneName("Layout", layoutName);
    reader.Settings("LevelSettings", levelSettings);
    // Runs before the name check, so a misspelled "SceneName" is warned about before the missing
    // name is refused.
    reader.WarnUnknownFields();
    if (sceneName.empty()) reader.Fail(reader.PathOf("SceneName"), "must name the level's scene");
    return SceneData(std::move(sceneName), std::move(levelSettings), std::move(layoutName));
}

std::vector<SceneData> ReadScenes(ObjectReader& reader) {
    const nlohmann::json* list = reader.Array("Scenes");
    // A missing list and an empty one are refused alike; the null test must precede the call to
    // empty().
    if (!list || list->empty()) reader.Fail("Scenes", "must list at least one level");
    std::vector<SceneData> scenes;
    for (size_t i = 0; i < list->size(); ++i)
        scenes.push_back(ReadSceneData((*list)[i], reader.Source(), "Scenes[" + std::to_string(i) + "]"));
    return scenes;
}

// A name may stay empty while its flag is false. With "IsLoadTutorScene" true and no
// "TutorialScene", the error names "TutorialScene" and mentions the flag.
void RequireNameWhenFlagged(const ObjectReader& reader, bool flag, const std::string& name, const char* nameField,
                            const char* flagField) {
    if (flag && name.empty()) reader.Fail(nameField, std::string("must name a scene when ") + flagField + " is true");
}

}  // namespace

std::filesystem::path ScenesDataConfigLoader::DefaultFile() { return AssetsDirectory::Default() / SCENES_FILE; }

ScenesDataConfig ScenesDataConfigLoader::Load(const std::filesystem::path& file) {
    // The parsed JSON need only last through this call, because the returned configuration owns
    // its strings and list.
    return FromJson(ConfigLoader::ReadJsonFile(file), file.string());
}

ScenesDataConfig ScenesDataConfigLoader::FromJson(const nlohmann::json& object, const std::string& source) {
    // The empty path marks the root, so its fields are named without a prefix and an error about
    // the object itself says "root".
    ObjectReader reader(object, source, "");
    ScenesDataConfig::Values values;
    reader.Flag("IsLoadAppStartScene", values.IsLoadAppStartScene);
    reader.SceneName("AppStartScene", values.AppStartScene);
    reader.Flag("IsLoadTutorScene", values.IsLoadTutorScene);
    reader.SceneName("TutorialScene", values.TutorialScene);
    values.Scenes = ReadScenes(reader);
    reader.Settings("TestLevelSettings", values.TestLevelSettings);
    reader.WarnUnknownFields();
    RequireNameWhenFlagged(reader, values.IsLoadAppStartScene, values.AppStartScene, "AppStartScene",
                           "IsLoadAppStartScene");
    RequireNameWhenFlagged(reader, values.IsLoadTutorScene, values.TutorialScene, "TutorialScene", "IsLoadTutorScene");
    return ScenesDataConfig(std::move(values));
}

bool ScenesDataConfigLoader::IsPlainSceneName(const std::string& name) {
    // ASCII only, whatever the locale: the name may become part of a file name.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace Services::Data::Scene
