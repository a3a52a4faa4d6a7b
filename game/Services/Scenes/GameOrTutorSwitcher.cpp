// Tutorial or game, by the tutorial-done flag of the player data.
#include "Services/Scenes/GameOrTutorSwitcher.h"

#include "Services/Data/DataManager.h"
#include "Services/Scenes/SceneDataManagerUnique.h"

namespace Services::Scenes {

void GameOrTutorSwitcher::OnCreate() {
    _loader = GetComponent<NextSceneLoaderWithLoadingScreen>();
    const Data::DataManager dataManager;
    if (dataManager.LevelTutorial.IsTutorialCompleted())
        LoadGame();
    else
        LoadTutorial();
}

void GameOrTutorSwitcher::LoadGame() {
    _loader->LoadSceneAsync(SceneDataManagerUnique::Instance()->GetLastSaveScene(), false);
}

void GameOrTutorSwitcher::LoadTutorial() {
    _loader->LoadSceneAsync(SceneDataManagerUnique::Instance()->GetTutorialScene(), false);
}

} // namespace Services::Scenes
