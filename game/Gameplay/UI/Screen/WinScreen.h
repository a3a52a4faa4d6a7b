#pragma once
// The screen shown when the player has won: a continue button whose click raises
// PressContinueEvent once, and the level's reward. The first time the screen shows, LEVEL_REWARD
// coins are added to the player's bank at once (so leaving on the win screen loses nothing) and
// fly as a reward transfer into the coin counter, which counts from the old balance to the new.
// The transfer is only a show: continue works at any moment of it.
#include "Gameplay/UI/Screen/GameScreen.h"
#include "Gameplay/UI/TransferItems/ItemTransferController.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace Gameplay::UI::Screen {

class WinScreen final : public GameScreen {
public:
    static constexpr int32_t LEVEL_REWARD = 50;  // coins per won level

    void SetContinueButton(Engine::Ref<Engine::Button> continueButton);
    // The transfer whose receiver is the coin counter; without one no reward is paid.
    void SetRewardTransfer(Engine::Ref<TransferItems::ItemTransferController> rewardTransfer);

    // The base step, then the continue button's object is switched off as well.
    void Init() override;
    // Switches the continue button's object.
    void EnableMainElements(bool isActive) override;
    // The base step, then the reward on the first showing.
    void Show() override;

    void OnClickContinue();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void PayReward();

    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<TransferItems::ItemTransferController> _rewardTransfer;
    bool _isRewardPaid = false;
};

}  // namespace Gameplay::UI::Screen
