#pragma once
// The player's money in the preference store.
namespace Services::Data::Player {

class PlayerBank {
public:
    // The stored sum, or `defaultSum` when none was ever saved.
    int GetAmountMoney(int defaultSum) const;
    void SaveMoney(int sum) const;
};

}  // namespace Services::Data::Player
