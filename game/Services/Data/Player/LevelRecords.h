#pragma once
// The player's record of each level in the preference store, one entry per level under
// "LevelRecord.<scene name>" as a small JSON object: whether it was won, the best time of a win,
// the most stars earned, whether it was unlocked with coins, and the best win's curve (the
// player's share of the units on the map, in percent, once a game second), which the end screens
// draw as a ghost beside the run just played. A missing entry is a level never
// won. An entry is read field by field: a field missing keeps its default, a field of the wrong
// type or out of range is logged with the key and the stored text and reads as its default, and
// only a text that is no JSON object at all reads as a record never won (logged the same way).
#include <string>
#include <vector>

namespace Services::Data::Player {

struct LevelRecord {
    bool Won = false;
    float BestTime = 0.0f;  // game seconds of the fastest win; 0 when not known
    int Stars = 0;          // 0..3
    bool Unlocked = false;  // opened with coins before the level before it was won
    std::vector<int> BestCurve;  // of the win that set BestTime; empty when not known
};

class LevelRecords {
public:
    static constexpr const char* KEY_PREFIX = "LevelRecord.";
    static constexpr int MAX_STARS = 3;
    // A quarter of an hour of seconds; a longer win keeps its first quarter hour.
    static constexpr size_t MAX_CURVE = 900;

    LevelRecord Get(const std::string& sceneName) const;
    bool Has(const std::string& sceneName) const;
    // Folds a win into the level's record: the best time and the most stars are kept, and the
    // curve of the win that is the best.
    LevelRecord RecordWin(const std::string& sceneName, float time, int stars, std::vector<int> curve = {}) const;
    void Unlock(const std::string& sceneName) const;
    void Save(const std::string& sceneName, const LevelRecord& record) const;
};

}  // namespace Services::Data::Player
