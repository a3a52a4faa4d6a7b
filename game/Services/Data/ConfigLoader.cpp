// Loading works on a copy of the record and hands it over only when every field was accepted, so
// a bad file or object never leaves a half-changed configuration behind.
#include "Services/Data/ConfigLoader.h"

#include "Services/Data/AssetsDirectory.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigRules.h"
#include "Services/Data/ConfigSchema.h"

#include <fstream>
#include <iterator>

namespace Services::Data {
namespace {

template <typename T>
void MergeRecord(const nlohmann::json& object, T& record, const std::string& source) {
    T merged = record;
    ConfigReader::ReadRecord(object, source, "", merged, Describe);
    record = std::move(merged);
}

}  // namespace

std::filesystem::path ConfigLoader::DefaultConfigDirectory() { return AssetsDirectory::Default() / "config"; }

GameSettings::GameProcessConfig ConfigLoader::LoadGameProcessConfig(const std::filesystem::path& configDirectory) {
    const std::filesystem::path gameProcessFile = configDirectory / GAME_PROCESS_FILE;
    const std::filesystem::path characterStuffFile = configDirectory / CHARACTER_STUFF_FILE;
    const nlohmann::json gameProcess = ReadJsonFile(gameProcessFile);
    const nlohmann::json characterStuff = ReadJsonFile(characterStuffFile);
    return GameProcessConfigFrom(gameProcess, gameProcessFile.string(), characterStuff, characterStuffFile.string());
}

GameSettings::GameProcessConfig ConfigLoader::GameProcessConfigFrom(const nlohmann::json& gameProcess,
                                                                    const std::string& gameProcessSource,
                                                                    const nlohmann::json& characterStuff,
                                                                    const std::string& characterStuffSource) {
    GameSettings::GameProcessConfig config;
    MergeGameProcessConfig(gameProcess, config, gameProcessSource);
    MergeCharacterStuff(characterStuff, config.FactorySettings.CharacterStuff, characterStuffSource);
    ConfigRules::CheckGameProcessConfig(config, gameProcessSource, characterStuffSource);
    return config;
}

nlohmann::json ConfigLoader::ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) throw ConfigError(file.string() + ": is a directory, not a file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ConfigError(file.string() + ": cannot be read");
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw ConfigError(file.string() + ": cannot be read");
    return ParseJson(text, file.string());
}

// The parser itself keeps its own stack, but copying or comparing a document recurses once per
// level, so a document nested a few hundred thousand deep would overflow the program's stack long
// after it parsed. Nesting is refused while parsing, before any such step.
nlohmann::json ConfigLoader::ParseJson(std::string_view text, const std::string& source) {
    const auto refuseDeepNesting = [&source](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= MAX_NESTING)
            throw ConfigError(source + ": nests deeper than " + std::to_string(MAX_NESTING) + " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(text, refuseDeepNesting);
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, or a number too large for a double (out_of_range, not parse_error).
        throw ConfigError(source + ": not valid JSON: " + error.what());
    }
}

void ConfigLoader::MergeGameProcessConfig(const nlohmann::json& object, GameSettings::GameProcessConfig& config,
                                          const std::string& source) {
    MergeRecord(object, config, source);
}

void ConfigLoader::MergeCharacterStuff(const nlohmann::json& object, Characters::CharacterStuff& stuff,
                                       const std::string& source) {
    MergeRecord(object, stuff, source);
}

void ConfigLoader::MergeLevelSettings(const nlohmann::json& object, GameSettings::LevelSettings& settings,
                                      const std::string& source) {
    MergeRecord(object, settings, source);
}

}  // namespace Services::Data
