#pragma once
// The page's side of keeping the player's progress when the game is open in several tabs of one
// browser, which share one localStorage. The first tab plays and saves; its store writes only the
// keys it changed, on the entry as it stands, and takes in at once what another tab wrote. A tab
// opened while another holds the game holds every change in memory and says so on the banner
// ("the game is already open in another tab"); it saves from the moment the other tab closes.
// Until the tab knows which it is (a moment at start), its changes wait.
#include "engine/platform/web/BrowserTabLock.h"
#include "engine/platform/web/LocalStorage.h"
#include "engine/prefs/JsonPrefsStore.h"

class OneTabPlaying {
public:
    static constexpr const char* ELSEWHERE = "the game is already open in another tab";

    // `store` writes to `storage`; both must outlive this. Tells the player now if the store had
    // to start anew.
    OneTabPlaying(Engine::LocalStorage& storage, Engine::JsonPrefsStore& store);

    // Once a frame: what other tabs wrote, and whether this tab plays.
    void Follow();

private:
    void OnStateChange(Engine::BrowserTabLock::State state);

    Engine::LocalStorage& _storage;
    Engine::JsonPrefsStore& _store;
    Engine::BrowserTabLock _lock;
    Engine::BrowserTabLock::State _state = Engine::BrowserTabLock::State::Asking;
};
