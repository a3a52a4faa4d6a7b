#pragma once
// One flying item of a reward transfer (a coin, a point). It carries its share of the sum and a
// 100 x 100 trigger box, so the receiver notices it by a 2D trigger contact.
#include "engine/core/Component.h"

#include <cstdint>

namespace Gameplay::UI::TransferItems {

class MoveItem final : public Engine::Component {
public:
    static constexpr float COLLIDER_SIZE = 100.0f;

    // Makes the object's box collider (adding one if it has none) a trigger of COLLIDER_SIZE.
    void OnCreate() override;

    void Init(int32_t sum) { _sum = sum; }
    int32_t GetSum() const { return _sum; }

private:
    int32_t _sum = 0;
};

}  // namespace Gameplay::UI::TransferItems
