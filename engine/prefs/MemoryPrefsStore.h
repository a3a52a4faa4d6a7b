#pragma once
// The World's default preference backend: values live in memory for the life of the World, so
// tests and tools start from an empty store and leave nothing behind.
#include "engine/prefs/PrefsStore.h"

#include <map>
#include <string>
#include <variant>

namespace Engine {

class MemoryPrefsStore : public PrefsStore {
public:
    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    template <typename T>
    std::optional<T> Get(const std::string& key) const;

    // A key holds one typed value; writing the other type replaces it.
    std::map<std::string, std::variant<int, std::string>> _values;
};

}  // namespace Engine
