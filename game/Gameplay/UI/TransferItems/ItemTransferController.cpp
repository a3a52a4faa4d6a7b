// Wiring one reward transfer from emitter to receiver.
#include "Gameplay/UI/TransferItems/ItemTransferController.h"

#include <cstdlib>

namespace Gameplay::UI::TransferItems {

// Joins emitter and receiver through their events. ShowItemWithAnimation resets the receiver,
// listens to both and starts the emission; the emitter's event launches the items, and the arrival
// that makes the count PARTS_COUNT settles the sum and starts the delayed callback. SetParts must
// come first, because the emitter and receiver are used there without a test.
void ItemTransferController::SetParts(const Parts& parts) {
    _itemEmitter = parts.Emitter;
    _itemReceiver = parts.Receiver;
    _coinPrefab = parts.CoinPrefab;
}

void ItemTransferController::ShowItemWithAnimation(int32_t startSum, int32_t endSum, int32_t maxAmount,
                                                   std::function<void()> callback) {
    _completedCallback = std::move(callback);
    _receiveCounter = 0;
    // A completion still waiting from the transfer before would otherwise run the new callback too
    // early.
    StopRoutine(_completeRoutine);
    // Detached before listening again, so a restart in mid-transfer does not leave doubled
    // listeners.
    DetachFromParts();
    _itemReceiver->Init(startSum, endSum, maxAmount);
    _itemReceiver->ReceiveItemEvent.Add(this, &ItemTransferController::OnReceiveItem);
    _itemEmitter->OnEmitItemsEvent.Add(this, &ItemTransferController::OnEmitItemsHandler);
    _itemEmitter->Emit(_coinPrefab, std::abs(startSum - endSum), PARTS_COUNT);
}

void ItemTransferController::OnEmitItemsHandler() {
    _itemEmitter->OnEmitItemsEvent.Remove(this, &ItemTransferController::OnEmitItemsHandler);
    // Making the items takes several frames, so the receiver may be gone by now.
    if (_itemReceiver) _itemEmitter->Push(_itemReceiver->GetGameObject());
}

void ItemTransferController::OnReceiveItem() {
    ++_receiveCounter;
    // Tests for equality, so a contact beyond the full count starts no second completion.
    if (_receiveCounter != PARTS_COUNT) return;
    _itemReceiver->Complete();
    _completeRoutine = StartRoutine(CompleteAfterDelayAsync());
}

Engine::Task ItemTransferController::CompleteAfterDelayAsync() {
    co_await Engine::Delay(RECEIVE_COMPLETE_DELAY);
    if (_completedCallback) _completedCallback();
}

void ItemTransferController::DetachFromParts() {
    if (_itemReceiver) _itemReceiver->ReceiveItemEvent.Remove(this, &ItemTransferController::OnReceiveItem);
    if (_itemEmitter) _itemEmitter->OnEmitItemsEvent.Remove(this, &ItemTransferController::OnEmitItemsHandler);
}

void ItemTransferController::OnDestroy() { DetachFromParts(); }

}  // namespace Gameplay::UI::TransferItems
