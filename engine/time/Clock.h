#pragma once
// The game clock. One frame advances it once: scaled time follows the time scale and is capped by
// the maximum frame step; unscaled time is the real elapsed time of the frame.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Multiplies every scaled delta; 0 freezes game time (tweens, routines, physics).
    float timeScale = 1.0f;
    // Largest real frame step, in seconds, that scaled time will accept (a hitch is cut to this).
    float maximumDeltaTime = 1.0f / 3.0f;
    // The physics step, in seconds.
    float fixedDeltaTime = 0.02f;

    // Starts a frame that took `realDelta` seconds of real time.
    void BeginFrame(float realDelta);

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    int64_t FrameCount() const { return frameCount; }

    // The clock of the running scene; the game's static time helpers read it.
    static Clock& Main();
    static void SetMain(Clock* clock);

private:
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int64_t frameCount = 0;
};

}  // namespace engine
