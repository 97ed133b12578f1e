#pragma once
// Routines: C++20 coroutines that run across frames, owned by a component.
//
//   Routine Blink(SpriteRenderer* s) {
//       for (;;) { s->SetAlpha(0); co_await Wait(0.5f); s->SetAlpha(1); co_await NextFrame(); }
//   }
//
// A routine starts running at once, up to its first co_await; the scheduler resumes it once its
// wait is over, at most once per frame and never in the frame it suspended. `co_await Child()`
// runs another routine to its end before going on. Stopping a routine destroys its frame (and its
// children's): code after the pending co_await never runs.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : uint8_t { Ready, Seconds, UnscaledSeconds, NextFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::Ready;
        int64_t suspendedFrame = 0;
        double resumeAt = 0.0;
        std::function<bool()> until;
        Handle child;
        Handle parent;

        ~promise_type();
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }
    Handle Release();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

// co_await Wait(s): resume once `s` seconds of scaled game time have passed.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitUnscaled(s): the same on real time, ignoring the time scale.
struct WaitUnscaled {
    double seconds;
    explicit WaitUnscaled(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume in the first later frame where pred() is true.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

using RoutineId = uint64_t;

// Runs routines against one clock. Owners are opaque keys (the owning component).
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first suspension; returns its id, or 0 when it already finished.
    RoutineId Start(const void* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const;
    // Resumes every routine whose wait is over. Called once a frame, after the frame's updates.
    void Tick();

    const Clock& GetClock() const { return clock; }
    // The scheduler resuming a routine right now; awaiters read their clock through it.
    static RoutineScheduler* Current();

private:
    struct Entry {
        RoutineId id = 0;
        const void* owner = nullptr;
        Routine::Handle top;
        int running = 0;
        bool stopped = false;
    };

    void Advance(Entry& entry);
    bool IsSatisfied(const Routine::promise_type& p) const;
    void Discard(Entry& entry);
    void Compact();

    const Clock& clock;
    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
    int tickDepth = 0;
};

}  // namespace engine
