// In-memory preference values, typed per key.
#include "engine/prefs/MemoryPrefsStore.h"

namespace Engine {

// Both typed readers share one lookup in a map of variants, which answers nullopt alike for an
// absent key and for a key holding the other type. Nothing is converted: after SetString("a",
// "5"), GetInt("a") is nullopt.
template <typename T>
std::optional<T> MemoryPrefsStore::Get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

std::optional<int> MemoryPrefsStore::GetInt(const std::string& key) const { return Get<int>(key); }

std::optional<std::string> MemoryPrefsStore::GetString(const std::string& key) const { return Get<std::string>(key); }

void MemoryPrefsStore::SetInt(const std::string& key, int value) { _values[key] = value; }

void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) { _values[key] = value; }

// True for a key of either type, so a key can exist and still read as nullopt.
bool MemoryPrefsStore::HasKey(const std::string& key) const { return _values.contains(key); }

void MemoryPrefsStore::DeleteKey(const std::string& key) { _values.erase(key); }

void MemoryPrefsStore::DeleteAll() { _values.clear(); }

}  // namespace Engine
