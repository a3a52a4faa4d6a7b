#pragma once
// The World's running tweens and sequences (Tweens.h is the facade the game uses; Tween.h the
// handles it returns).
//
// Records live in one flat pool reserved up front (Init) and are recycled when they finish, so
// stepping allocates nothing. A handle names a record by slot and generation: every finish, kill
// or drop bumps the generation, so an old handle reads as inactive and never touches the record's
// next occupant. Dead records are only returned to the free list at the end of Advance (or by
// KillAll outside it), which lets completion callbacks start, kill or complete tweens while the
// engine is stepping.
//
// A tween bound to an Object (every Transform tween, or one given SetLink) is dropped without its
// callback once that object is destroyed; a sequence is dropped as a whole when any of its tweens
// loses its target.
#include "engine/core/Lifetime.h"
#include "engine/core/StableArray.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBody.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Engine {

class Object;

// Names a record by slot and generation; the default names none.
struct TweenId {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
};

class TweenEngine {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Set-up, safe to repeat (every level start does): keeps running tweens and only ever grows
    // the capacity, whose records are made here so that later tweens allocate none. `recycle` keeps a finished sequence's timeline storage for its next
    // use; `safeMode` off logs a warning whenever a tween is dropped for a destroyed target (the
    // target is never touched either way); `verbose` logs capacity growth and refused calls.
    void Init(bool recycle, bool safeMode, bool verbose, int tweenCapacity, int sequenceCapacity);

    // A new tween of `duration` seconds, playing from the next Advance; `target` (may be null) is
    // the object whose destruction drops it.
    TweenId Create(TweenBody body, float duration, const Object* target);
    TweenId CreateSequence();

    bool IsActive(TweenId id) const;
    // With `complete`, the same as Complete. A tween inside a sequence may be killed (the
    // sequence skips it) but only its sequence completes it.
    void Kill(TweenId id, bool complete);
    // Jumps to the end: final values written, remaining sequence callbacks and completion
    // callbacks fired in timeline order, the sequence's own last.
    void Complete(TweenId id);
    void KillAll(bool complete);
    void CompleteAll();

    void SetDelay(TweenId id, float seconds);
    void SetEase(TweenId id, Ease ease);
    void SetUnscaled(TweenId id, bool unscaled);
    void SetLink(TweenId id, const Object& target);
    void SetOnComplete(TweenId id, std::function<void()> callback);

    // Sequence building, before the sequence starts playing. A tween joins one sequence only
    // and must not have started; its delay and duration are read when it is added.
    void Append(TweenId sequence, TweenId tween);
    void Join(TweenId sequence, TweenId tween);
    void Insert(TweenId sequence, float time, TweenId tween);
    void AppendInterval(TweenId sequence, float seconds);
    void AppendCallback(TweenId sequence, std::function<void()> callback);

    // Step 5 of the frame: advances every playing tween by its clock's delta. Tweens created
    // during the step start with the next one.
    void Advance(float gameDelta, float unscaledDelta);

    // Tweens and sequences playing on their own (not counting those inside sequences).
    size_t PlayingCount() const;
    // Records allocated (the reserved capacity, grown only when exceeded).
    size_t RecordCount() const { return _records.size(); }

    // Ends every handle's access when the engine goes away.
    Lifetime::Watch Observe() const { return _lifetime.Observe(); }

private:
    struct Record {
        uint32_t generation = 0;
        bool alive = false;
        bool started = false;
        bool unscaled = false;
        bool linked = false;
        int32_t parent = -1;  // slot of the sequence that drives this tween
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;  // since creation, delay included
        Ease ease = kDefaultEase;
        Lifetime::Watch link;
        std::function<void()> onComplete;
        TweenBody body;
    };
    struct TimelineItem {
        float start = 0.0f;
        TweenId tween;
        std::function<void()> callback;
        bool isCallback = false;
        bool fired = false;
    };
    struct Timeline {
        std::vector<TimelineItem> items;  // ordered by start, ties in insertion order
        float lastStart = 0.0f;
    };

    Record* Find(TweenId id);
    const Record* Find(TweenId id) const;
    Record* FindBuildableSequence(TweenId id);
    uint32_t AcquireSlot();
    uint32_t AcquireTimeline();
    TweenId IdOf(uint32_t slot) const { return {slot, _records[slot].generation}; }
    bool TargetLost(const Record& record) const;

    void Seek(uint32_t slot, float elapsed, bool toEnd);
    void SeekTween(Record& record, float progress);
    void RunTimeline(uint32_t slot, float time, bool toEnd);
    void Finish(uint32_t slot);
    void Drop(uint32_t slot);
    void Release(uint32_t slot);
    void Compact();
    void Free(uint32_t slot);
    void AddToTimeline(TweenId sequence, float start, TimelineItem item, float span);
    void Warn(const char* what) const;
    void Reserve();

    // Records never move, so a reference survives callbacks that start new tweens; they are
    // reached by slot several times per tween and frame, which the chunked array makes cheap.
    StableArray<Record> _records;
    std::vector<uint32_t> _freeSlots;
    std::vector<uint32_t> _pendingFree;
    std::vector<uint32_t> _playing;  // slots stepped by Advance
    std::deque<Timeline> _timelines;
    std::vector<uint32_t> _freeTimelines;
    size_t _tweenCapacity = 0;
    size_t _sequenceCapacity = 0;
    bool _recycle = true;
    bool _safeMode = true;
    bool _verbose = false;
    int _walking = 0;  // nesting of loops over _playing; Compact waits until none runs
    Lifetime _lifetime;
};

}  // namespace Engine
