// Boot without loading screen.
#include "Services/Scenes/SimpleLoader.h"

#include "Services/Scenes/BootSettings.h"
#include "Services/Scenes/SceneDataManagerUnique.h"
#include "Services/Scenes/SceneLoadRoutine.h"
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Services::Scenes {

// Splits the boot in two: settings are applied at creation, the load waits for the first frame.
// The level-sequence manager becomes available only through its own OnCreate, and it must exist
// when the name is asked for.
void SimpleLoader::OnCreate() { BootSettings::Apply(); }

void SimpleLoader::OnFirstFrame() {
    const std::string sceneName = StartSceneName();
    SceneLoadRoutine::LogNextSceneLoaded(GetGameObject().GetWorld().Scenes());
    StartRoutine(SceneLoadRoutine::LoadByName(sceneName));
}

std::string SimpleLoader::StartSceneName() const { return SceneDataManagerUnique::Instance()->GetAppStartScene(); }

}  // namespace Services::Scenes
