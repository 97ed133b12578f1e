/*
 * Plays nested tweens and callbacks on one timeline. Insert and InsertCallback place items in
 * start order and stretch the duration; ApplyAt maps a cycle's time to a timeline time, and Sweep
 * moves `cursor` there, driving the items in between through GotoTotal. Rewinding puts the cursor
 * below 0, so that items at time 0 are reached again.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::detail {

bool SequenceCore::Contains(const TweenCore* tween) const {
    for (const TweenCore* p = this; p; p = p->parent)
        if (p == tween) return true;
    return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween->isKilled || tween->parent || tween->isStarted || Contains(tween.get())) {
        LogWarning("A tween that is running, nested or killed cannot be added to a sequence");
        return false;
    }
    if (tween->IsInfinite()) {
        LogWarning("A tween with endless loops was added to a sequence; it plays one cycle");
        // Must precede TotalDuration below, or the item and the whole sequence would be infinitely
        // long.
        tween->loops = 1;
    }
    if (tween->isSpeedBased) {
        LogWarning("A speed-based tween was added to a sequence; its speed is used as a duration");
        tween->isSpeedBased = false;
    }
    tween->parent = this;
    lastStart = std::max(0.0, at);
    // The length includes the tween's delay and is fixed from here on.
    Add({lastStart, tween->TotalDuration(), tween, {}});
    return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    lastStart = std::max(0.0, at);
    Add({lastStart, 0.0, nullptr, std::move(callback)});
}

void SequenceCore::Add(Item item) {
    duration = std::max(duration, item.start + item.length);
    auto at = std::upper_bound(items.begin(), items.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    items.insert(at, std::move(item));
}

void SequenceCore::ApplyAt(int loop, double tau) {
    const bool isBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
    // In a yoyo sequence of 4 s, 1 s into the second cycle is timeline time 3.
    double t = isBackward ? duration - tau : tau;
    if (duration > 0.0 && (customEase || ease != Ease::Linear))
        t = std::clamp(duration * Eased(static_cast<float>(t / duration)), 0.0, duration);
    Sweep(t);
}

void SequenceCore::Sweep(double to) {
    const uint32_t before = epoch;
    auto stale = [&] { return isKilled || epoch != before; };
    const double from = cursor;
    // Items may be added by the callbacks fired here; index loops keep that safe.
    if (to >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (!item.tween) {
                // Open at `from`, closed at `to`, so a callback on the border of two sweeps fires
                // once.
                if (item.start > from && item.start <= to) {
                    // Copied, since the callback may add items and so move this one in memory.
                    auto copy = item.callback;
                    if (copy) copy();
                }
            } else if (item.start <= to && item.start + item.length > from) {
                auto tween = item.tween;
                tween->GotoTotal(std::clamp(to - item.start, 0.0, item.length));
            }
            // A callback may have restarted the sequence; going on would overwrite the rewound
            // cursor.
            if (stale()) return;
        }
    } else {
        for (size_t i = items.size(); i-- > 0;) {
            const Item& item = items[i];
            if (item.tween && item.start < from && item.start + item.length >= to) {
                auto tween = item.tween;
                tween->GotoTotal(std::clamp(to - item.start, 0.0, item.length));
                if (stale()) return;
            }
        }
    }
    cursor = to;
}

void SequenceCore::RewindValues() {
    // Backwards, so that the earliest item has the last word on a shared property.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].tween) items[i].tween->Rewind();
    cursor = -1.0;
}

void SequenceCore::BeginLoop(int /*loop*/) {
    // A yoyo cycle sweeps back from where the last one ended.
    if (loopType != LoopType::Yoyo) RewindValues();
}

}  // namespace engine::detail
