/*
 * Small helpers for timed callbacks, alpha fades, rounding and image fitting. The calls that take
 * a component check that it can run routines and then hand it a coroutine; the coroutine does the
 * waiting and calls the action last. Fades step by frame time and recheck the target's life token
 * after each wait. Both resize calls end in one ratio calculation.
 */
#include "core/TaskUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Clock.h"
#include "engine/tween/IAlpha.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The delta of the frame in which the running routine resumed.
float FrameTime() {
    // The scheduler's clock comes first because it may differ from the main one, which serves only
    // when no scheduler is current.
    const engine::RoutineScheduler* scheduler = engine::RoutineScheduler::Current();
    return scheduler ? scheduler->GetClock().DeltaTime() : engine::Clock::Main().DeltaTime();
}

// Empty for a skeleton that is not an Object: such a one is trusted to outlive its fade.
std::shared_ptr<engine::LifeToken> LifeOf(const engine::IAlpha* alpha) {
    // This casts across from the interface to Object, so it yields null for a target of another
    // kind.
    const auto* object = dynamic_cast<const engine::Object*>(alpha);
    return object ? object->Life() : nullptr;
}

// An empty token means the life is not tracked, so it never counts as gone.
bool IsGone(const std::shared_ptr<engine::LifeToken>& life) {
    return life && !life->alive;
}

}  // namespace

void TaskUtil::Delay(float delayTime, Callback<> callback) {
    if (!callback) return;
    engine::TweenManager::Main().DelayedCall(delayTime, [callback] { callback(); });
}

engine::RoutineId TaskUtil::Delay(engine::Component* mon, Callback<> action, float time) {
    if (!mon || !mon->IsActiveAndEnabled()) return 0;
    return mon->StartRoutine(IEDelay(time, std::move(action)));
}

engine::Routine TaskUtil::IEDelay(float time, Callback<> action) {
    co_await engine::Wait(time);
    action();
}

engine::RoutineId TaskUtil::FadeSkeletonAnimation(engine::Component* mon, engine::IAlpha* skeleton,
                                                  float duration, bool fadeIn, Callback<> action) {
    if (!mon || !skeleton || !mon->IsActiveAndEnabled()) return 0;
    return mon->StartRoutine(
        IEFadeSkeletonAnimation(skeleton, duration, fadeIn, std::move(action)));
}

engine::Routine TaskUtil::IEFadeSkeletonAnimation(engine::IAlpha* skeleton, float duration,
                                                  bool fadeIn, Callback<> action) {
    if (!skeleton) co_return;
    // The token is taken before the first wait, while the pointer is still good; after a wait it
    // must be checked before the skeleton is touched.
    const auto life = LifeOf(skeleton);
    if (fadeIn) {
        if (skeleton->GetAlpha() == 1.0f) co_return;
        float t = 0.0f;
        // With duration 0.5 and frames of 0.2 the alphas are 0, 0.4 and 0.8, then the final 1. A
        // duration of zero or less skips the loop, so nothing is divided by it.
        while (t < duration) {
            skeleton->SetAlpha(t / duration);
            co_await engine::NextFrame();
            if (IsGone(life)) co_return;
            t += FrameTime();
        }
        skeleton->SetAlpha(1.0f);
        action();
        co_return;
    }
    float a = 1.0f;
    skeleton->SetAlpha(a);
    for (;;) {
        co_await engine::NextFrame();
        if (IsGone(life)) co_return;
        // A fade out starts from 1 whatever the alpha was. A zero duration ends it after one
        // frame.
        a = duration > 0.0f ? a - FrameTime() / duration : 0.0f;
        if (a <= 0.0f) break;
        skeleton->SetAlpha(a);
    }
    skeleton->SetAlpha(0.0f);
    action();
}

double TaskUtil::Round(double value, int digits) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    const double v = value * scale;
    // Scaling a huge value can overflow to infinity; the value is then returned unrounded.
    if (!std::isfinite(v)) return value;
    const double whole = std::trunc(v);
    const double fraction = v - whole;
    double rounded;
    // For 0.125 to 2 digits, v is 12.5 and whole is 12, which is even, so the result is 0.12. For
    // -1.5 to 0 digits, whole is -1, which is odd, so it goes to -2.
    if (fraction == 0.5 || fraction == -0.5) {
        // The even one of the two neighbours.
        const double away = whole + (fraction > 0 ? 1.0 : -1.0);
        rounded = std::fmod(whole, 2.0) == 0.0 ? whole : away;
    } else {
        rounded = v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    }
    return rounded / scale;
}

void TaskUtil::ResizeImage(IImageContent& image, float max) {
    const engine::Vec2 native = image.NativeSize();
    image.SetSize(native * CaculateRatioImageContent(native, max));
}

void TaskUtil::ResizeImage(engine::Image& image, float max) {
    class Content final : public IImageContent {
    public:
        explicit Content(engine::Image& image) : image(image) {}
        engine::Vec2 NativeSize() const override { return image.NativeSize(); }
        void SetSize(engine::Vec2 size) override {
            if (engine::RectTransform* rect = image.GetRectTransform()) rect->SetSizeDelta(size);
        }

    private:
        engine::Image& image;
    };
    Content content(image);
    ResizeImage(content, max);
}

float TaskUtil::CaculateRatioImageContent(engine::Vec2 rect, float max) {
    // A 200 by 100 picture with max 50 gives 0.25, hence 50 by 25. Smaller pictures are enlarged.
    const float larger = std::max(rect.x, rect.y);
    return larger > 0.0f ? max / larger : 1.0f;
}
