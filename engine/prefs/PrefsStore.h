#pragma once
// A preference backend: integer and string values by key. The default World backend keeps them in
// memory; the game uses the SQLite file store.
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    // Runs `change` as one save that belongs together: reads inside it see the values on the
    // device now (another program may have written since), and its writes reach the device
    // together or not at all. A store with no other writer only runs the change and saves.
    virtual void Transact(const std::function<void()>& change) {
        change();
        Save();
    }
    // Why some changes are not on the device yet, or nullopt when every change is.
    virtual std::optional<std::string> SaveProblem() const { return std::nullopt; }
};

}  // namespace Engine
