#pragma once
// A TextStorage in memory for the preference tests, which can be told to refuse reads or writes
// the way a browser does in a private window or with a full quota.
#include "engine/prefs/TextStorage.h"

#include <map>
#include <string>

class MemoryTextStorage : public Engine::TextStorage {
public:
    Result Read(const std::string& name) override {
        if (refuseReads) return {std::nullopt, "reading refused"};
        auto found = entries.find(name);
        return {found == entries.end() ? std::nullopt : std::optional(found->second), std::nullopt};
    }
    Result Write(const std::string& name, const std::string& text) override {
        if (refuseWrites) return {std::nullopt, "QuotaExceededError"};
        entries[name] = text;
        ++writes;
        return {};
    }

    std::map<std::string, std::string> entries;
    bool refuseReads = false;
    bool refuseWrites = false;
    int writes = 0;
};
