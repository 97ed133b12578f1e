/*
 * Builds a sequence's timeline by passing tweens, gaps and callbacks to the shared SequenceCore.
 * Each call first goes through Open; when that returns null because the sequence is gone, killed
 * or started, the call does nothing but still returns the handle, so chains keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine {
namespace {

// The sequence's core while items may still be added to it.
std::shared_ptr<detail::SequenceCore> Open(const std::shared_ptr<detail::TweenCore>& core) {
    if (!core || core->isKilled) return nullptr;
    if (core->isStarted) {
        LogWarning("Items cannot be added to a sequence that has started");
        return nullptr;
    }
    // The cast is unchecked and relies on a Sequence handle holding a SequenceCore.
    return std::static_pointer_cast<detail::SequenceCore>(core);
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (auto s = Open(Lock())) s->Insert(s->End(), tween.Lock());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // Uses the last item's start rather than the timeline's end, so the two run side by side.
    if (auto s = Open(Lock())) s->Insert(s->LastStart(), tween.Lock());
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    if (auto s = Open(Lock())) s->Insert(seconds, tween.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Zero, negative and NaN lengths are ignored.
    if (auto s = Open(Lock()); s && seconds > 0.0f) s->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = Open(Lock())) s->InsertCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto s = Open(Lock())) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine
