// The item's trigger box.
#include "Gameplay/UI/TransferItems/MoveItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace Gameplay::UI::TransferItems {

// Gives the item its square trigger box; a collider already on the object is reused, and its own
// size and trigger setting are overwritten.
void MoveItem::OnCreate() {
    auto* collider = GetComponent<Engine::BoxCollider2D>();
    if (!collider) collider = &GetGameObject().AddComponent<Engine::BoxCollider2D>();
    collider->SetTrigger(true);
    collider->SetSize({COLLIDER_SIZE, COLLIDER_SIZE});
}

}  // namespace Gameplay::UI::TransferItems
