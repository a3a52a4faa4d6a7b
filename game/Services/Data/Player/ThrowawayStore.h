#pragma once
// The preference store of a run that must leave the player's progress alone, such as a window run
// started at a scene by name: it reads through to the player's store, so the run shows their
// coins, records and settings, and keeps every change of its own in memory, so nothing the run
// does (the place it starts at, a win, a purchase) reaches the device.
#include "engine/prefs/PrefsStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Services::Data::Player {

class ThrowawayStore final : public Engine::PrefsStore {
public:
    explicit ThrowawayStore(std::unique_ptr<Engine::PrefsStore> playerStore) : _playerStore(std::move(playerStore)) {}

    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { _changes[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { _changes[key] = value; }
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override { _changes[key] = Deleted{}; }
    void DeleteAll() override;
    // Nothing is written anywhere.
    void Save() override {}

private:
    struct Deleted {};
    using Change = std::variant<Deleted, int, std::string>;

    const Change* Changed(const std::string& key) const;

    std::unique_ptr<Engine::PrefsStore> _playerStore;
    std::map<std::string, Change> _changes;
    bool _isAllDeleted = false;  // the player's values no longer show through
};

}  // namespace Services::Data::Player
