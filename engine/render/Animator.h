#pragma once
// Plays procedural clips on a model's parts, on the game clock. SetTrigger starts the clip of that
// name (the game registers its clips, one set shared by every model of a kind). A one-shot clip
// hands over to its `next` clip when it ends; a looping clip repeats.
// Clip events call the listeners registered for their name when the clip time passes them, so a
// component hears the moment a sword strikes. The default clip restarts whenever the object is
// enabled.
//
// Playback runs every frame for every unit, so it is shaped to do no name lookups and no
// allocations then: once per clip started, each of its tracks is bound to the part it moves,
// and a frame walks that flat binding. A part stays bound after its clip ends and is put back to
// its rest pose when a clip that doesn't move it starts; as nothing else moves the parts, it is
// then left alone until another clip starts.
//
// The parts' poses are only looked at when they are drawn, so a frame of playback keeps the clip
// time and fires the events, and the parts are moved to the pose of that time when a reader asks
// (SamplePose: the renderers call it for what they draw). A headless run then spends nothing on
// poses nobody sees; a World set to pose every frame applies them as playback goes instead. Binding
// a clip's tracks to the parts waits for the same moment, as only posing reads it.
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationLibrary.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Animator : public Component {
public:
    using EventCallback = std::function<void()>;

    // Plays from `clips`, which may be shared with other animators. The clip playing carries on if
    // the new set has a clip of its name, and stops otherwise.
    void SetClips(std::shared_ptr<const AnimationLibrary> clips);
    // Adds a clip, replacing one of the same name; other animators sharing the set keep theirs.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const { return _clips && _clips->Find(name); }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

    // Starts the clip named `trigger` from its beginning; a trigger without a clip is recorded,
    // logged as a warning and changes nothing else.
    void SetTrigger(const std::string& trigger);
    const std::string& LastTrigger() const { return _lastTrigger; }
    // Name of the clip playing (or holding its last pose); empty before the first clip.
    const std::string& CurrentClip() const;
    float ClipTime() const { return _time; }
    // Moves the parts to the current clip's pose at its current time, when playback has gone on
    // since they last were; whatever reads the parts' transforms calls it first.
    void SamplePose();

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
    static constexpr int NoTrack = -1;
    struct BoundPart {
        std::string name;
        Ref<GameObject> object;  // empty until found, or once destroyed
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
        int track = NoTrack;   // the current clip's track that moves it; none: it rests
        bool resting = false;  // put to rest since the current clip started
    };

    void Play(const std::string& name);
    void Advance(float dt);
    // Fires the clip's events between `from` and `to` (each end included when asked); false if
    // one of them started another clip.
    bool FireEvents(float from, float to, bool includeFrom, bool includeTo);
    void FireEvent(const std::string& name);
    void BindTracks();
    void ListClipParts();
    // The place of the part of that name in _parts, added when missing.
    size_t PartIndex(const std::string& name);
    // Finds the part's object and takes its pose as the rest pose; false if there is none.
    bool Bind(BoundPart& part);
    // Playback moved on: the parts are to be posed anew, now or when next read.
    void PoseChanged();
    void ApplyPose();

    std::shared_ptr<const AnimationLibrary> _clips;
    // Kept until the next change: an event callback may add a clip while the clip playing is read.
    std::shared_ptr<const AnimationLibrary> _previousClips;
    std::vector<BoundPart> _parts;
    std::vector<size_t> _libraryParts;  // for each of the clip set's PartNames(), its place in _parts
    std::vector<Listener> _listeners;
    std::vector<Listener> _joining;  // added since the last event, so firing never reallocates
    std::string _defaultClip;
    std::string _lastTrigger;
    const AnimationLibrary::Entry* _current = nullptr;
    float _time = 0.0f;
    bool _atClipStart = false;  // events at the very start are still due
    bool _poseStale = false;    // the parts are not yet in the pose of the clip time
    // The parts are not yet bound to the tracks of the current clip. A unit starts two or three
    // clips each time it is sent, so the binding waits for the first pose instead.
    bool _tracksStale = false;
    unsigned _playCount = 0;  // tells whether an event callback started another clip
};

}  // namespace Engine
