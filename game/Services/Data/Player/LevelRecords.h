#pragma once
// The player's record of each level in the preference store, one entry per level under
// "LevelRecord.<scene name>" as a small JSON object: whether it was won, the best time of a win,
// the most stars earned and whether it was unlocked with coins. A missing entry is a level never
// won; an entry that cannot be read counts as missing and is logged with its key and value.
#include <string>

namespace Services::Data::Player {

struct LevelRecord {
    bool Won = false;
    float BestTime = 0.0f;  // game seconds of the fastest win, when won
    int Stars = 0;          // 0..3
    bool Unlocked = false;  // opened with coins before the level before it was won
};

class LevelRecords {
public:
    static constexpr const char* KEY_PREFIX = "LevelRecord.";

    LevelRecord Get(const std::string& sceneName) const;
    // Folds a win into the level's record: the best time and the most stars are kept.
    LevelRecord RecordWin(const std::string& sceneName, float time, int stars) const;
    void Unlock(const std::string& sceneName) const;

private:
    void Save(const std::string& sceneName, const LevelRecord& record) const;
};

}  // namespace Services::Data::Player
