#pragma once
// Plays procedural clips on a model's parts, on the game clock. SetTrigger starts the clip of that
// name (the game registers its clips; the warrior's come from WarriorClips). A one-shot clip hands
// over to its `next` clip when it ends; a looping clip repeats. Clip events call the listeners
// registered for their name when the clip time passes them, so a component hears the moment a
// sword strikes. The default clip restarts whenever the object is enabled.
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class Animator : public Component {
public:
    using EventCallback = std::function<void()>;

    // Adds a clip, replacing one of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const { return _clips.contains(name); }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

    // Starts the clip named `trigger` from its beginning; a trigger without a clip is recorded,
    // logged as a warning and changes nothing else.
    void SetTrigger(const std::string& trigger);
    const std::string& LastTrigger() const { return _lastTrigger; }
    // Name of the clip playing (or holding its last pose); empty before the first clip.
    const std::string& CurrentClip() const;
    float ClipTime() const { return _time; }

    // `callback` runs at every `eventName` event while `owner` is alive.
    void AddEventListener(const std::string& eventName, const Object& owner, EventCallback callback);

    void OnEnable() override;
    void OnFrame() override;

private:
    struct Listener {
        std::string eventName;
        Lifetime::Watch owner;
        EventCallback callback;
    };
    struct BoundPart {
        Ref<GameObject> object;
        glm::vec3 restPosition;
        glm::quat restRotation;
        glm::vec3 restScale;
    };

    void Play(const std::string& name);
    void Advance(float dt);
    // Fires the clip's events between `from` and `to` (each end included when asked); false if
    // one of them started another clip.
    bool FireEvents(float from, float to, bool includeFrom, bool includeTo);
    void FireEvent(const std::string& name);
    void ApplyPose();
    BoundPart* Bind(const std::string& partName);

    std::map<std::string, AnimationClip> _clips;
    std::map<std::string, BoundPart> _parts;
    std::vector<Listener> _listeners;
    std::string _defaultClip;
    std::string _lastTrigger;
    std::string _currentName;
    const AnimationClip* _current = nullptr;
    float _time = 0.0f;
    bool _atClipStart = false;  // events at the very start are still due
    unsigned _playCount = 0;  // tells whether an event callback started another clip
};

} // namespace Engine
