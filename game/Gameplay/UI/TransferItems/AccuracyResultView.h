#pragma once
// The transfer shown on a result screen; it is an ItemTransferController under its own name so a
// scene can tell the result's transfer from others.
#include "Gameplay/UI/TransferItems/ItemTransferController.h"

namespace Gameplay::UI::TransferItems {

class AccuracyResultView final : public ItemTransferController {};

}  // namespace Gameplay::UI::TransferItems
