// Making, scattering and launching the items of a reward transfer.
#include "Gameplay/UI/TransferItems/ItemEmitter.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <limits>

namespace Gameplay::UI::TransferItems {

namespace {
// Runs the items of a transfer through two coroutines that share _items and one cancellation
// source. EmitAsync fills the list with hidden items and raises OnEmitItemsEvent, on which a
// listener can call Push; PushAsync then launches them in the order they were made. Both starts go
// through RenewCancellation, so an older run ends at its next check of the token.
constexpr std::size_t ITEMS_CAPACITY = 100;
}  // namespace

ItemEmitter::ItemEmitter() { _items.reserve(ITEMS_CAPACITY); }

void ItemEmitter::Emit(const Engine::Prefab& itemPrefab, int32_t addedSum, int32_t partCount) {
    const int32_t parts = std::clamp(partCount, 1, std::numeric_limits<int32_t>::max());
    // A sum of 55 in 10 parts gives shares of 5. A sum of 3 in 10 parts gives shares of 1, which
    // add up to more than the sum; the receiver stops at its end sum. The lower limit on parts
    // also rules out a division by zero.
    const int32_t share = parts > addedSum ? 1 : addedSum / parts;
    Engine::Async::Start(EmitAsync(itemPrefab, parts, share, RenewCancellation()), *this);
}

void ItemEmitter::Push(Engine::GameObject& target) {
    Engine::Async::Start(PushAsync(Engine::Ref<Engine::GameObject>(target), RenewCancellation()), *this);
}

// The prefab is taken by value because the coroutine goes on after Emit has returned, when the
// caller's reference may no longer hold.
Engine::Task ItemEmitter::EmitAsync(Engine::Prefab itemPrefab, int32_t parts, int32_t share,
                                    Engine::CancellationToken token) {
    _items.clear();
    for (int32_t i = 0; i < parts; ++i) {
        _items.emplace_back(CreateItem(itemPrefab, share));
        co_await Engine::NextFrame();
        // Checked after each wait, since a newer run uses the same list and this one must not add
        // to it.
        if (token.IsCancellationRequested()) co_return;
    }
    // Has to stay the last step: a listener that calls Push cancels this very run.
    OnEmitItemsEvent.Invoke();
}

MoveItem& ItemEmitter::CreateItem(const Engine::Prefab& itemPrefab, int32_t share) {
    Engine::GameObject& object = Engine::Instantiate(itemPrefab, &GetGameObject());
    object.GetTransform().SetPosition(GetTransform().Position());
    object.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* item = object.GetComponent<MoveItem>();
    if (!item) item = &object.AddComponent<MoveItem>();
    item->Init(share);
    object.SetActive(false);
    return *item;
}

Engine::Task ItemEmitter::PushAsync(Engine::Ref<Engine::GameObject> target, Engine::CancellationToken token) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) MoveToPoint(*_items[i], target);
        co_await Engine::Delay(LAUNCH_INTERVAL);
        if (token.IsCancellationRequested()) co_return;
    }
}

void ItemEmitter::MoveToPoint(MoveItem& item, const Engine::Ref<Engine::GameObject>& target) const {
    item.GetGameObject().SetActive(true);
    const float scatterDuration = Engine::Random::Range(MIN_SCATTER_DURATION, MAX_SCATTER_DURATION);
    const float offsetX = Engine::Random::Range(-spawnRadius, spawnRadius);
    const float offsetY = Engine::Random::Range(-spawnRadius, spawnRadius);
    const glm::vec3 scatterPoint = GetTransform().Position() + glm::vec3(offsetX, offsetY, 0.0f);
    Engine::Ref<MoveItem> flying(item);
    // The callback holds references it can test, as the item or the target may be gone when the
    // scatter ends. It copies the two durations instead of reaching back to the emitter. The
    // target's position is read only then, so a target that moved during the scatter is still met.
    Engine::Tweens::Move(item.GetTransform(), scatterPoint, scatterDuration)
        .OnComplete([flying, target, min = minDuration, max = maxDuration] {
            if (!flying || !target) return;
            Engine::Tweens::Move(flying->GetTransform(), target->GetTransform().Position(),
                                 Engine::Random::Range(min, max));
        });
}

Engine::CancellationToken ItemEmitter::RenewCancellation() {
    CancelRun();
    _cts.emplace();
    return _cts->Token();
}

void ItemEmitter::CancelRun() {
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

void ItemEmitter::OnDestroy() { CancelRun(); }

}  // namespace Gameplay::UI::TransferItems
