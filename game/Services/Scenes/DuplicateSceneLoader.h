#pragma once
// Boot loader without loading screen for a level list with repeated scenes: the start scene comes
// from SceneDataManagerWithDuplicate.
#include "Services/Scenes/SimpleLoader.h"

namespace Services::Scenes {

class DuplicateSceneLoader : public SimpleLoader {
protected:
    std::string StartSceneName() const override;
};

}  // namespace Services::Scenes
