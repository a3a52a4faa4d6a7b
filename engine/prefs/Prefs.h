#pragma once
// The game's view of the preference store: integer and string values by key, forwarded to the
// current World's backend. Absent keys read as the caller's default.
#include <functional>
#include <string>

namespace Engine {

class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes everything to the device now.
    static void Save();
    // Runs `change` as one save: the Prefs reads inside it see the device's current values and
    // its writes are committed together (see PrefsStore::Transact).
    static void Transact(const std::function<void()>& change);
};

}  // namespace Engine
