// The run's own changes over the player's values.
#include "Services/Data/Player/ThrowawayStore.h"

namespace Services::Data::Player {

// Null means this run has not touched the key. A Deleted entry is not null: it hides the player's
// value.
const ThrowawayStore::Change* ThrowawayStore::Changed(const std::string& key) const {
    const auto found = _changes.find(key);
    return found == _changes.end() ? nullptr : &found->second;
}

std::optional<int> ThrowawayStore::GetInt(const std::string& key) const {
    if (const Change* change = Changed(key)) {
        // A change of the other type ends the lookup: after SetString on a key, GetInt gives
        // nothing and does not fall back to the player's number.
        if (const int* value = std::get_if<int>(change)) return *value;
        return std::nullopt;
    }
    return _isAllDeleted ? std::nullopt : _playerStore->GetInt(key);
}

std::optional<std::string> ThrowawayStore::GetString(const std::string& key) const {
    if (const Change* change = Changed(key)) {
        if (const std::string* value = std::get_if<std::string>(change)) return *value;
        return std::nullopt;
    }
    return _isAllDeleted ? std::nullopt : _playerStore->GetString(key);
}

bool ThrowawayStore::HasKey(const std::string& key) const {
    if (const Change* change = Changed(key)) return !std::holds_alternative<Deleted>(*change);
    return !_isAllDeleted && _playerStore->HasKey(key);
}

void ThrowawayStore::DeleteAll() {
    _changes.clear();
    // The flag hides all the player's values without a Deleted entry for each key; values set
    // afterwards still show, since lookups consult _changes first.
    _isAllDeleted = true;
}

}  // namespace Services::Data::Player
