// Pool, stepping and sequence timelines of the tween engine.
#include "engine/tween/TweenEngine.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace Engine {
namespace {

// Reserved before Init is called (the usual defaults of tween libraries).
constexpr int kDefaultTweenCapacity = 200;
constexpr int kDefaultSequenceCapacity = 50;
// Items a recycled timeline keeps room for.
constexpr size_t kTimelineItemReserve = 8;

}  // namespace

TweenEngine::TweenEngine() { Init(true, true, false, kDefaultTweenCapacity, kDefaultSequenceCapacity); }

// Ended before any member is destroyed, so a handle held by a stored callback already reads the
// engine as gone while the records are torn down.
TweenEngine::~TweenEngine() { _lifetime.End(); }

void TweenEngine::Init(bool recycle, bool safeMode, bool verbose, int tweenCapacity, int sequenceCapacity) {
    _recycle = recycle;
    _safeMode = safeMode;
    _verbose = verbose;
    // Negative arguments become 0 before the cast, since -1 as size_t would be an enormous
    // capacity. The outer max keeps what is already reserved: after 500, a call with 100 leaves
    // 500.
    _tweenCapacity = std::max(_tweenCapacity, static_cast<size_t>(std::max(tweenCapacity, 0)));
    _sequenceCapacity = std::max(_sequenceCapacity, static_cast<size_t>(std::max(sequenceCapacity, 0)));
    Reserve();
}

void TweenEngine::Reserve() {
    // These lists never hold a slot twice, so room for one entry per record means that pushing to
    // them during play does not allocate.
    _freeSlots.reserve(_tweenCapacity);
    _pendingFree.reserve(_tweenCapacity);
    _playing.reserve(_tweenCapacity);
    _freeTimelines.reserve(_sequenceCapacity);
    // Only the shortfall is created, so a repeated call leaves existing records and their ids
    // alone. New slots go to the back of the free list and are taken from there: with 200 records
    // the first tween gets slot 199.
    while (_records.size() < _tweenCapacity) {
        _records.emplace_back();
        _freeSlots.push_back(static_cast<uint32_t>(_records.size() - 1));
    }
    while (_timelines.size() < _sequenceCapacity) {
        _timelines.emplace_back().items.reserve(kTimelineItemReserve);
        _freeTimelines.push_back(static_cast<uint32_t>(_timelines.size() - 1));
    }
}

// --- creation -------------------------------------------------------------------------------

// Slots that died this frame are still pending (their ids may sit in the playing list), so an
// empty free list means the capacity is used up: it doubles.
uint32_t TweenEngine::AcquireSlot() {
    if (_freeSlots.empty()) {
        // Doubling turns 200 into 400; the lower bound of 1 is there because doubling 0 would
        // leave the free list empty for the back() below.
        _tweenCapacity = std::max<size_t>(1, _tweenCapacity * 2);
        if (_verbose) Debug::LogWarning("Tween capacity reached: growing to {0}", _tweenCapacity);
        Reserve();
    }
    const uint32_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    return slot;
}

uint32_t TweenEngine::AcquireTimeline() {
    if (_freeTimelines.empty()) {
        _sequenceCapacity = std::max<size_t>(1, _sequenceCapacity * 2);
        if (_verbose) Debug::LogWarning("Sequence capacity reached: growing to {0}", _sequenceCapacity);
        Reserve();
    }
    const uint32_t index = _freeTimelines.back();
    _freeTimelines.pop_back();
    return index;
}

TweenId TweenEngine::Create(TweenBody body, float duration, const Object* target) {
    const uint32_t slot = AcquireSlot();
    // The generation is left as it is: Release raised it when the last occupant ended, and
    // resetting it would make old handles match the new tween. The completion callback is not set
    // here either, as Free has cleared it.
    Record& r = _records[slot];
    r.alive = true;
    r.started = false;
    r.unscaled = false;
    r.parent = -1;
    r.delay = 0.0f;
    r.duration = std::max(duration, 0.0f);
    r.elapsed = 0.0f;
    r.ease = kDefaultEase;
    r.linked = target != nullptr;
    r.link = target ? target->Observe() : Lifetime::Watch{};
    r.body = std::move(body);
    // Every record enters the playing list, even one that is later put in a sequence; Advance
    // skips such a child and Compact takes it out.
    _playing.push_back(slot);
    return IdOf(slot);
}

