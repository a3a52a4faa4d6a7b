#pragma once
// Where the level camera stands so that the whole board fills a given part of the portrait
// canvas: the part the HUD leaves free during play, or the band between an end screen's summary
// and its buttons. The camera's tilt and lens are fixed; only its position is solved for. Under
// the tilt the far rows shrink and the board's outline on screen is a trapezoid, so the fit
// projects the board's actual corners rather than its flat extent, and keeps the largest board
// whose projected outline lies inside the area, centred in it.
#include "engine/ui/Rect.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Gameplay::GameCamera {

struct CameraPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class BoardFraming {
public:
    // A camera looking north (+z) and down by `pitchDegrees`, with the vertical field of view
    // `fieldOfViewDegrees` on the logical canvas, placed so that every point of `boardPoints`
    // projects inside `area` (logical pixels) and the board is as large as the area allows.
    // Throws std::invalid_argument for no points or an empty area.
    static CameraPose Fit(const std::vector<glm::vec3>& boardPoints, const Engine::Rect& area, float pitchDegrees,
                          float fieldOfViewDegrees);
    // The rotation of that camera.
    static glm::quat LookingNorth(float pitchDegrees);
};

}  // namespace Gameplay::GameCamera
