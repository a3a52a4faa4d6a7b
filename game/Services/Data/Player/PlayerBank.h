#pragma once
// The player's money in the preference store. A stored sum below zero is no balance the game can
// have made: it is logged and reads as the caller's default, so it is neither shown nor spent,
// and the next payment replaces it. (A sum beyond the integer range the store itself reads as
// absent, with its own log line.)
namespace Services::Data::Player {

class PlayerBank {
public:
    // The stored sum, or `defaultSum` when none was ever saved or the stored one is not a balance.
    int GetAmountMoney(int defaultSum) const;
    void SaveMoney(int sum) const;
};

}  // namespace Services::Data::Player