TweenId TweenEngine::CreateSequence() {
    const uint32_t timeline = AcquireTimeline();
    // The duration starts at 0 and grows with each item added. A sequence still empty and without
    // delay at the next Advance therefore finishes there.
    return Create(SequenceBody{timeline}, 0.0f, nullptr);
}

// --- lookup and settings --------------------------------------------------------------------

TweenEngine::Record* TweenEngine::Find(TweenId id) {
    // Also turns away the default id, whose slot is UINT32_MAX.
    if (id.slot >= _records.size()) return nullptr;
    Record& r = _records[id.slot];
    return r.alive && r.generation == id.generation ? &r : nullptr;
}

const TweenEngine::Record* TweenEngine::Find(TweenId id) const { return const_cast<TweenEngine*>(this)->Find(id); }

bool TweenEngine::IsActive(TweenId id) const { return Find(id) != nullptr; }

void TweenEngine::SetDelay(TweenId id, float seconds) {
    if (Record* r = Find(id)) r->delay = std::max(seconds, 0.0f);
}

void TweenEngine::SetEase(TweenId id, Ease ease) {
    if (Record* r = Find(id)) r->ease = ease;
}

void TweenEngine::SetUnscaled(TweenId id, bool unscaled) {
    if (Record* r = Find(id)) r->unscaled = unscaled;
}

void TweenEngine::SetLink(TweenId id, const Object& target) {
    if (Record* r = Find(id)) {
        r->linked = true;
        r->link = target.Observe();
    }
}

void TweenEngine::SetOnComplete(TweenId id, std::function<void()> callback) {
    if (Record* r = Find(id)) r->onComplete = std::move(callback);
}

// The flag tells a tween that never had a target from one whose target is gone; the watch alone is
// only consulted for bound tweens.
bool TweenEngine::TargetLost(const Record& record) const { return record.linked && !record.link.IsAlive(); }

void TweenEngine::Warn(const char* what) const {
    if (_verbose) Debug::LogWarning("Tween: {0}", what);
}

// --- sequences ------------------------------------------------------------------------------

TweenEngine::Record* TweenEngine::FindBuildableSequence(TweenId id) {
    Record* r = Find(id);
    if (!r || !std::holds_alternative<SequenceBody>(r->body)) {
        Warn("not a live sequence");
        return nullptr;
    }
    // Once started, the item list must stay fixed, because RunTimeline holds a reference into it
    // while callbacks run.
    if (r->started) {
        Warn("a sequence cannot change once it plays");
        return nullptr;
    }
    return r;
}

void TweenEngine::AddToTimeline(TweenId sequence, float start, TimelineItem item, float span) {
    Record& seq = _records[sequence.slot];
    Timeline& timeline = _timelines[std::get<SequenceBody>(seq.body).sequence];
    item.start = start;
    // upper_bound lands behind items with an equal start, which keeps ties in insertion order:
    // adding 1 to starts 0, 1, 1, 2 puts it at index 3.
    const auto at = std::upper_bound(timeline.items.begin(), timeline.items.end(), start,
                                     [](float s, const TimelineItem& i) { return s < i.start; });
    timeline.items.insert(at, std::move(item));
    timeline.lastStart = start;
    // The end only moves outward. In a 3 second sequence, an item at 0.5 with span 1 changes
    // nothing, while one at 3 with span 2 makes it 5.
    seq.duration = std::max(seq.duration, start + span);
}

void TweenEngine::Insert(TweenId sequence, float time, TweenId tween) {
    if (!FindBuildableSequence(sequence)) return;
    Record* child = Find(tween);
    // Sequences cannot be nested, so a child is always a plain tween and Release never goes deeper
    // than one level.
    if (!child || child->parent >= 0 || child->started || std::holds_alternative<SequenceBody>(child->body) ||
        tween.slot == sequence.slot) {
        Warn("only a live tween that is in no sequence and has not started can be added");
        return;
    }
    // From here on the sequence's clock drives the child: Advance and PlayingCount pass over it,
    // and its own unscaled setting is no longer read.
    child->parent = static_cast<int32_t>(sequence.slot);
    // The child's delay counts inside the timeline. Appended to a 2 second sequence, a child with
    // delay 0.5 and duration 1 starts at 2, moves from 2.5 and brings the end to 3.5.
    const float span = child->delay + child->duration;
    AddToTimeline(sequence, std::max(time, 0.0f), TimelineItem{0.0f, tween, nullptr, false, false}, span);
}

