// Loading works on a copy of the record and hands it over only when every field was accepted, so
// a bad file or object never leaves a half-changed configuration behind.
#include "Services/Data/ConfigLoader.h"

#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigSchema.h"

#include <fstream>

namespace Services::Data {
namespace {

template <typename T>
void MergeRecord(const nlohmann::json& object, T& record, const std::string& source) {
    T merged = record;
    ConfigReader::ReadRecord(object, source, "", merged, Describe);
    record = std::move(merged);
}

} // namespace

std::filesystem::path ConfigLoader::DefaultConfigDirectory() {
    return std::filesystem::path(HEXCLASH_ASSETS_DIR) / "config";
}

GameSettings::GameProcessConfig ConfigLoader::LoadGameProcessConfig(const std::filesystem::path& configDirectory) {
    const std::filesystem::path gameProcessFile = configDirectory / GAME_PROCESS_FILE;
    const std::filesystem::path characterStuffFile = configDirectory / CHARACTER_STUFF_FILE;
    GameSettings::GameProcessConfig config;
    MergeGameProcessConfig(ReadJsonFile(gameProcessFile), config, gameProcessFile.string());
    MergeCharacterStuff(ReadJsonFile(characterStuffFile), config.FactorySettings.CharacterStuff,
                        characterStuffFile.string());
    return config;
}

nlohmann::json ConfigLoader::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ConfigError(file.string() + ": cannot be read");
    try {
        return nlohmann::json::parse(stream);
    } catch (const nlohmann::json::parse_error& error) {
        throw ConfigError(file.string() + ": not valid JSON: " + error.what());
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

} // namespace Services::Data
