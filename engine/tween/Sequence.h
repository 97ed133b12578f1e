#pragma once
// A tween made of tweens and callbacks laid out on one timeline (TweenManager::CreateSequence).
// Add items before the sequence starts (in the frame it is made); a tween added here leaves the
// manager and is driven by the sequence, delay and loops included.
//
//   auto s = tweens.CreateSequence();
//   s.Append(tweens.Scale(hand, 1.5f, 0.25f))
//       .Append(tweens.Fade(sprite, 1.0f, 0.25f))
//       .Join(tweens.Scale(hand, 1.0f, 0.25f))
//       .AppendInterval(1.25f)
//       .AppendCallback([] { ... });

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the item added last.
    Sequence& Join(Tween tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
