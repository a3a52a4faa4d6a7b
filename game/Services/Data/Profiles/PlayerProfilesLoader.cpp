// The profiles' fields and their ranges. An interval of zero would let the autoplayer decide on
// every frame, faster than any hand; shares are chances, and a drag gathers at least its first node.
#include "Services/Data/Profiles/PlayerProfilesLoader.h"

#include "Services/Data/ConfigLoader.h"
#include "Services/Data/ConfigReader.h"

namespace Services::Data::Profiles {
namespace {

void Describe(ConfigReader& reader, PlayerProfile& profile) {
    reader.Field("GestureInterval", profile.GestureInterval, NumberRange::Positive);
    reader.Field("HesitationMax", profile.HesitationMax, NumberRange::NotNegative);
    reader.Field("RandomTargetShare", profile.RandomTargetShare, NumberRange::Fraction);
    reader.Field("IgnoredThreatShare", profile.IgnoredThreatShare, NumberRange::Fraction);
    reader.Field("MaxSourcesPerDrag", profile.MaxSourcesPerDrag, NumberRange::AtLeastOne);
    reader.Field("MovesInnerUnits", profile.MovesInnerUnits);
}

void Describe(ConfigReader& reader, PlayerProfiles& profiles) {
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
    ConfigReader::ReadRecord(object, source, "", profiles, Describe);
    return profiles;
}

}  // namespace Services::Data::Profiles
