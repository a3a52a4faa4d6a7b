#pragma once
// The player's place in the level list, kept in the preference store as the list position under
// one key. Both level-sequence managers keep their place this way (under different keys) and
// share its rules: an absent key reads as the first level, and the list is endless, so the level
// after the last one is the first. A stored position that no longer lies inside the list (levels
// removed since it was saved, or a damaged value) reads as the caller's fallback with a warning
// and is left as it is.
#include "Services/Data/Scene/ScenesDataConfig.h"

#include <functional>
#include <optional>
#include <string>

namespace Services::Scenes {

class SavedScenePosition {
public:
    SavedScenePosition(std::string key, const Data::Scene::ScenesDataConfig& config)
        : _key(std::move(key)), _config(config) {}

    bool IsInRange(int position) const;
    bool IsStored() const;
    // The stored position; 0 when absent, `fallbackWhenOutside()` (asked only then) when outside the list.
    int Read(const std::function<int()>& fallbackWhenOutside = [] { return 0; }) const;
    // Stores `position` and logs "[SAVE SCENE]: {0} index: {1}".
    void Write(int position) const;
    const std::string& SceneNameAt(int position) const;
    // The position after `position`: the first level after the last.
    int Following(int position) const;

    // The position after the stored one, wrapping to 0 after the last level, logged as
    // "Return next Level {0} - index {1}"; nothing is written. With no stored position: stores 0,
    // warns "Scene not found!!! Return is default index:{0} name: {1}" and returns nullopt (the
    // caller then opens the first level).
    std::optional<int> Next() const;

private:
    std::string _key;
    const Data::Scene::ScenesDataConfig& _config;
};

}  // namespace Services::Scenes
