// Receiving transfer items by trigger contact.
#include "Gameplay/UI/TransferItems/ItemReceiver.h"

#include "Gameplay/UI/TransferItems/MoveItem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cstdlib>

namespace Gameplay::UI::TransferItems {

// Adds up the shares of arriving items and turns them into a sum between start and end. A contact
// adds its share, has the subclass redraw through ShowResult and then raises ReceiveItemEvent.
// Init must come before the first item, as it sets the range and clears the count.
void ItemReceiver::OnCreate() {
    if (!GetComponent<Engine::Rigidbody2D>()) GetGameObject().AddComponent<Engine::Rigidbody2D>();
    if (!GetComponent<Engine::BoxCollider2D>()) GetGameObject().AddComponent<Engine::BoxCollider2D>();
}

void ItemReceiver::Init(int32_t startSum, int32_t endSum, int32_t maxAmount) {
    GetComponent<Engine::Rigidbody2D>()->SetGravityScale(0.0f);
    _startSum = startSum;
    _maxAmount = maxAmount;
    _endSum = endSum;
    _enterAmount = 0;
    // Called last because the subclasses draw from the fields set above.
    ResetResult();
}

void ItemReceiver::Complete() {
    if (CurrentSum() == _endSum) return;
    _enterAmount = std::abs(_endSum - _startSum);
    ShowResult();
}

void ItemReceiver::OnTriggerEnter2D(Engine::BoxCollider2D& other) {
    auto* item = other.GetComponent<MoveItem>();
    if (!item) return;
    _enterAmount += item->GetSum();
    item->GetGameObject().SetActive(false);
    ShowResult();
    ReceiveItemEvent.Invoke();
}

// From 100 to 130 with 45 received the move stops at 30 and gives 130; from 130 to 100 with 10
// received it gives 120. The difference is taken in 64 bits, as two 32-bit sums can lie further
// apart than 32 bits hold.
int32_t ItemReceiver::CurrentSum() const {
    const int64_t change = static_cast<int64_t>(_endSum) - _startSum;
    const int64_t moved = std::min<int64_t>(_enterAmount, std::abs(change));
    return static_cast<int32_t>(_startSum + (change < 0 ? -moved : moved));
}

}  // namespace Gameplay::UI::TransferItems
