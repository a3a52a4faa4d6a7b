// A canvas takes part in drawing and touch routing through the World's UiSystem while enabled.
#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Canvas::OnCreate() { GetTransform().NoteChange(); }

void Canvas::OnDestroy() { GetTransform().NoteChange(); }

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(*this); }

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::Find()) system->RemoveCanvas(*this);
}

}  // namespace Engine
