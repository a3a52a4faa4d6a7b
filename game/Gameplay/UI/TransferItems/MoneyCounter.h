#pragma once
// A reward receiver that shows the sum as a number (the coin counter), with the coin sound for
// every coin counted in.
#include "Gameplay/UI/TransferItems/ItemReceiver.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Gameplay::UI::TransferItems {

class MoneyCounter final : public ItemReceiver {
public:
    void SetMoneyText(Engine::Ref<Engine::Text> moneyText) { _moneyText = moneyText; }

    void OnCreate() override;

protected:
    void ResetResult() override;
    void ShowResult() override;

private:
    void ShowSum(int32_t sum);
    void OnReceiveItemHandler();

    Engine::Ref<Engine::Text> _moneyText;
};

}  // namespace Gameplay::UI::TransferItems
