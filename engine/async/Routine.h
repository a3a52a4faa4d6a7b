#pragma once
// A routine started by a component: a task bound to the component that also stops when the
// component's object is deactivated.
#include "engine/async/Task.h"

namespace Engine {

struct RoutineHandle {
    TaskHandle task;
    bool IsRunning() const { return task.IsRunning(); }
};

}  // namespace Engine
