#pragma once
// The look of units: the big unit standing on a node and the small units travelling between nodes.
#include "engine/core/Color.h"
#include "engine/tween/Ease.h"

namespace Services::Data::GameSettings {

struct UnitViewSettings {
    struct BigUnitView {
        float CreateRotationAngle = 165.0f;  // degrees: resting turn about the vertical axis
        float RotationDuration = 0.2f;       // seconds per smooth turn
        float MinScale = 4.0f;               // scale at level BASE
        float ScaleStep = 0.25f;             // scale added per warrior level
        float CreateScaleFXDuration = 1.5f;  // seconds of the growing-in effect
        Engine::Ease CreateScaleFXEaseCurve = Engine::Ease::InOutElastic;
        Engine::Color AlbedoRestoreColor{0.5f, 0.5f, 0.5f, 1.0f};  // while the node cools down
        Engine::Color EmissionRestoreColor{0.5f, 0.5f, 0.5f, 1.0f};
    };

    struct SmallUnitView {
        float Scale = 2.0f;
    };

    BigUnitView BigUnit;
    SmallUnitView SmallUnit;
};

}  // namespace Services::Data::GameSettings
