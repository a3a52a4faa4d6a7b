// Forwards the preference facade to World::Current().GetPrefs().
#include "engine/prefs/Prefs.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"

namespace Engine {

namespace {
// Passes each static call to the preference store of the current World. The store is looked up
// anew on every call and no reference is kept, so calls follow whichever World is current at that
// moment.
PrefsStore& Store() { return World::Current().GetPrefs(); }
}  // namespace

// The default replaces only an absent result: a stored 0 is returned as 0, whatever defaultValue
// is.
int Prefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key).value_or(defaultValue); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key).value_or(defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }

void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

void Prefs::DeleteAll() { Store().DeleteAll(); }

void Prefs::Save() { Store().Save(); }

void Prefs::Transact(const std::function<void()>& change) { Store().Transact(change); }

}  // namespace Engine
