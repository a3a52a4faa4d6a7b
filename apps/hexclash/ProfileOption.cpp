// Reading the named profile, with --assets in the message when that folder's file is broken.
#include "ProfileOption.h"

#include "AssetsOption.h"
#include "Scenes/GameContent.h"
#include "Services/Data/ConfigError.h"
#include "Services/Data/Profiles/PlayerProfilesLoader.h"

#include <vector>

using Services::Data::Profiles::PlayerProfiles;

// The check takes its names from PlayerProfiles::NAMES, but the help text spells them out by hand,
// so a changed name must be changed there too. Without the option, name stays empty and the caller
// falls back on DEFAULT.
CLI::Option* ProfileOption::Add(CLI::App& command, std::optional<std::string>& name) {
    return command
        .add_option("--profile", name, "How the autoplayer plays: strong (the default), steady, casual or novice")
        ->check(CLI::IsMember(std::vector<std::string>(PlayerProfiles::NAMES.begin(), PlayerProfiles::NAMES.end())));
}

PlayerProfiles ProfileOption::Load(const std::optional<std::string>& assets) {
    using Services::Data::Profiles::PlayerProfilesLoader;
    // Loaded outside the try, so a ConfigError here reaches SimCommand::Run as itself and ends
    // with FAILURE, not BAD_INPUT.
    if (!assets) return PlayerProfilesLoader::Load(Scenes::GameContent::DefaultAssetsDirectory() / "config");
    try {
        return PlayerProfilesLoader::Load(Scenes::GameContent::ConfigDirectory(*assets));
    } catch (const Services::Data::ConfigError& error) {
        throw AssetsOption::Error("--assets " + *assets + ": " + error.what());
    }
}
