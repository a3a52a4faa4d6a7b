#pragma once
// Loads the game's configuration assets and merges partial JSON objects over loaded records.
// The root configuration lives in two files of the config folder: game_process.json holds the
// GameProcessConfig tree, character_stuff.json the CharacterStuff asset it refers to. Every
// failure is a ConfigError whose message names the source and the field; a failed merge leaves
// the record as it was. A loaded configuration also passes the rules between its records
// (ConfigRules); a merge alone does not, since callers merge partial records in steps.
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/Data/GameSettings/LevelSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace Services::Data {

class ConfigLoader {
public:
    static constexpr const char* GAME_PROCESS_FILE = "game_process.json";
    static constexpr const char* CHARACTER_STUFF_FILE = "character_stuff.json";

    // The config folder of the game's own assets.
    static std::filesystem::path DefaultConfigDirectory();

    // Both files read over the records' defaults.
    static GameSettings::GameProcessConfig LoadGameProcessConfig(const std::filesystem::path& configDirectory);
    // The same from the parsed contents of the two files; the sources name them in messages.
    static GameSettings::GameProcessConfig GameProcessConfigFrom(const nlohmann::json& gameProcess,
                                                                 const std::string& gameProcessSource,
                                                                 const nlohmann::json& characterStuff,
                                                                 const std::string& characterStuffSource);

    // Deepest nesting of arrays and objects a file may have; the game's own files use under ten.
    static constexpr int MAX_NESTING = 64;

    // The parsed contents of a JSON file; the message names the file when it cannot be read or
    // parsed, is a folder or nests deeper than MAX_NESTING.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
    // `text` parsed the same way; `source` names it in messages.
    static nlohmann::json ParseJson(std::string_view text, const std::string& source);

    // Each field present in `object` replaces the record's value; `source` names the object in messages.
    static void MergeGameProcessConfig(const nlohmann::json& object, GameSettings::GameProcessConfig& config,
                                       const std::string& source);
    static void MergeCharacterStuff(const nlohmann::json& object, Characters::CharacterStuff& stuff,
                                    const std::string& source);
    static void MergeLevelSettings(const nlohmann::json& object, GameSettings::LevelSettings& settings,
                                   const std::string& source);
};

}  // namespace Services::Data
