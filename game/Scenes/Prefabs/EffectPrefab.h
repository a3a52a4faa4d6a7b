#pragma once
// The effect templates: one particle effect per kind of pooled effect (defence burst, sword
// strike, red and blue upgrade start and completion, win) carrying a GameWorldVFX of that kind,
// and the win effect played in front of the camera, which carries a WinVFX and is never pooled.
// Their looks and life times are the game's effect assets, kept here as code.
#include "Core/VfxType.h"
#include "Services/Data/GameSettings/VFXSettings.h"
#include "engine/core/Prefab.h"

namespace Scenes::Prefabs {

class EffectPrefab {
public:
    // The pooled template of `type`.
    static Engine::Prefab Create(Core::VfxType type);
    // The win effect template.
    static Engine::Prefab CreateWin();
    // Gives every entry of the effect collection that has no template yet the template of its
    // kind, and the settings the win template when they have none.
    static void AssignTemplates(Services::Data::GameSettings::VFXSettings& settings);
};

}  // namespace Scenes::Prefabs
