// Building, comparing and de-duplicating touch records.
#include "Gameplay/Player/InputData.h"

#include "Gameplay/Player/TouchInputHandler.h"
#include "Util/Vector3Math.h"
#include "engine/core/World.h"

#include <glm/geometric.hpp>

namespace Gameplay::Player {

namespace {

// The last touch record of the current World's run.
struct LastInput {
    std::optional<InputData> record;
};

std::optional<InputData>& LastInputSlot() { return Engine::World::Current().Slots().Get<LastInput>().record; }

InputData RecordOf(const TouchInputHandler& handler) {
    InputData record;
    record.State = handler.State();
    record.StartPoint = handler.StartPoint();
    record.EndPoint = handler.EndPoint();
    // A Start record gets zero distance and direction whatever end point the handler holds.
    const glm::vec3 delta = record.State == EInputState::Start ? glm::vec3(0.0f) : record.EndPoint - record.StartPoint;
    record.Distance = glm::length(delta);
    // Guards against dividing by a zero length; a drag from (0,0,0) to (3,4,0) gives Distance 5
    // and Direction (0.6, 0.8, 0).
    record.Direction = delta == glm::vec3(0.0f) ? glm::vec3(0.0f) : delta / record.Distance;
    return record;
}

}  // namespace

InputData InputData::ProcessInput(TouchInputHandler& handler) {
    const InputData record = RecordOf(handler);
    const std::optional<InputData>& last = LastInput();
    // Equals ignores State, so without the End exception a finger lifted where it last rested
    // would have its release dropped.
    if (last && record.Equals(*last) && record.State != EInputState::End) return *last;
    // Stored before the event is raised, so a listener reading LastInput already sees this record.
    SetLastInput(record);
    handler.RaiseEvent(record);
    return record;
}

bool InputData::Equals(const InputData& other) const {
    return Vector3Math::CompareApproximately(other.StartPoint, StartPoint, COMPARE_GAP) &&
           Vector3Math::CompareApproximately(other.EndPoint, EndPoint, COMPARE_GAP);
}

const std::optional<InputData>& InputData::LastInput() { return LastInputSlot(); }

void InputData::SetLastInput(std::optional<InputData> record) { LastInputSlot() = record; }

}  // namespace Gameplay::Player
