// The debug panel's visibility and its restart control.
#include "Util/DebugUI.h"

#include "Services/Data/GameSettings/GameSettings.h"
#include "engine/core/World.h"

#include <string>

namespace Util {

// Sets the panel's visibility from the loaded settings, a null instance counting as off, and
// reloads the active scene on request.
void DebugUI::OnFirstFrame() {
    const auto* settings = Services::Data::GameSettings::GameSettings::Instance();
    GetGameObject().SetActive(settings && settings->GameProcessConfig().IsShowDebugUI);
}

void DebugUI::RestartCurrentScene() {
    Engine::SceneManager& scenes = GetGameObject().GetWorld().Scenes();
    // The local copy keeps the name usable while the load replaces its scene.
    const std::string activeScene = scenes.ActiveSceneName();
    scenes.LoadScene(activeScene);
}

}  // namespace Util
