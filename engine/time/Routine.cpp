/*
 * Drives coroutines as chains: an entry's top handle, then each awaited child, linked both ways
 * through the promises. Awaiters record on the promise what it waits for; Tick, run after the
 * clock has begun a new frame, has Advance find the innermost child, test its wait and resume it.
 * currentScheduler names the scheduler resuming right now, so awaiters read the clock that will
 * later judge their wait.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

RoutineScheduler* currentScheduler = nullptr;

// Float frame deltas summed in a double land a hair short of round waits like 0.5 s.
constexpr double kTimeEpsilon = 1e-6;

const Clock& CurrentClock() {
    return currentScheduler ? currentScheduler->GetClock() : Clock::Main();
}

void Suspend(Routine::Handle h, Routine::WaitKind kind, double resumeAt) {
    auto& p = h.promise();
    p.wait = kind;
    p.resumeAt = resumeAt;
    p.suspendedFrame = CurrentClock().FrameCount();
}

}  // namespace

// Destroying a routine takes its awaited child with it, and so on down, so destroying the top
// handle frees the whole chain.
Routine::promise_type::~promise_type() {
    if (child) child.destroy();
}

// The error ends here: the routine goes on to its final suspend and counts as finished, so an
// awaiting parent resumes as if the child had completed normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("A routine stopped on an error: ") + e.what());
    } catch (...) {
        LogError("A routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::Handle Routine::Release() {
    Handle h = handle;
    handle = {};
    return h;
}

// Nothing is resumed here. The child is only linked in, and the loop in Advance then finds it as
// the new leaf and runs it in the same frame.
void Routine::await_suspend(Handle parent) noexcept {
    Handle child = Release();
    child.promise().parent = parent;
    child.promise().wait = WaitKind::Ready;
    parent.promise().child = child;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, Routine::WaitKind::Seconds, CurrentClock().Time() + seconds);
}

void WaitUnscaled::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, Routine::WaitKind::UnscaledSeconds, CurrentClock().UnscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, Routine::WaitKind::NextFrame, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    Suspend(h, Routine::WaitKind::Until, 0.0);
    h.promise().until = std::move(predicate);
}

RoutineScheduler::RoutineScheduler(const Clock& c) : clock(c) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        Discard(*e);
}

RoutineScheduler* RoutineScheduler::Current() {
    return currentScheduler;
}

RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
    if (!routine.IsValid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = owner;
    entry->top = routine.Release();
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // the vector reallocates.
    Entry& e = *entry;
    entries.push_back(std::move(entry));
    Advance(e);
    // Read before Compact, which may free the entry.
    RoutineId id = e.id;
    bool finished = !e.top;
    if (tickDepth == 0) Compact();
    return finished ? 0 : id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries) {
        if (e->id != id) continue;
        e->stopped = true;
        // A coroutine may not be destroyed while it executes, so a running one is only flagged and
        // Advance discards it after resume returns.
        if (e->running == 0) Discard(*e);
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& e : entries) {
        if (e->owner != owner || !e->top) continue;
        e->stopped = true;
        if (e->running == 0) Discard(*e);
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& e : entries)
        if (e->id == id) return e->top && !e->stopped;
    return false;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [](const auto& e) { return e->top && !e->stopped; }));
}

void RoutineScheduler::Tick() {
    ++tickDepth;
    // Routines started during the tick already ran their first part; they wait for a later frame.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Index afresh each round: a resumed routine may call Start and grow the vector.
        Entry& e = *entries[i];
        if (e.top && !e.stopped && e.running == 0) Advance(e);
    }
    --tickDepth;
    if (tickDepth == 0) Compact();
}

bool RoutineScheduler::IsSatisfied(const Routine::promise_type& p) const {
    if (p.wait == Routine::WaitKind::Ready) return true;
    // Even Wait(0) suspended in frame 7 resumes in frame 8 at the earliest.
    if (clock.FrameCount() <= p.suspendedFrame) return false;
    switch (p.wait) {
        case Routine::WaitKind::Seconds:
            return clock.Time() + kTimeEpsilon >= p.resumeAt;
        case Routine::WaitKind::UnscaledSeconds:
            return clock.UnscaledTime() + kTimeEpsilon >= p.resumeAt;
        case Routine::WaitKind::NextFrame:
            return true;
        case Routine::WaitKind::Until:
            // An empty predicate counts as true.
            return !p.until || p.until();
        case Routine::WaitKind::Ready:
            return true;
    }
    return true;
}

void RoutineScheduler::Advance(Entry& e) {
    while (e.top && !e.stopped) {
        Routine::Handle leaf = e.top;
        while (leaf.promise().child)
            leaf = leaf.promise().child;
        auto& p = leaf.promise();
        if (!IsSatisfied(p)) return;
        // Left Ready so that, if this routine now awaits a child, it continues as soon as the
        // child ends.
        p.wait = Routine::WaitKind::Ready;
        p.until = nullptr;

        RoutineScheduler* previous = currentScheduler;
        currentScheduler = this;
        ++e.running;
        leaf.resume();
        --e.running;
        currentScheduler = previous;

        if (e.stopped) {
            if (e.running == 0) Discard(e);
            return;
        }
        if (!leaf.done()) continue;  // a new wait (checked next frame) or a child to run now
        if (leaf == e.top) {
            Discard(e);
            return;
        }
        Routine::Handle parent = p.parent;
        // Unlink first, or the parent would keep a dangling handle that the next leaf search
        // follows and its destructor destroys again.
        parent.promise().child = {};
        leaf.destroy();
    }
}

void RoutineScheduler::Discard(Entry& e) {
    if (e.top) {
        Routine::Handle top = e.top;
        // Cleared before destroying, because destructors in the frame may call Stop and reach this
        // entry again.
        e.top = {};
        top.destroy();
    }
    e.stopped = true;
}

void RoutineScheduler::Compact() {
    // Entries still running are kept, since an Advance further up the call stack holds a reference
    // to them.
    std::erase_if(entries, [](const auto& e) { return !e->top && e->running == 0; });
}

}  // namespace engine
