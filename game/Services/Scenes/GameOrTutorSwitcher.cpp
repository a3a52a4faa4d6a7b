// Tutorial or game, by the tutorial-done flag of the player data.
#include "Services/Scenes/GameOrTutorSwitcher.h"

#include "Services/Data/DataManager.h"
#include "Services/Scenes/SceneDataManagerUnique.h"

namespace Services::Scenes {

namespace {
// Turns the stored tutorial flag into a scene name from SceneDataManagerUnique and hands that name
// to the loader on the same object.
bool IsTutorialCompleted() { return Data::DataManager().LevelTutorial.IsTutorialCompleted(); }
}  // namespace

void GameOrTutorSwitcher::OnCreate() {
    // Must come before the choice below, since LoadGame and LoadTutorial both go through _loader.
    _loader = GetComponent<NextSceneLoaderWithLoadingScreen>();
    if (IsTutorialCompleted())
        LoadGame();
    else
        LoadTutorial();
}

// Answers without loading anything and needs no switcher object; its condition has to stay in step
// with the one in OnCreate.
std::string GameOrTutorSwitcher::SceneToPlay() {
    const SceneDataManagerUnique& scenes = *SceneDataManagerUnique::Instance();
    return IsTutorialCompleted() ? scenes.GetLastSaveScene() : scenes.GetTutorialScene();
}

void GameOrTutorSwitcher::LoadGame() {
    _loader->LoadSceneAsync(SceneDataManagerUnique::Instance()->GetLastSaveScene(), false);
}

void GameOrTutorSwitcher::LoadTutorial() {
    _loader->LoadSceneAsync(SceneDataManagerUnique::Instance()->GetTutorialScene(), false);
}

}  // namespace Services::Scenes
