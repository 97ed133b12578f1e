#pragma once
// Game-time delays, skeleton fades, rounding and image fitting shared by the whole game.

#include "core/Callback.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"

namespace engine {
class Component;
class IAlpha;
class Image;
}  // namespace engine

class TaskUtil {
public:
    // What ResizeImage needs of a UI image: its picture's own size and a way to set its size.
    class IImageContent {
    public:
        virtual ~IImageContent() = default;
        virtual engine::Vec2 NativeSize() const = 0;
        virtual void SetSize(engine::Vec2 size) = 0;
    };

    // Calls `callback` after `delayTime` seconds of game time, on the shared tween clock (so it
    // follows the time scale). The timer belongs to no object and cannot be cancelled: it fires
    // even when whatever scheduled it is gone, so a callback that touches scene objects must hold
    // them as engine::Ref and check them.
    static void Delay(float delayTime, Callback<> callback);
    // A routine owned by `mon`: after `time` seconds of game time, calls `action`. Nothing at all
    // happens when `mon` is not active and enabled (returns 0); otherwise returns the routine,
    // which stops without calling `action` when `mon` stops its routines, is switched off or is
    // destroyed.
    static engine::RoutineId Delay(engine::Component* mon, Callback<> action, float time);
    static engine::Routine IEDelay(float time, Callback<> action);

    // Fades `skeleton` in or out over `duration` seconds as a routine owned by `mon` (0 when it
    // could not start or finished at once). Fading in an alpha of exactly 1 finishes at once and
    // does not call `action`. A skeleton that is an Object ends the fade quietly when destroyed.
    static engine::RoutineId FadeSkeletonAnimation(engine::Component* mon, engine::IAlpha* skeleton,
                                                   float duration, bool fadeIn, Callback<> action);
    static engine::Routine IEFadeSkeletonAnimation(engine::IAlpha* skeleton, float duration,
                                                   bool fadeIn, Callback<> action);

    // `value` to `digits` decimal places (0..15), an exact half going to the even neighbour.
    static double Round(double value, int digits);

    // The image at its picture's own size, then scaled so that its larger side is `max`.
    static void ResizeImage(IImageContent& image, float max);
    // The same for a UI image: its sprite's own size in, its rect's size out.
    static void ResizeImage(engine::Image& image, float max);
    // `max` over the larger side of `rect`; 1 for an empty rectangle.
    static float CaculateRatioImageContent(engine::Vec2 rect, float max);
};
