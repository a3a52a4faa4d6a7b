// The level records as the game reads them: the input is the text kept under a level's
// "LevelRecord.<scene>" key, as a damaged or hand-edited store would hold it. Reading it must give
// a record (one that cannot be read counts as never won), and a win and a coin unlock folded into
// it, in the game's order, must read back as the game wrote them: an unlock loses nothing of the
// record, a win is kept with its stars and its time.
#include "FuzzRun.h"

#include "Services/Data/Player/LevelRecords.h"
#include "engine/prefs/Prefs.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Fuzz::FuzzRun;
using Services::Data::Player::LevelRecord;
using Services::Data::Player::LevelRecords;

constexpr const char* SCENE = "Level_01";
constexpr float WIN_TIME = 42.5f;
constexpr int WIN_STARS = 2;

bool SameRecord(const LevelRecord& a, const LevelRecord& b) {
    return a.Won == b.Won && a.BestTime == b.BestTime && a.Stars == b.Stars && a.Unlocked == b.Unlocked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRun::QuietWorld();
    Engine::Prefs::DeleteAll();
    Engine::Prefs::SetString(std::string(LevelRecords::KEY_PREFIX) + SCENE,
                             std::string(reinterpret_cast<const char*>(data), size));
    const LevelRecords records;
    const LevelRecord read = records.Get(SCENE);
    FuzzRun::Require(read.Stars >= 0 && read.Stars <= 3, "a record read with stars outside 0..3");

    records.Unlock(SCENE);
    LevelRecord unlocked = records.Get(SCENE);
    FuzzRun::Require(unlocked.Unlocked, "a level unlocked with coins reads back as locked");
    unlocked.Unlocked = read.Unlocked;
    FuzzRun::Require(SameRecord(unlocked, read), "an unlock changed the record's win, stars or time");

    const LevelRecord won = records.RecordWin(SCENE, WIN_TIME, WIN_STARS);
    FuzzRun::Require(won.Won && won.Unlocked && won.Stars >= WIN_STARS && won.BestTime <= WIN_TIME,
                     "a win folded into the record lost the win, its stars, its time or the unlock");
    FuzzRun::Require(SameRecord(records.Get(SCENE), won), "a record the game wrote reads back otherwise");
    return 0;
}
