// The start scene of the position-keyed level sequence.
#include "Services/Scenes/DuplicateSceneLoader.h"

#include "Services/Scenes/SceneDataManagerWithDuplicate.h"

namespace Services::Scenes {

std::string DuplicateSceneLoader::StartSceneName() const {
    return SceneDataManagerWithDuplicate::Instance()->GetAppStartScene();
}

}  // namespace Services::Scenes
