#pragma once
// A C++20 coroutine: the game's asynchronous operations (waves of a transfer, the bot's checks,
// the tutorial, the loading screen) are written as Tasks.
//
//   Engine::Task WavesAsync() { co_await Engine::Delay(0.2f); co_await Engine::NextFrame(); ... }
//
// A Task is lazy: it runs when started with Async::Start (synchronously up to its first wait) or
// when another task awaits it. A started task belongs to an owner's lifetime; once the owner is
// gone the task never resumes: its frame (and those of the tasks it awaits) is destroyed instead.
// A wait is never cut short by cancellation: game code looks at its CancellationToken after each
// wait.
#include "engine/core/Lifetime.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>

namespace Engine {

class Object;

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }
    Handle Release() {
        auto h = _handle;
        _handle = {};
        return h;
    }

    // Awaiting a task runs it inline and resumes the awaiter when it finishes.
    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept;
    void await_resume();

    struct promise_type {
        std::coroutine_handle<> continuation;  // the awaiting coroutine, if any
        std::exception_ptr error;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from the current World's scheduler pool and go back to it, so a level
        // that keeps sending units reuses the same few frames.
        static void* operator new(std::size_t bytes);
        static void operator delete(void* frame) noexcept;
    };

private:
    Handle _handle;
};

// Waits `seconds` of game time; resumes at the first frame whose game clock has reached the wake
// time, and never in the frame that started the wait (a 1 ms wait resumes on the next frame).
struct DelayAwaiter {
    float seconds;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
DelayAwaiter Delay(float seconds);
// The same on the application clock, which runs while the game is paused (loading screen).
DelayAwaiter DelayUnscaled(float seconds);

// Resumes on the next frame.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
NextFrameAwaiter NextFrame();

// A started task, to stop it or to ask whether it has finished.
struct TaskHandle {
    std::shared_ptr<struct TaskRoot> root;
    bool IsRunning() const;
    void Stop();
};

namespace Async {
// Runs `task` now up to its first wait, bound to `owner`'s lifetime.
TaskHandle Start(Task task, const Lifetime& owner);
TaskHandle Start(Task task, const Object& owner);
}  // namespace Async

}  // namespace Engine
