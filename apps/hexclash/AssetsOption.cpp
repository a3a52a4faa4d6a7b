// Loading the content an --assets option names, with the option in the message.
#include "AssetsOption.h"

#include "Services/Data/ConfigError.h"

std::shared_ptr<const Scenes::GameContent> AssetsOption::Load(const std::optional<std::string>& assets) {
    if (!assets) return Scenes::GameContent::Load(Scenes::GameContent::DefaultAssetsDirectory());
    try {
        return Scenes::GameContent::Load(*assets);
    } catch (const Services::Data::ConfigError& error) {
        throw Error("--assets " + *assets + ": " + error.what());
    }
}
