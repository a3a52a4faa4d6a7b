// The browser's preference store (a JSON document in one localStorage entry) opened on arbitrary
// text, as a damaged entry or another program's would be, with a storage that may refuse reads
// and writes as a private window or a full quota does, and a second tab open on the same entry.
// It must open, keep unreadable text aside before writing over it, play a session as the game
// does while the other tab, opened before the session, changes a setting, see that setting after
// the storage event, and hold at the next start every change either tab says it stored.
//
// The input is the entry's text followed by one byte, the storage's plan (bits below).
#include "FuzzRun.h"
#include "StoreSession.h"

#include "engine/prefs/JsonPrefsStore.h"
#include "engine/prefs/TextStorage.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

using Engine::JsonPrefsStore;
using Fuzz::FuzzRun;
using Fuzz::StoreSession;

// localStorage in memory, refusing what the plan byte says.
class PlannedStorage : public Engine::TextStorage {
public:
    static constexpr uint8_t REFUSE_READ = 0x10;         // every read of the store's entry
    static constexpr uint8_t REFUSE_OTHER_WRITES = 0x20;  // writes under any other name (the copy aside)
    static constexpr uint8_t REFUSE_ENTRY_WRITES = 0x40;  // writes of the store's entry
    static constexpr uint8_t RECOVERS = 0x80;             // the first refused write is the last

    PlannedStorage(uint8_t plan, const std::string& entryText) : _plan(plan) {
        _texts[JsonPrefsStore::DEFAULT_ENTRY] = entryText;
    }

    Result Read(const std::string& name) override {
        if (name == JsonPrefsStore::DEFAULT_ENTRY && (_plan & REFUSE_READ)) return Refusal();
        const auto found = _texts.find(name);
        if (found == _texts.end()) return {};
        return {found->second, std::nullopt};
    }

    Result Write(const std::string& name, const std::string& text) override {
        const uint8_t refusal = name == JsonPrefsStore::DEFAULT_ENTRY ? REFUSE_ENTRY_WRITES : REFUSE_OTHER_WRITES;
        if (_plan & refusal) {
            if (_plan & RECOVERS) _plan &= static_cast<uint8_t>(~(REFUSE_ENTRY_WRITES | REFUSE_OTHER_WRITES));
            return Refusal();
        }
        _texts[name] = text;
        return {};
    }

    // Everything refused so far is allowed from now on: the next start of the game.
    void Reopen() { _plan = 0; }
    const std::string* Text(const std::string& name) const {
        const auto found = _texts.find(name);
        return found == _texts.end() ? nullptr : &found->second;
    }

private:
    static Result Refusal() { return {std::nullopt, "QuotaExceededError"}; }

    uint8_t _plan;
    std::map<std::string, std::string> _texts;
};

// A setting the other tab changes while this one plays.
constexpr const char* SETTING_KEY = "MusicOn";

void RequireSessionKept(PlannedStorage& storage, bool settingStored) {
    storage.Reopen();
    const JsonPrefsStore next(storage);
    FuzzRun::Require(!settingStored || next.GetInt(SETTING_KEY) == 0,
                     "the other tab's setting, reported stored, is not there at the next start");
    FuzzRun::Require(next.GetInt(StoreSession::LEVEL_KEY) == StoreSession::LEVEL,
                     "the saved level, reported stored, is not there at the next start");
    FuzzRun::Require(next.GetString(StoreSession::RECORD_KEY) == StoreSession::RECORD,
                     "the level record, reported stored, is not there at the next start");
    FuzzRun::Require(next.GetInt(StoreSession::BANK_KEY).has_value(),
                     "the bank, reported stored, is not there at the next start");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRun::QuietWorld();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size - 1);
    PlannedStorage storage(data[size - 1], text);
    JsonPrefsStore store(storage);
    if (store.MovedAsideTo()) {
        const std::string* copy = storage.Text(*store.MovedAsideTo());
        FuzzRun::Require(copy && *copy == text, "the unreadable entry moved aside is not kept as it was");
    }
    JsonPrefsStore otherTab(storage);
    StoreSession::Play(store);
    otherTab.SetInt(SETTING_KEY, 0);
    const bool settingStored = !otherTab.SaveProblem();
    store.Reload();
    // A store keeping to memory for the run (what it found could not be read or kept aside) reads
    // the entry no more; one that writes follows the other tab.
    FuzzRun::Require(!settingStored || store.SaveProblem() || store.GetInt(SETTING_KEY) == 0,
                     "a setting the other tab stored is not seen after the storage event");
    if (!store.SaveProblem()) RequireSessionKept(storage, settingStored);
    return 0;
}
