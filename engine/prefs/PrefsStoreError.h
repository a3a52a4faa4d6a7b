#pragma once
// A preference store that cannot be used as it stands: no permission, a directory in the file's
// place, a lock held by another process, an I/O error, a full disk. Nothing was moved or changed.
// what() names the file and the reason; Reason() is the reason alone, short enough to show the
// player.
#include <stdexcept>
#include <string>

namespace Engine {

class PrefsStoreError : public std::runtime_error {
public:
    PrefsStoreError(const std::string& message, std::string reason)
        : std::runtime_error(message), _reason(std::move(reason)) {}
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

}  // namespace Engine
