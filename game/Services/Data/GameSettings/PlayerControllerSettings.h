#pragma once
// Tuning of the player's touch control.
namespace Services::Data::GameSettings {

struct PlayerControllerSettings {
    float RayDistance = 1000.0f;    // world units: reach of the ray that picks nodes
    float DoubleClickDelay = 0.2f;  // seconds: longest gap of a double tap (upgrade)
};

}  // namespace Services::Data::GameSettings
