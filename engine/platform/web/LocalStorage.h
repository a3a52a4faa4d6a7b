#pragma once
// The browser's localStorage as a TextStorage: synchronous, kept per site across reloads and
// closed tabs. A browser that refuses it (storage blocked, a private window, a full quota) answers
// with the exception's name and message, which the preference store reports once. Other tabs of
// the site write the same storage; the store learns of it through TakeChangeElsewhere.
#include "engine/prefs/TextStorage.h"

namespace Engine {

class LocalStorage : public TextStorage {
public:
    // Starts listening for other tabs' writes.
    LocalStorage();
    // Whether another tab wrote `name` since the last call (that asked about `name`).
    bool TakeChangeElsewhere(const std::string& name);

    Result Read(const std::string& name) override;
    Result Write(const std::string& name, const std::string& text) override;
};

}  // namespace Engine
