#pragma once
// One published touch record: the state of the press, where it began, where the finger is now,
// and the direction and pixel distance between the two. ProcessInput builds records from a touch
// handler and drops those that repeat the last published one, so a finger held still does not
// flood the listeners. The last published record is shared by every handler for the whole run,
// so it carries over from one level scene to the next.
#include "Gameplay/Player/EInputState.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Gameplay::Player {

class TouchInputHandler;

struct InputData {
    // Squared pixel distance below which two points count as the same (0.1 pixel apart).
    static constexpr float COMPARE_GAP = 0.01f;

    EInputState State = EInputState::None;
    glm::vec3 StartPoint{0.0f};
    glm::vec3 EndPoint{0.0f};
    glm::vec3 Direction{0.0f};  // unit vector from start to end, or zero
    float Distance = 0.0f;      // pixels from start to end

    // Builds a record from the handler's press and publishes it through the handler, unless it
    // repeats the last published record and is not an End. Returns the published record or, when
    // suppressed, the last published one.
    static InputData ProcessInput(TouchInputHandler& handler);

    // Start points and end points both within COMPARE_GAP; state, direction and distance are
    // not compared. Approximate, so deliberately not operator==.
    bool Equals(const InputData& other) const;

    // The End record that closes a press without a release point (the touch was cancelled or
    // control switched off): both points are zero.
    bool IsEndWithoutRelease() const {
        return State == EInputState::End && StartPoint == glm::vec3(0.0f) && EndPoint == glm::vec3(0.0f);
    }

    // The last published record of the run; none before the first.
    static const std::optional<InputData>& LastInput();
    static void SetLastInput(std::optional<InputData> record);
};

}  // namespace Gameplay::Player
