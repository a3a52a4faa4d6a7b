#pragma once
// The developer's debug panel: shown only when the configuration asks for it, and able to restart
// the current level from its controls (the panel's buttons are scene content).
#include "engine/core/Component.h"

namespace Util {

class DebugUI : public Engine::Component {
public:
    // Shows the panel when GameProcessConfig.IsShowDebugUI is set; hidden when it is not or when
    // no configuration is loaded.
    void OnFirstFrame() override;

    // Loads the active scene again by name, which discards the level and starts it afresh.
    void RestartCurrentScene();
};

}  // namespace Util
