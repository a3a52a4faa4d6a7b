// The one log line of a wrong-typed stored value.
#include "engine/prefs/WrongTypeLog.h"

#include "engine/core/Debug.h"

namespace Engine {

void WrongTypeLog::Report(const std::string& key, const std::string& held, const char* wanted) {
    if (!_reported.insert(key).second) return;
    Debug::LogWarning("Preference store {0}: key '{1}' holds {2}, not {3}; it reads as absent", _store, key, held,
                      wanted);
}

}  // namespace Engine
