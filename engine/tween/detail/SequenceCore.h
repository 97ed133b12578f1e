#pragma once
// A timeline of nested tweens and callbacks; private to engine/tween.
//
// Each frame the sequence sweeps from its last time to the new one and drives only the items
// whose span the sweep touches: in start order going forwards, in reverse going backwards (a yoyo
// cycle), so the value of a property tweened by several items is the one of the latest item
// reached. Callbacks fire when a forward sweep passes their time.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(int64_t bornFrame) : TweenCore(bornFrame) { ease = Ease::Linear; }

    // False (and nothing added) when `tween` cannot be nested here.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Where Append puts the next item, and where Join puts it.
    double End() const { return duration; }
    double LastStart() const { return lastStart; }
    void Extend(double seconds) { duration += seconds; }

protected:
    void ApplyAt(int loop, double tau) override;
    void RewindValues() override;
    void BeginLoop(int loop) override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };

    void Add(Item item);
    void Sweep(double to);
    bool Contains(const TweenCore* tween) const;

    std::vector<Item> items;  // sorted by start; equal starts keep their insertion order
    double lastStart = 0.0;
    double cursor = -1.0;  // the time last swept to; below 0 before the first sweep
};

}  // namespace engine::detail
