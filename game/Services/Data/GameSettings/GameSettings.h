#pragma once
// The persistent holder of the root configuration: the first GameSettings created serves the whole
// run and survives scene loads; a copy placed in a later scene removes itself.
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "Services/WorldSingleton.h"

#include <utility>

namespace Services::Data::GameSettings {

class GameSettings : public Services::WorldSingleton<GameSettings> {
public:
    const Services::Data::GameSettings::GameProcessConfig& GameProcessConfig() const { return _gameProcessConfig; }
    // Filled by the boot scene from the loaded assets.
    void SetGameProcessConfig(Services::Data::GameSettings::GameProcessConfig config) {
        _gameProcessConfig = std::move(config);
    }

private:
    Services::Data::GameSettings::GameProcessConfig _gameProcessConfig;
};

}  // namespace Services::Data::GameSettings
