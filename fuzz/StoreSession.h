#pragma once
// What the game does with its preference store in one session, for the store fuzzers: the
// progress keys read as both kinds of value, single writes, and a win saved as one change that
// belongs together (the bank, the level's record and the saved level).
#include "engine/prefs/PrefsStore.h"

namespace Fuzz {

class StoreSession {
public:
    // The values the session leaves behind.
    static constexpr const char* BANK_KEY = "PlayerBank";
    static constexpr const char* LEVEL_KEY = "NextSceneName";
    static constexpr const char* RECORD_KEY = "LevelRecord.Level_01";
    static constexpr int LEVEL = 3;
    static constexpr int REWARD = 50;
    static constexpr int BANK_CAP = 1'000'000;  // a stored bank beyond it takes no reward: no overflow
    static constexpr const char* RECORD = R"({"best_time":12.5,"stars":2,"unlocked":false,"won":true})";

    static void Play(Engine::PrefsStore& store);
};

}  // namespace Fuzz
