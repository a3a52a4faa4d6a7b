#pragma once
// The target of a reward transfer: every item that touches it (a 2D trigger contact) adds its
// share, is hidden, and the display is updated. The display runs from the start sum toward the
// end sum in the direction of the change and never passes the end sum, whatever the shares add
// up to; Complete settles it on the end sum.
//
// The object needs a 2D rigid body and a box collider; missing ones are added on creation.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics/ITriggerListener2D.h"

#include <cstdint>

namespace Gameplay::UI::TransferItems {

class ItemReceiver : public Engine::Component, public Engine::ITriggerListener2D {
public:
    Engine::Signal<> ReceiveItemEvent;

    void OnCreate() override;

    // Starts a transfer from `startSum` to `endSum`; `maxAmount` is the full scale of a bar. The
    // shares received so far are forgotten and the display shows the start sum.
    void Init(int32_t startSum, int32_t endSum, int32_t maxAmount);
    // Shows the end sum, as if every share had arrived in full (nothing when it already does).
    void Complete();

    void OnTriggerEnter2D(Engine::BoxCollider2D& other) override;

protected:
    virtual void ResetResult() = 0;
    virtual void ShowResult() = 0;

    // The sum to show now: the start sum moved by the shares received, stopped at the end sum.
    int32_t CurrentSum() const;

    int32_t _startSum = 0;
    int32_t _enterAmount = 0;
    int32_t _maxAmount = 0;

private:
    int32_t _endSum = 0;
};

}  // namespace Gameplay::UI::TransferItems
