// Clip playback: time on the game clock, events in clip order, poses applied to bound parts.
#include "engine/render/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {

namespace {

// Searches depth first, so a match deep under an early child wins over a later direct child. The
// root's own name is not tested.
GameObject* FindDescendant(const GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Animator::SetClips(std::shared_ptr<const AnimationLibrary> clips) {
    // _current still points into the old set and its clip name is read below, so the old set has
    // to outlive the swap.
    _previousClips = std::exchange(_clips, std::move(clips));
    ListClipParts();
    if (!_current) return;
    _current = _clips ? _clips->Find(_current->clip.name) : nullptr;
    _tracksStale = true;
}

void Animator::AddClip(AnimationClip clip) {
    // The set is const and may be shared, so the clip goes into a copy that replaces it for this
    // animator alone.
    auto clips = _clips ? std::make_shared<AnimationLibrary>(*_clips) : std::make_shared<AnimationLibrary>();
    clips->Add(std::move(clip));
    SetClips(std::move(clips));
}

const std::string& Animator::CurrentClip() const {
    static const std::string none;
    return _current ? _current->clip.name : none;
}

void Animator::SetTrigger(const std::string& trigger) {
    _lastTrigger = trigger;
    if (!HasClip(trigger)) {
        Debug::LogWarning("Animator on '{0}' has no clip for trigger '{1}'", GetGameObject().Name(), trigger);
        return;
    }
    Play(trigger);
}

void Animator::AddEventListener(const std::string& eventName, const Object& owner, EventCallback callback) {
    _joining.push_back({eventName, owner.Observe(), std::move(callback)});
}

void Animator::OnEnable() {
    if (HasClip(_defaultClip)) Play(_defaultClip);
}

void Animator::OnFrame() { Advance(Time::Delta()); }

void Animator::Play(const std::string& name) {
    const AnimationLibrary::Entry* entry = _clips ? _clips->Find(name) : nullptr;
    if (!entry) return;
    _current = entry;
    _time = 0.0f;
    _atClipStart = true;
    // Counted even when the same clip restarts, a case FireEvents could not tell from an unchanged
    // _current.
    ++_playCount;
    _tracksStale = true;
    PoseChanged();
}

void Animator::Advance(float dt) {
    // A frame without time returns before _atClipStart is cleared, so events at time 0 stay due.
    if (!_current || dt <= 0.0f) return;
    const AnimationClip& clip = _current->clip;
    bool fromStart = std::exchange(_atClipStart, false);
    float to = _time + dt;
    if (!clip.loop || to < clip.duration) {
        // A one-shot clip stops at its duration: at 0.9 of 1.0, a step of 0.3 ends at 1.0. Later
        // frames then cover 1.0 to 1.0 with the start excluded, so events at the end fire once.
        float end = std::min(to, clip.duration);
        if (!FireEvents(_time, end, fromStart, true)) return;
        _time = end;
        if (!clip.loop && to >= clip.duration && !clip.next.empty()) {
            Play(clip.next);
            return;
        }
    } else {
        // The step reaches the end of a loop. With duration 1, time 0.8 and dt 2.5, `to` is 3.3:
        // this fires the events from 0.8 up to 1, the loop below runs two whole laps, and the last
        // call covers 0 to 0.3. Each lap leaves out its end and includes its start, as both are
        // the same moment.
        if (!FireEvents(_time, clip.duration, fromStart, false)) return;
        for (to -= clip.duration; to >= clip.duration; to -= clip.duration)
            if (!FireEvents(0.0f, clip.duration, true, false)) return;
        if (!FireEvents(0.0f, to, true, true)) return;
        _time = to;
    }
    PoseChanged();
}

bool Animator::FireEvents(float from, float to, bool includeFrom, bool includeTo) {
    unsigned playing = _playCount;
    const AnimationClip& clip = _current->clip;
    for (size_t i = 0; i < clip.events.size(); ++i) {
        float at = clip.events[i].time;
        bool afterFrom = at > from || (includeFrom && at == from);
        bool beforeTo = at < to || (includeTo && at == to);
        if (!afterFrom || !beforeTo) continue;
        FireEvent(clip.events[i].name);
        // A callback started a clip, so the rest of this one's events are dropped, and Advance
        // returns at once to leave the new clip's _time alone.
        if (_playCount != playing) return false;
    }
    return true;
}

// Listeners added by a callback wait in _joining until the next event, so the list walked here
// never changes under the walk and nothing is copied.
void Animator::FireEvent(const std::string& name) {
    if (!_joining.empty()) {
        _listeners.insert(_listeners.end(), std::make_move_iterator(_joining.begin()),
                          std::make_move_iterator(_joining.end()));
        _joining.clear();
    }
    std::erase_if(_listeners, [](const Listener& l) { return !l.owner.IsAlive(); });
    for (const auto& listener : _listeners)
        if (listener.eventName == name) listener.callback();
}

void Animator::BindTracks() {
    for (auto& part : _parts) {
        // Clearing `resting` for every part lets ApplyPose put back, once, those that the new clip
        // doesn't move.
        part.track = NoTrack;
        part.resting = false;
    }
    const auto& trackParts = _current->trackParts;
    for (size_t i = 0; i < trackParts.size(); ++i) {
        BoundPart& part = _parts[_libraryParts[trackParts[i]]];
        part.track = static_cast<int>(i);  // of two tracks on one part, the later one wins
        if (!part.object) Bind(part);
    }
}

// Each part the clips move gets its entry up front (bound on the first clip that moves it), so a
// pooled figure's first clips do not grow the list in the middle of play.
void Animator::ListClipParts() {
    // These places belong to one clip set and are rebuilt with it, while _parts only grows, so
    // parts already bound keep their rest poses across a change of set.
    _libraryParts.clear();
    if (!_clips) return;
    for (const auto& name : _clips->PartNames()) _libraryParts.push_back(PartIndex(name));
}

size_t Animator::PartIndex(const std::string& name) {
    for (size_t i = 0; i < _parts.size(); ++i)
        if (_parts[i].name == name) return i;
    BoundPart part;
    part.name = name;
    _parts.push_back(std::move(part));
    return _parts.size() - 1;
}

bool Animator::Bind(BoundPart& part) {
    GameObject* object = part.name.empty() ? &GetGameObject() : FindDescendant(GetGameObject(), part.name);
    if (!object) return false;
    const Transform& t = object->GetTransform();
    part.object = Ref<GameObject>(object);
    // Taken before a clip first moves this object. ApplyPose builds on these values and not on the
    // current transform, so offsets never add up from frame to frame.
    part.restPosition = t.LocalPosition();
    part.restRotation = t.LocalRotation();
    part.restScale = t.LocalScale();
    return true;
}

void Animator::PoseChanged() {
    _poseStale = true;
    if (World::Current().PosesEveryFrame()) SamplePose();
}

void Animator::SamplePose() {
    // Clearing the flag makes further reads at the same clip time cost nothing.
    if (!_current || !std::exchange(_poseStale, false)) return;
    // Binding must come before posing, as the parts' track numbers still refer to the clip bound
    // earlier.
    if (std::exchange(_tracksStale, false)) BindTracks();
    ApplyPose();
}

void Animator::ApplyPose() {
    for (auto& part : _parts) {
        if (part.track == NoTrack && part.resting) continue;
        // A part the clip moves is looked for again while it is missing, as it may be added later.
        if (!part.object && (part.track == NoTrack || !Bind(part))) continue;
        // A part without a track gets the identity pose, which lands it exactly on its rest pose.
        PartPose pose = part.track == NoTrack ? PartPose{} : _current->tracks[part.track].Sample(_time);
        Transform& t = part.object->GetTransform();
        t.SetLocalPosition(part.restPosition + pose.position);
        // Multiplying on the right turns the part about its own rest axes. Scale is a factor: rest
        // 2 with a key of 1.5 gives 3.
        t.SetLocalRotation(part.restRotation * pose.rotation);
        t.SetLocalScale(part.restScale * pose.scale);
        part.resting = part.track == NoTrack;
    }
}

}  // namespace Engine
