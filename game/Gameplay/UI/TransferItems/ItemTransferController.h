#pragma once
// Runs one reward transfer: the emitter makes PARTS_COUNT items carrying the difference between
// the two sums, launches them at the receiver, and the receiver counts each arrival into its
// display. RECEIVE_COMPLETE_DELAY after the last arrival the caller's callback runs. Fewer
// arrivals (items lost on the way) never call it.
#include "Gameplay/UI/TransferItems/ItemEmitter.h"
#include "Gameplay/UI/TransferItems/ItemReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>

namespace Gameplay::UI::TransferItems {

class ItemTransferController : public Engine::Component {
public:
    static constexpr int32_t PARTS_COUNT = 10;
    static constexpr float RECEIVE_COMPLETE_DELAY = 1.5f;

    struct Parts {
        Engine::Ref<ItemEmitter> Emitter;
        Engine::Ref<ItemReceiver> Receiver;
        Engine::Prefab CoinPrefab;
    };
    // The emitter, receiver and item template, set once by the recipe.
    void SetParts(const Parts& parts);

    // Starts a transfer from `startSum` to `endSum` (`maxAmount`: full scale of a bar receiver);
    // `callback` runs once the transfer is done. A new transfer replaces a running one.
    void ShowItemWithAnimation(int32_t startSum, int32_t endSum, int32_t maxAmount, std::function<void()> callback);

    void OnReceiveItem();
    void OnEmitItemsHandler();

    void OnDestroy() override;

private:
    Engine::Task CompleteAfterDelayAsync();
    void DetachFromParts();

    Engine::Ref<ItemEmitter> _itemEmitter;
    Engine::Ref<ItemReceiver> _itemReceiver;
    Engine::Prefab _coinPrefab;
    std::function<void()> _completedCallback;
    int32_t _receiveCounter = 0;
    Engine::RoutineHandle _completeRoutine;
};

}  // namespace Gameplay::UI::TransferItems
