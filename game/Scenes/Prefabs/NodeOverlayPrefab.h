#pragma once
// The node overlay template: a NodeUI root with the info block (the counter: the bar over its
// track with the count written across it, the upgrade outline around it and the upgrade
// indicator beyond its right end, all following the counter's width; the level on its badge; the
// cool-down ring with its seconds) and the crossed-swords animation whose strike event reaches
// the overlay through an AnimationProvider. A crowded label hides the badge and narrows the
// counter (NodeUI::SetCompactLabel). Colours per race come from the map settings at the
// overlay's Init, so the template itself needs none.
#include "Services/Data/GameSettings/MapSettings.h"
#include "engine/core/Prefab.h"

namespace Scenes::Prefabs {

class NodeOverlayPrefab {
public:
    static constexpr const char* NAME = "NodeUI";
    // The swords clip: the blades swing in, meet at SWORDS_STRIKE_TIME and swing back.
    static constexpr const char* SWORDS_CLIP = "SWORDS";
    static constexpr float SWORDS_STRIKE_TIME = 0.3f;
    static constexpr float SWORDS_CLIP_DURATION = 0.6f;

    static Engine::Prefab Create();
    // Gives the map settings the overlay template when they have none yet.
    static void AssignTemplate(Services::Data::GameSettings::MapSettings& mapSettings);
};

}  // namespace Scenes::Prefabs
