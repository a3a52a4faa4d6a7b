#pragma once
// The source of a reward transfer. Emit splits the sum into equal shares and makes one hidden item
// per frame as children of the emitter; once all exist it raises OnEmitItemsEvent. Push then
// launches them every 50 ms: each scatters around the emitter, then flies to the target.
//
// Only one emit or push runs at a time: starting one cancels the one before, and destroying the
// emitter cancels whatever runs.
#include "Gameplay/UI/TransferItems/MoveItem.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Gameplay::UI::TransferItems {

class ItemEmitter final : public Engine::Component {
public:
    static constexpr float MIN_SCATTER_DURATION = 0.2f;
    static constexpr float MAX_SCATTER_DURATION = 0.5f;
    static constexpr float LAUNCH_INTERVAL = 0.05f;

    float spawnRadius = 500.0f;  // half-width of the square the items scatter in, screen units
    float minDuration = 0.25f;   // shortest flight to the target, seconds
    float maxDuration = 0.5f;    // longest flight to the target, seconds

    Engine::Signal<> OnEmitItemsEvent;

    ItemEmitter();

    // Makes max(1, partCount) items from `itemPrefab` (an item without a MoveItem gets one), each
    // carrying addedSum / parts (at least 1; the remainder is dropped).
    void Emit(const Engine::Prefab& itemPrefab, int32_t addedSum, int32_t partCount);
    // Launches the emitted items one after another toward `target`.
    void Push(Engine::GameObject& target);

    // The items of the current transfer, in creation order.
    const std::vector<Engine::Ref<MoveItem>>& Items() const { return _items; }

    void OnDestroy() override;

private:
    Engine::Task EmitAsync(Engine::Prefab itemPrefab, int32_t parts, int32_t share, Engine::CancellationToken token);
    Engine::Task PushAsync(Engine::Ref<Engine::GameObject> target, Engine::CancellationToken token);
    MoveItem& CreateItem(const Engine::Prefab& itemPrefab, int32_t share);
    void MoveToPoint(MoveItem& item, const Engine::Ref<Engine::GameObject>& target) const;
    // A fresh cancellation source for the run about to start; the one before is cancelled.
    Engine::CancellationToken RenewCancellation();
    void CancelRun();

    std::vector<Engine::Ref<MoveItem>> _items;
    std::optional<Engine::CancellationTokenSource> _cts;
};

}  // namespace Gameplay::UI::TransferItems
