// The player profiles' configuration: the shipped file holds the four profiles the levels are
// graded against, its strong profile being the autoplayer as it always played; a value out of
// range or of the wrong type is refused naming the file and the field; a field left out keeps
// its default.
#include "Services/Data/ConfigError.h"
#include "Services/Data/Profiles/PlayerProfilesLoader.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Services::Data::Profiles::PlayerProfile;
using Services::Data::Profiles::PlayerProfiles;
using Services::Data::Profiles::PlayerProfilesLoader;

// Feeds player profiles to the loader as the shipped file and as small JSON texts, then compares
// the outcome with the defaults built into the profile types or with the exact error text. This
// name is passed along with parsed JSON, and the expected messages begin with it.
const std::string SOURCE = "player_profiles.json";

// Compares field by field with EXPECT, so one call reports each difference along with the
// profile's name. A field added to the profile goes unchecked until it gets a line here.
void ExpectSame(const PlayerProfile& actual, const PlayerProfile& expected, const std::string& name) {
    EXPECT_EQ(actual.GestureInterval, expected.GestureInterval) << name;
    EXPECT_EQ(actual.HesitationMax, expected.HesitationMax) << name;
    EXPECT_EQ(actual.RandomTargetShare, expected.RandomTargetShare) << name;
    EXPECT_EQ(actual.IgnoredThreatShare, expected.IgnoredThreatShare) << name;
    EXPECT_EQ(actual.MaxSourcesPerDrag, expected.MaxSourcesPerDrag) << name;
    EXPECT_EQ(actual.MovesInnerUnits, expected.MovesInnerUnits) << name;
}

TEST(AutoPlayerProfilesConfigTest, TheShippedProfilesAreTheGradedOnesWithStrongAsTheAutoplayerItself) {
    Engine::World world;
    world.GetLogger().SetEcho(false);
    const PlayerProfiles shipped = PlayerProfilesLoader::Load(std::filesystem::path(HEXCLASH_ASSETS_DIR) / "config");
    const PlayerProfiles defined;
    // Named returns a pointer, null for a name it does not know, as the last check shows.
    // Dereferencing it relies on each entry of NAMES being known.
    for (std::string_view name : PlayerProfiles::NAMES)
        ExpectSame(*shipped.Named(name), *defined.Named(name), std::string(name));
    // Ties the strong profile to the struct's own member defaults, so changing one of those means
    // changing the shipped file as well.
    ExpectSame(shipped.Strong, PlayerProfile{}, "strong");
    EXPECT_EQ(defined.Named("expert"), nullptr);
}

TEST(AutoPlayerProfilesConfigTest, AValueOutOfRangeIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages are matched in full, so rewording one in the loader means rewording it here. Zero
    // is refused for GestureInterval, while the HesitationMax limit lets it through. In the last
    // case the whole profile has the wrong type, so the message stops at its name.
    const Case cases[] = {
        {R"({"Novice": {"RandomTargetShare": 1.5}})",
         "player_profiles.json: Novice.RandomTargetShare: must be between 0 and 1"},
        {R"({"Casual": {"IgnoredThreatShare": -0.1}})",
         "player_profiles.json: Casual.IgnoredThreatShare: must be between 0 and 1"},
        {R"({"Steady": {"GestureInterval": 0}})", "player_profiles.json: Steady.GestureInterval: must be > 0"},
        {R"({"Casual": {"HesitationMax": -1}})", "player_profiles.json: Casual.HesitationMax: must be >= 0"},
        {R"({"Novice": {"MaxSourcesPerDrag": 0}})", "player_profiles.json: Novice.MaxSourcesPerDrag: must be >= 1"},
        {R"({"Strong": {"MovesInnerUnits": "yes"}})",
         "player_profiles.json: Strong.MovesInnerUnits: must be true or false"},
        {R"({"Strong": 3})", "player_profiles.json: Strong: must be an object"},
    };
    for (const Case& c : cases) {
        // Only ConfigError is caught. Any other exception leaves the loop, and the test fails
        // without trying the remaining cases.
        try {
            PlayerProfilesLoader::From(nlohmann::json::parse(c.json), SOURCE);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const Services::Data::ConfigError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(AutoPlayerProfilesConfigTest, AFieldLeftOutKeepsItsDefault) {
    const PlayerProfiles profiles =
        PlayerProfilesLoader::From(nlohmann::json::parse(R"({"Casual": {"GestureInterval": 4}})"), SOURCE);
    EXPECT_EQ(profiles.Casual.GestureInterval, 4.0f);
    // Compared with Casual's own default, not with that of a bare PlayerProfile, since a partly
    // given profile must keep the rest of its own values.
    EXPECT_EQ(profiles.Casual.RandomTargetShare, PlayerProfiles{}.Casual.RandomTargetShare);
    // Novice is absent from the JSON altogether, so a whole profile may be left out too.
    ExpectSame(profiles.Novice, PlayerProfiles{}.Novice, "novice");
}

}  // namespace