void TweenEngine::Append(TweenId sequence, TweenId tween) {
    if (const Record* seq = FindBuildableSequence(sequence)) Insert(sequence, seq->duration, tween);
}

void TweenEngine::Join(TweenId sequence, TweenId tween) {
    if (const Record* seq = FindBuildableSequence(sequence)) {
        const float lastStart = _timelines[std::get<SequenceBody>(seq->body).sequence].lastStart;
        Insert(sequence, lastStart, tween);
    }
}

void TweenEngine::AppendInterval(TweenId sequence, float seconds) {
    if (Record* seq = FindBuildableSequence(sequence)) {
        // The interval counts as the last item, so a following Join runs alongside it. With 2
        // seconds built and an interval of 1, Join starts at 2 and Append at 3.
        _timelines[std::get<SequenceBody>(seq->body).sequence].lastStart = seq->duration;
        seq->duration += std::max(seconds, 0.0f);
    }
}

void TweenEngine::AppendCallback(TweenId sequence, std::function<void()> callback) {
    if (const Record* seq = FindBuildableSequence(sequence))
        AddToTimeline(sequence, seq->duration, TimelineItem{0.0f, {}, std::move(callback), true, false}, 0.0f);
}

// --- stepping -------------------------------------------------------------------------------

void TweenEngine::Advance(float gameDelta, float unscaledDelta) {
    ++_walking;
    const size_t count = _playing.size();  // tweens started during this step wait for the next
    for (size_t i = 0; i < count; ++i) {
        // Read by index because a callback may create tweens, and the push can reallocate the
        // list.
        const uint32_t slot = _playing[i];
        const Record& r = _records[slot];
        if (!r.alive || r.parent >= 0) continue;
        Seek(slot, r.elapsed + (r.unscaled ? unscaledDelta : gameDelta), false);
    }
    --_walking;
    Compact();
}

// Moves a tween or sequence to `elapsed` seconds since its creation (delay included); `toEnd`
// forces the end whatever the clock says, so completion never depends on float rounding.
void TweenEngine::Seek(uint32_t slot, float elapsed, bool toEnd) {
    Record& r = _records[slot];
    r.elapsed = elapsed;
    // Checked before the body is touched, as the body may point at the destroyed target.
    if (TargetLost(r)) return Drop(slot);
    const bool ended = toEnd || elapsed >= r.delay + r.duration;
    // Nothing is captured during the delay, so the start value is the one the target has when the
    // delay runs out.
    if (!ended && elapsed < r.delay) return;
    // Taken before user code runs. If a setter or callback ends this tween, the id goes stale and
    // the check below keeps Finish from running for it.
    const TweenId id = IdOf(slot);
    if (std::holds_alternative<SequenceBody>(r.body)) {
        RunTimeline(slot, ended ? r.duration : elapsed - r.delay, ended);
    } else {
        // With delay 0.5 and duration 1, an elapsed time of 1 gives 0.5. A zero duration goes
        // straight to 1 instead of dividing by zero.
        const float progress = ended || r.duration <= 0.0f ? 1.0f : (elapsed - r.delay) / r.duration;
        SeekTween(r, progress);
    }
    if (ended && Find(id)) Finish(slot);
}

void TweenEngine::SeekTween(Record& record, float progress) {
    // The start value is captured at the first step, not at creation, so a tween appended after
    // another begins from where that one left the target.
    if (!record.started) {
        TweenBodies::Capture(record.body);
        record.started = true;
    }
    TweenBodies::Apply(record.body, Easing::Evaluate(record.ease, progress));
}

// Plays the sequence's timeline up to `time`: items in start order, each callback once, each
// tween sought to its own local time. Callbacks may kill the sequence; it then stops at once.
void TweenEngine::RunTimeline(uint32_t slot, float time, bool toEnd) {
    const TweenId id = IdOf(slot);
    _records[slot].started = true;
    const uint32_t timeline = std::get<SequenceBody>(_records[slot].body).sequence;
    for (size_t i = 0; i < _timelines[timeline].items.size(); ++i) {
        TimelineItem& item = _timelines[timeline].items[i];
        // Items are sorted by start, so the first one in the future ends the pass. When forced to
        // the end, no item is held back by its start time.
        if (!toEnd && item.start > time) break;
        if (item.isCallback) {
            if (!item.fired) {
                // Marked before the call: a callback that completes its own sequence re-enters
                // this loop and must not be fired again.
                item.fired = true;
                // Moved to a local so that the function stays alive while it runs, even if it ends
                // the sequence and the timeline is cleared.
                const auto callback = std::move(item.callback);
                if (callback) callback();
            }
        } else if (const Record* child = Find(item.tween)) {
            // Seeking the child would drop only that child; testing it here drops the whole
            // sequence. Children that finished or were killed no longer resolve in Find and are
            // skipped.
            if (TargetLost(*child)) return Drop(slot);
            Seek(item.tween.slot, time - item.start, toEnd);
        }
        if (!Find(id)) return;
    }
}

