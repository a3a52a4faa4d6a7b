// The open-level rule over the records of the level list.
#include "Services/Scenes/LevelProgress.h"

#include <algorithm>

namespace Services::Scenes {

using Data::Player::LevelRecord;

LevelProgress LevelProgress::Read(const Data::Scene::ScenesDataConfig& list) {
    const Data::Player::LevelRecords stored;
    std::vector<LevelRecord> records;
    // One record per list entry, repeated scenes included, keeps record indexes equal to list
    // positions.
    for (const auto& scene : list.Scenes()) records.push_back(stored.Get(scene.SceneName()));
    return LevelProgress(std::move(records));
}

bool LevelProgress::IsOpen(size_t index) const {
    if (index >= _records.size()) return false;
    const LevelRecord& record = _records[index];
    // Testing index 0 first keeps index - 1 from wrapping around.
    return index == 0 || record.Won || record.Unlocked || _records[index - 1].Won;
}

// Wins beyond a gap do not count: won, unbeaten, won gives 1. An empty list gives 0.
size_t LevelProgress::FirstUnbeaten() const {
    const auto unbeaten = std::find_if(_records.begin(), _records.end(), [](const LevelRecord& r) { return !r.Won; });
    return static_cast<size_t>(unbeaten - _records.begin());
}

}  // namespace Services::Scenes
