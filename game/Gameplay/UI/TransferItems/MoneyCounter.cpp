// The coin counter's text.
#include "Gameplay/UI/TransferItems/MoneyCounter.h"

#include "Gameplay/FX/GameSounds.h"
#include "engine/audio/Audio.h"

#include <fmt/format.h>

namespace Gameplay::UI::TransferItems {

// Writes the receiver's sum as plain text and plays the coin sound on ReceiveItemEvent. As the
// sound hangs on the event and not on ShowResult, a reset or Complete changes the number silently.
void MoneyCounter::OnCreate() {
    ItemReceiver::OnCreate();
    ReceiveItemEvent.Add(this, &MoneyCounter::OnReceiveItemHandler);
}

void MoneyCounter::OnReceiveItemHandler() { Engine::Audio::PlayEffect(Gameplay::FX::GameSounds::COIN); }

void MoneyCounter::ResetResult() { ShowSum(_startSum); }

void MoneyCounter::ShowResult() { ShowSum(CurrentSum()); }

void MoneyCounter::ShowSum(int32_t sum) {
    if (_moneyText) _moneyText->SetText(fmt::format("{0}", sum));
}

}  // namespace Gameplay::UI::TransferItems
