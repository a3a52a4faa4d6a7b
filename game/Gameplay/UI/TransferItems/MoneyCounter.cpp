// The coin counter's text.
#include "Gameplay/UI/TransferItems/MoneyCounter.h"

#include <fmt/format.h>

namespace Gameplay::UI::TransferItems {

void MoneyCounter::ResetResult() { ShowSum(_startSum); }

void MoneyCounter::ShowResult() { ShowSum(CurrentSum()); }

void MoneyCounter::ShowSum(int32_t sum) {
    if (_moneyText) _moneyText->SetText(fmt::format("{0}", sum));
}

} // namespace Gameplay::UI::TransferItems
