// The single live GameSettings: held as a Ref so that it reads as absent once its object is gone
// (for instance when the World of a test ends).
#include "Services/Data/GameSettings/GameSettings.h"

namespace Services::Data::GameSettings {

Engine::Ref<GameSettings> GameSettings::_instance;

GameSettings* GameSettings::Instance() { return _instance.Get(); }

void GameSettings::OnCreate() {
    if (_instance && _instance.Get() != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    GetGameObject().MarkSurvivesSceneLoad();
}

} // namespace Services::Data::GameSettings
