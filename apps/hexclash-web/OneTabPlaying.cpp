// Following the tab lock and the other tabs' writes.
#include "OneTabPlaying.h"

#include "Services/Data/Player/ProgressNotice.h"
#include "engine/core/Debug.h"

namespace {
// Lets one tab at a time write the progress, by tying the store's writing to a lock the tabs share
// under this name. The constructor holds the writes back, and Follow, called each frame, passes a
// change of the lock's state to OnStateChange, which releases them or warns the player.
constexpr const char* LOCK_NAME = "hexclash";
}  // namespace

using Engine::BrowserTabLock;
using Services::Data::Player::ProgressNotice;

OneTabPlaying::OneTabPlaying(Engine::LocalStorage& storage, Engine::JsonPrefsStore& store)
    : _storage(storage), _store(store), _lock(LOCK_NAME) {
    _store.HoldWrites();
    if (_store.MovedAsideTo()) ProgressNotice::MovedAside(*_store.MovedAsideTo());
}

void OneTabPlaying::Follow() {
    if (_storage.TakeChangeElsewhere(Engine::JsonPrefsStore::DEFAULT_ENTRY)) _store.Reload();
    const BrowserTabLock::State state = _lock.Current();
    if (state != _state) OnStateChange(state);
}

void OneTabPlaying::OnStateChange(BrowserTabLock::State state) {
    // Read before _state is overwritten: going from Asking straight to Held logs nothing, from
    // HeldElsewhere to Held it does.
    const bool wasElsewhere = _state == BrowserTabLock::State::HeldElsewhere;
    _state = state;
    if (state == BrowserTabLock::State::Held) {
        _store.WriteFromNowOn();
        if (wasElsewhere) Engine::Debug::Log("The other tab of the game has closed: this tab saves the progress now");
    } else if (state == BrowserTabLock::State::HeldElsewhere) {
        Engine::Debug::LogWarning("Progress is not being saved in this tab: {0}", ELSEWHERE);
        ProgressNotice::NotSaved(ELSEWHERE);
    }
}
