// Task coroutines: their frames, awaiting another task, the wait awaiters and starting a task for
// an owner.
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Passes control along a chain of awaiting coroutines and ties their frames to one owner at a
// time. An awaited task records its awaiter, runs at once by symmetric transfer and, at its end,
// transfers back, where await_resume rethrows any stored error. The wait awaiters instead leave
// the innermost handle with the current World's scheduler, which resumes it on a later frame.
Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Task::~Task() {
    if (_handle) _handle.destroy();
}

void* Task::promise_type::operator new(std::size_t bytes) {
    // With no World current the pool is null and the frame is a plain heap block; Release reads
    // the block's header, so it works whichever World is current then.
    return RecyclingPool::Allocate(Scheduler::CurrentPool(), bytes);
}

void Task::promise_type::operator delete(void* frame) noexcept { RecyclingPool::Release(frame); }

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<> awaiter) noexcept {
    _handle.promise().continuation = awaiter;
    return _handle;  // runs the awaited task now, on the awaiter's scheduler entry
}

void Task::await_resume() {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    std::coroutine_handle<> continuation = h.promise().continuation;
    // A task nobody awaits returns control to Scheduler::Run, which reads the error from the
    // suspended frame before destroying it.
    return continuation ? continuation : std::noop_coroutine();
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> h) {
    // Delay(-1) waits 0 seconds, yet still resumes no earlier than the next frame.
    World::Current().GetScheduler().WaitFor(h, std::max(seconds, 0.0f), unscaled);
}

DelayAwaiter Delay(float seconds) { return DelayAwaiter{seconds, false}; }

DelayAwaiter DelayUnscaled(float seconds) { return DelayAwaiter{seconds, true}; }

void NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) {
    World::Current().GetScheduler().WaitFor(h, 0.0, false);
}

NextFrameAwaiter NextFrame() { return {}; }

bool TaskHandle::IsRunning() const { return root && !root->finished && !root->stopped && root->owner.IsAlive(); }

void TaskHandle::Stop() {
    if (root) Scheduler::Stop(*root);
}

namespace Async {

TaskHandle Start(Task task, const Lifetime& owner) {
    return World::Current().GetScheduler().Start(std::move(task), owner.Observe());
}

TaskHandle Start(Task task, const Object& owner) {
    return World::Current().GetScheduler().Start(std::move(task), owner.Observe());
}

}  // namespace Async

}  // namespace Engine
