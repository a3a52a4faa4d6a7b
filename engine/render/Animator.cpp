// Clip playback: time on the game clock, events in clip order, poses applied to bound parts.
#include "engine/render/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

GameObject* FindDescendant(const GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

void Animator::AddClip(AnimationClip clip) {
    if (!(clip.duration > 0.0f))
        throw std::invalid_argument("Animation clip '" + clip.name + "' needs a positive duration");
    std::string name = clip.name;
    _clips[name] = std::move(clip);
}

const std::string& Animator::CurrentClip() const { return _currentName; }

void Animator::SetTrigger(const std::string& trigger) {
    _lastTrigger = trigger;
    if (!HasClip(trigger)) {
        Debug::LogWarning("Animator on '{0}' has no clip for trigger '{1}'", GetGameObject().Name(),
                          trigger);
        return;
    }
    Play(trigger);
}

void Animator::AddEventListener(const std::string& eventName, const Object& owner,
                                EventCallback callback) {
    _listeners.push_back({eventName, owner.Observe(), std::move(callback)});
}

void Animator::OnEnable() {
    if (HasClip(_defaultClip)) Play(_defaultClip);
}

void Animator::OnFrame() { Advance(Time::Delta()); }

void Animator::Play(const std::string& name) {
    auto found = _clips.find(name);
    if (found == _clips.end()) return;
    _current = &found->second;
    _currentName = name;
    _time = 0.0f;
    _atClipStart = true;
    ++_playCount;
    ApplyPose();
}

void Animator::Advance(float dt) {
    if (!_current || dt <= 0.0f) return;
    const AnimationClip& clip = *_current;
    bool fromStart = std::exchange(_atClipStart, false);
    float to = _time + dt;
    if (!clip.loop || to < clip.duration) {
        float end = std::min(to, clip.duration);
        if (!FireEvents(_time, end, fromStart, true)) return;
        _time = end;
        if (!clip.loop && to >= clip.duration && !clip.next.empty()) {
            Play(clip.next);
            return;
        }
    } else {
        if (!FireEvents(_time, clip.duration, fromStart, false)) return;
        for (to -= clip.duration; to >= clip.duration; to -= clip.duration)
            if (!FireEvents(0.0f, clip.duration, true, false)) return;
        if (!FireEvents(0.0f, to, true, true)) return;
        _time = to;
    }
    ApplyPose();
}

bool Animator::FireEvents(float from, float to, bool includeFrom, bool includeTo) {
    unsigned playing = _playCount;
    const AnimationClip& clip = *_current;
    for (size_t i = 0; i < clip.events.size(); ++i) {
        float at = clip.events[i].time;
        bool afterFrom = at > from || (includeFrom && at == from);
        bool beforeTo = at < to || (includeTo && at == to);
        if (!afterFrom || !beforeTo) continue;
        FireEvent(clip.events[i].name);
        if (_playCount != playing) return false;
    }
    return true;
}

void Animator::FireEvent(const std::string& name) {
    std::erase_if(_listeners, [](const Listener& l) { return !l.owner.IsAlive(); });
    std::vector<EventCallback> callbacks;
    for (const auto& listener : _listeners)
        if (listener.eventName == name) callbacks.push_back(listener.callback);
    for (auto& callback : callbacks) callback();
}

Animator::BoundPart* Animator::Bind(const std::string& partName) {
    auto found = _parts.find(partName);
    if (found != _parts.end() && found->second.object) return &found->second;
    GameObject* object = partName.empty() ? &GetGameObject() : FindDescendant(GetGameObject(), partName);
    if (!object) return nullptr;
    const Transform& t = object->GetTransform();
    BoundPart& part = _parts[partName];
    part = {Ref<GameObject>(object), t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    return &part;
}

void Animator::ApplyPose() {
    for (const auto& track : _current->tracks) Bind(track.part);
    for (auto& [name, part] : _parts) {
        if (!part.object) continue;
        PartPose pose;
        for (const auto& track : _current->tracks)
            if (track.part == name) pose = track.Sample(_time);
        Transform& t = part.object->GetTransform();
        t.SetLocalPosition(part.restPosition + pose.position);
        t.SetLocalRotation(part.restRotation * pose.rotation);
        t.SetLocalScale(part.restScale * pose.scale);
    }
}

} // namespace Engine
