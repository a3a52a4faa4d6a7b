// Level select scene recipe.
#include "Scenes/LevelSelectScene.h"

#include "Scenes/PersistentObjects.h"
#include "Scenes/Prefabs/LevelSelectPrefab.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace Scenes {

// Builds the persistent objects, then a level list sized by the number of scenes in
// ScenesDataConfig, which must therefore be set, and puts the scene loader on the list's root.
void LevelSelectScene::Build(const GameContent& content) {
    PersistentObjects::Build(content);
    Engine::Instantiate(Prefabs::LevelSelectPrefab::Create(content.ScenesDataConfig->Scenes().size()))
        .AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
}

}  // namespace Scenes
