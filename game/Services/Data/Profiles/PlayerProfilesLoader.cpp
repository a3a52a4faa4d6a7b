// The four profiles, each read with the fields and ranges every profile has (ConfigSchema).
#include "Services/Data/Profiles/PlayerProfilesLoader.h"

#include "Services/Data/ConfigLoader.h"
#include "Services/Data/ConfigReader.h"
#include "Services/Data/ConfigSchema.h"

namespace Services::Data::Profiles {
namespace {

// This function's own name would hide the shared Describe, so the using-declaration brings that
// one into scope to read each single profile.
void Describe(ConfigReader& reader, PlayerProfiles& profiles) {
    using Services::Data::Describe;
    reader.Object("Strong", profiles.Strong, Describe);
    reader.Object("Steady", profiles.Steady, Describe);
    reader.Object("Casual", profiles.Casual, Describe);
    reader.Object("Novice", profiles.Novice, Describe);
}

}  // namespace

PlayerProfiles PlayerProfilesLoader::Load(const std::filesystem::path& configDirectory) {
    const std::filesystem::path file = configDirectory / FILE;
    return From(ConfigLoader::ReadJsonFile(file), file.string());
}

PlayerProfiles PlayerProfilesLoader::From(const nlohmann::json& object, const std::string& source) {
    PlayerProfiles profiles;
    // The record starts with its defaults, and fields are read over them. Describe here is the
    // function above, and the empty path makes messages start at the profile's name, as in
    // "Novice.RandomTargetShare".
    ConfigReader::ReadRecord(object, source, "", profiles, Describe);
    return profiles;
}

}  // namespace Services::Data::Profiles
