// Loading works on a copy of the record and hands it over only when every field was accepted, so
// a bad file or object never leaves a half-changed configuration behind.
#include "Services/Data/ConfigLoader.h"

#include "Services/Data/AssetsDirectory.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/ConfigRules.h"
#include "Services/Data/ConfigSchema.h"

#include <cstddef>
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

// Walks a document's syntax without building it, refusing it as soon as it opens an array or an
// object deeper than MAX_NESTING; a syntax error ends the walk where the parser would report it.
class NestingCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit NestingCheck(const std::string& source) : _source(source) {}

    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Open() {
        if (_depth >= ConfigLoader::MAX_NESTING)
            throw ConfigError(_source + ": nests deeper than " + std::to_string(ConfigLoader::MAX_NESTING) + " levels");
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    const std::string& _source;
    int _depth = 0;
};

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
// after it parsed: nesting is refused by a walk over the syntax first, in the order the parser
// meets it, so whichever of a syntax error and a too deep nesting comes first is the one reported.
// (The parser's own per-value callback would do it in one pass, but it rescans the enclosing
// array at the end of every object in it: a list of n objects would cost n * n.)
nlohmann::json ConfigLoader::ParseJson(std::string_view text, const std::string& source) {
    try {
        NestingCheck nesting(source);
        nlohmann::json::sax_parse(text, &nesting);
        return nlohmann::json::parse(text);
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
