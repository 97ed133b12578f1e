#pragma once
// Runs frames until an HTTP completion has arrived. While a transfer is in flight no frame runs:
// the loop waits for the transfer thread instead, so the frames that pass, and the game time
// with them, are the same on a fast machine and a slow one.

#include <functional>

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

namespace nettest {

// `frame` runs one frame. False when a transfer has not finished after `seconds` of real time
// (a hang, not a slow answer) or `isDone` is still false after `maxFrames` frames.
inline bool RunUntil(engine::HttpClient& client, const std::function<bool()>& isDone,
                     const std::function<void()>& frame, double seconds = 30.0,
                     int maxFrames = 600) {
    for (int frames = 0; !isDone(); ++frames) {
        if (frames == maxFrames) return false;
        if (client.PendingCount() > 0 && !client.WaitForResult(seconds)) return false;
        frame();
    }
    return true;
}

inline bool RunUntil(engine::Scene& scene, engine::HttpClient& client,
                     const std::function<bool()>& isDone) {
    return RunUntil(client, isDone, [&] { scene.Tick(1.0f / 60.0f); });
}

}  // namespace nettest
