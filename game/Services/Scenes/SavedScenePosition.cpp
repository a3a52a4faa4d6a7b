// Reading, writing and advancing the saved list position.
#include "Services/Scenes/SavedScenePosition.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace Services::Scenes {

// Keeps a level position under one preferences key and checks it against the level list whenever
// it is read. Next builds on Read, so a stale number falls back to 0 before it is advanced.
bool SavedScenePosition::IsInRange(int position) const {
    return position >= 0 && position < static_cast<int>(_config.Scenes().size());
}

int SavedScenePosition::Read() const {
    const int stored = Engine::Prefs::GetInt(_key, 0);
    // Guards against a list that became shorter than the saved position; the stored value itself
    // is left unchanged.
    if (IsInRange(stored)) return stored;
    Engine::Debug::LogWarning(
        "Saved level position {0} under \"{1}\" is outside the level list; playing from the first level", stored, _key);
    return 0;
}

void SavedScenePosition::Write(int position) const {
    Engine::Prefs::SetInt(_key, position);
    Engine::Debug::Log("[SAVE SCENE]: {0} index: {1}", SceneNameAt(position), position);
}

// Uses at(), so a position outside the list throws instead of reading past the end.
const std::string& SavedScenePosition::SceneNameAt(int position) const {
    return _config.Scenes().at(static_cast<size_t>(position)).SceneName();
}

std::optional<int> SavedScenePosition::Next() const {
    // With nothing saved, 0 is stored and no next level is given; the following call finds the key
    // and advances from there.
    if (!Engine::Prefs::HasKey(_key)) {
        Engine::Prefs::SetInt(_key, 0);
        Engine::Debug::LogWarning("Scene not found!!! Return is default index:{0} name: {1}", 0, SceneNameAt(0));
        return std::nullopt;
    }
    int next = Read() + 1;
    // Wraps to the start: in a list of 10, position 9 gives 10, which is above 9, so next is 0.
    // The result is not stored here.
    if (next > static_cast<int>(_config.Scenes().size()) - 1) next = 0;
    Engine::Debug::Log("Return next Level {0} - index {1}", SceneNameAt(next), next);
    return next;
}

}  // namespace Services::Scenes
