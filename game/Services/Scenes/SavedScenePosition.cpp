// Reading, writing and advancing the saved list position.
#include "Services/Scenes/SavedScenePosition.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace Services::Scenes {

// Turns one stored integer into a usable list position. Read checks it against the current list
// and substitutes a fallback without rewriting the store, Following wraps, and Next chains the
// two. The store changes only in Write and in the absent-key branch of Next.
bool SavedScenePosition::IsInRange(int position) const {
    return position >= 0 && position < static_cast<int>(_config.Scenes().size());
}

bool SavedScenePosition::IsStored() const { return Engine::Prefs::HasKey(_key); }

int SavedScenePosition::Read(const std::function<int()>& fallbackWhenOutside) const {
    const int stored = Engine::Prefs::GetInt(_key, 0);
    if (IsInRange(stored)) return stored;
    const int fallback = fallbackWhenOutside();
    Engine::Debug::LogWarning("Saved level position {0} under \"{1}\" is outside the level list; playing from {2}",
                              stored, _key, SceneNameAt(fallback));
    return fallback;
}

void SavedScenePosition::Write(int position) const {
    Engine::Prefs::SetInt(_key, position);
    Engine::Debug::Log("[SAVE SCENE]: {0} index: {1}", SceneNameAt(position), position);
}

const std::string& SavedScenePosition::SceneNameAt(int position) const {
    // The checked `at` throws for a position outside the list, and a negative one is caught too
    // because it becomes a huge size_t.
    return _config.Scenes().at(static_cast<size_t>(position)).SceneName();
}

int SavedScenePosition::Following(int position) const {
    return position + 1 < static_cast<int>(_config.Scenes().size()) ? position + 1 : 0;
}

std::optional<int> SavedScenePosition::Next() const {
    // Read gives 0 for an absent key, so without this test a fresh store would advance to position
    // 1 and skip the first level.
    if (!Engine::Prefs::HasKey(_key)) {
        Engine::Prefs::SetInt(_key, 0);
        Engine::Debug::LogWarning("Scene not found!!! Return is default index:{0} name: {1}", 0, SceneNameAt(0));
        return std::nullopt;
    }
    const int next = Following(Read());
    Engine::Debug::Log("Return next Level {0} - index {1}", SceneNameAt(next), next);
    return next;
}

}  // namespace Services::Scenes
