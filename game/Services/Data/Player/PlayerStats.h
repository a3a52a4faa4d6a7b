#pragma once
// The player's points and cosmetic (scraper) index in the preference store; both 0 until set.
namespace Services::Data::Player {

class PlayerStats {
public:
    int GetPointAmount() const;
    void SetPoints(int pointsAmount) const;
    int GetScraperIndex() const;
    void SetScraperIndex(int index) const;
};

}  // namespace Services::Data::Player
