#pragma once
// Runs a scene's frames until an HTTP completion has arrived, waiting for the transfer thread
// between frames instead of sleeping.

#include <chrono>
#include <functional>

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

namespace nettest {

// False when `isDone` is still false after `seconds` of real time.
inline bool RunUntil(engine::Scene& scene, engine::HttpClient& client,
                     const std::function<bool()>& isDone, double seconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.WaitForResult(0.05);
        scene.Tick(1.0f / 60.0f);
    }
    return true;
}

}  // namespace nettest
