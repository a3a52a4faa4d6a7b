#pragma once
// The persistent holder of the root configuration: the first GameSettings created serves the whole
// run and survives scene loads; a copy placed in a later scene removes itself.
#include "Services/Data/GameSettings/GameProcessConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <utility>

namespace Services::Data::GameSettings {

class GameSettings : public Engine::Component {
public:
    // The live instance, or nullptr before the first one exists or after it is gone.
    static GameSettings* Instance();

    const Services::Data::GameSettings::GameProcessConfig& GameProcessConfig() const {
        return _gameProcessConfig;
    }
    // Filled by the boot scene from the loaded assets.
    void SetGameProcessConfig(Services::Data::GameSettings::GameProcessConfig config) {
        _gameProcessConfig = std::move(config);
    }

    void OnCreate() override;

private:
    static Engine::Ref<GameSettings> _instance;
    Services::Data::GameSettings::GameProcessConfig _gameProcessConfig;
};

} // namespace Services::Data::GameSettings
