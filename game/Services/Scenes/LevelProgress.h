#pragma once
// How far the player has come through the level list, from the record of every listed level, and
// the one rule of which levels are open: the first level, every level won, every level bought
// with coins, and the level after a won one. The level select shows it, and the places Play and
// Continue go to (the saved level, the level after a win) are open by the same rule, so no
// screen ever offers a level that another calls locked.
#include "Services/Data/Player/LevelRecords.h"
#include "Services/Data/Scene/ScenesDataConfig.h"

#include <cstddef>
#include <vector>

namespace Services::Scenes {

class LevelProgress {
public:
    explicit LevelProgress(std::vector<Data::Player::LevelRecord> records) : _records(std::move(records)) {}
    // The stored record of every level of `list`, in list order.
    static LevelProgress Read(const Data::Scene::ScenesDataConfig& list);

    bool IsOpen(size_t index) const;
    // The first level not yet won; the list's size once every level is.
    size_t FirstUnbeaten() const;

private:
    std::vector<Data::Player::LevelRecord> _records;
};

}  // namespace Services::Scenes