void TweenEngine::Finish(uint32_t slot) {
    const auto callback = std::move(_records[slot].onComplete);
    // Released before the callback, so inside it the tween's own handle already reads as inactive
    // and a Kill or Complete on it does nothing.
    Release(slot);
    if (callback) callback();
}

void TweenEngine::Drop(uint32_t slot) {
    if (!_safeMode) Debug::LogWarning("Tween dropped: its target was destroyed");
    Release(slot);
}

// Ends a record's life now (handles go stale at once); its slot is reused after Compact.
void TweenEngine::Release(uint32_t slot) {
    Record& r = _records[slot];
    // A second release would queue the slot twice and later hand it to two tweens.
    if (!r.alive) return;
    r.alive = false;
    ++r.generation;
    _pendingFree.push_back(slot);
    // The body stays until Free, as it may be running right now. Find skips children that already
    // ended, whose slots may belong to other tweens by now.
    if (const auto* seq = std::get_if<SequenceBody>(&r.body))
        for (const TimelineItem& item : _timelines[seq->sequence].items)
            if (!item.isCallback && Find(item.tween)) Release(item.tween.slot);
}

void TweenEngine::Compact() {
    // A callback can get here through KillAll or CompleteAll while an outer loop still walks the
    // list by index; that outer loop compacts when it is done.
    if (_walking > 0) return;
    // A slot has to leave this list before Create can take it again, or the new tween would be
    // listed twice and stepped twice per frame.
    std::erase_if(_playing, [this](uint32_t slot) { return !_records[slot].alive || _records[slot].parent >= 0; });
    for (const uint32_t slot : _pendingFree) Free(slot);
    _pendingFree.clear();
}

void TweenEngine::Free(uint32_t slot) {
    Record& r = _records[slot];
    if (const auto* seq = std::get_if<SequenceBody>(&r.body)) {
        Timeline& timeline = _timelines[seq->sequence];
        timeline.items.clear();
        if (!_recycle) timeline.items.shrink_to_fit();
        // Otherwise a Join on the next sequence to use this timeline would start at the old time.
        timeline.lastStart = 0.0f;
        _freeTimelines.push_back(seq->sequence);
    }
    r.body = std::monostate{};
    // Create relies on this: a callback left here would pass to the slot's next tween.
    r.onComplete = nullptr;
    r.link = {};
    _freeSlots.push_back(slot);
}

// --- control --------------------------------------------------------------------------------

void TweenEngine::Kill(TweenId id, bool complete) {
    if (complete) return Complete(id);
    if (Find(id)) Release(id.slot);
}

void TweenEngine::Complete(TweenId id) {
    const Record* r = Find(id);
    if (!r) return;
    if (r->parent >= 0) return Warn("a tween inside a sequence is completed by its sequence");
    Seek(id.slot, r->delay + r->duration, true);
}

void TweenEngine::CompleteAll() {
    ++_walking;
    const size_t count = _playing.size();  // tweens started by callbacks keep playing
    // Slots that died earlier in the loop are harmless, since Complete finds no live record for
    // them. Children are left to their sequence.
    for (size_t i = 0; i < count; ++i)
        if (_records[_playing[i]].parent < 0) Complete(IdOf(_playing[i]));
    --_walking;
    Compact();
}

void TweenEngine::KillAll(bool complete) {
    if (complete) CompleteAll();
    // Also ends tweens that completion callbacks have just started. Children no longer listed are
    // released through their sequence.
    for (size_t i = 0; i < _playing.size(); ++i) Release(_playing[i]);
    Compact();
}

size_t TweenEngine::PlayingCount() const {
    // The list's size would be too high, as dead tweens and sequence children stay in it until the
    // next Compact.
    return static_cast<size_t>(std::count_if(
        _playing.begin(), _playing.end(), [this](uint32_t s) { return _records[s].alive && _records[s].parent < 0; }));
}

}  // namespace Engine
