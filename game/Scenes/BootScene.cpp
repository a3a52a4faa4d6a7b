// Boot scene recipe.
#include "Scenes/BootScene.h"

#include "Scenes/PersistentObjects.h"
#include "Services/Analytics/AnalyticsInitializer.h"
#include "Services/Scenes/LoaderWithLoadingScreen.h"
#include "Services/Scenes/NextSceneLoaderWithLoadingScreen.h"
#include "engine/core/GameObject.h"

namespace Scenes {

// Sets up the first scene in two steps: the persistent objects are built from the content, then a
// single "[Boot]" object receives the two loading components and, after them, the analytics
// initializer.
void BootScene::Build(const GameContent& content) {
    PersistentObjects::Build(content);
    Engine::GameObject& boot = Engine::GameObject::Create("[Boot]");
    boot.AddComponent<Services::Scenes::NextSceneLoaderWithLoadingScreen>();
    boot.AddComponent<Services::Scenes::LoaderWithLoadingScreen>();
    boot.AddComponent<Services::Analytics::AnalyticsInitializer>();  // once per run: the boot scene opens once
}

}  // namespace Scenes
