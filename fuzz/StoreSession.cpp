// A session on the preference store as the game plays one: what it reads at start, what it
// writes on the way, and a win saved as one change.
#include "StoreSession.h"

namespace Fuzz {

void StoreSession::Play(Engine::PrefsStore& store) {
    for (const char* key : {LEVEL_KEY, BANK_KEY, RECORD_KEY, "SoundEffectsOn"}) {
        (void)store.HasKey(key);
        (void)store.GetInt(key);
        (void)store.GetString(key);
    }
    store.SetInt("SoundEffectsOn", 0);
    store.SetString("AnalyticsGameData", "{}");
    store.DeleteKey("AnalyticsGameData");
    store.Transact([&store] {
        const int bank = store.GetInt(BANK_KEY).value_or(0);
        store.SetInt(BANK_KEY, bank < BANK_CAP ? bank + REWARD : bank);
        store.SetString(RECORD_KEY, RECORD);
        store.SetInt(LEVEL_KEY, LEVEL);
    });
    store.Save();
}

}  // namespace Fuzz
