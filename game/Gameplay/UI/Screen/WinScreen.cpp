// The win screen's continue button and reward.
#include "Gameplay/UI/Screen/WinScreen.h"

#include "Services/Data/DataManager.h"
#include "Services/Events/GameEvents.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <limits>

namespace Gameplay::UI::Screen {

// Pays the level reward once and raises the continue event from its button. Init leaves the button
// hidden until EnableMainElements switches it on. Show ends in PayReward, which saves the new
// balance and then hands the old and new sums to the transfer for display.
void WinScreen::SetContinueButton(Engine::Ref<Engine::Button> continueButton) { _continueButton = continueButton; }

void WinScreen::SetRewardTransfer(Engine::Ref<TransferItems::ItemTransferController> rewardTransfer) {
    _rewardTransfer = rewardTransfer;
}

void WinScreen::Init() {
    GameScreen::Init();
    EnableMainElements(false);
}

void WinScreen::EnableMainElements(bool isActive) {
    if (_continueButton) _continueButton->GetGameObject().SetActive(isActive);
}

void WinScreen::Show() {
    GameScreen::Show();
    PayReward();
}

// The bank is written before the coins fly; a balance near the top of the range stops there.
void WinScreen::PayReward() {
    // The flag is set only past this test, so a showing without a transfer leaves the reward open
    // for a later one.
    if (_isRewardPaid || !_rewardTransfer) return;
    _isRewardPaid = true;
    const Services::Data::DataManager dataManager;
    const int32_t startSum = dataManager.Bank.GetAmountMoney(0);
    // Added in 64 bits because the sum can leave the 32-bit range: 2147483630 + 50 is stored as
    // 2147483647.
    const int32_t endSum =
        static_cast<int32_t>(std::min<int64_t>(int64_t{startSum} + LEVEL_REWARD, std::numeric_limits<int32_t>::max()));
    dataManager.Bank.SaveMoney(endSum);
    _rewardTransfer->ShowItemWithAnimation(startSum, endSum, endSum, {});
}

void WinScreen::OnClickContinue() { RaisePressOnce<Services::Events::PressContinueEvent>(_continueButton); }

void WinScreen::Subscribe() {
    if (_continueButton) _continueButton->Click.Add(this, &WinScreen::OnClickContinue);
}

void WinScreen::Unsubscribe() {
    if (_continueButton) _continueButton->Click.Remove(this, &WinScreen::OnClickContinue);
}

}  // namespace Gameplay::UI::Screen
