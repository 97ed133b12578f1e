#pragma once
// Drives the real window loop with real SDL events. A script (the same JSON Lines the game's
// --script takes) runs inside a component of the scene; where the host would press the pointer
// directly, this one pushes SDL mouse or finger events into SDL's queue, and the window loop
// polls them at the start of the next frame exactly as it polls a person's input. Keys go the
// same way, as SDL key events.

#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptRunner.h"
#include "engine/scene/Component.h"

namespace windowtest {

enum class Device { Mouse, Finger };
const char* Name(Device device);

// Everything but the pointer goes to the game's hooks, as the host's own script host does.
class SdlEventHost : public engine::ScriptHost {
public:
    SdlEventHost(engine::App& app, const engine::GameHooks& hooks, Device device)
        : app(app), hooks(hooks), device(device) {}
    void PointerDown(engine::Vec2 screen) override;
    void PointerMove(engine::Vec2 screen) override;
    void PointerUp(engine::Vec2 screen) override;
    // Escape on the keyboard, pressed and released.
    void KeyDown(engine::Key key) override;
    engine::Vec2 WorldToScreen(engine::Vec2 world) override;
    std::optional<bool> Condition(std::string_view condition) override;
    std::optional<engine::Vec2> ScreenPositionOf(std::string_view namePath) override;
    std::optional<std::vector<std::string>> SolutionSteps() override;
    void Screenshot(const std::string&) override {}
    void Dump(const std::string&) override {}

private:
    engine::App& app;
    const engine::GameHooks& hooks;
    Device device;
};

// Runs the script a frame at a time and ends the run once it is done (or has failed).
class ScriptFeed : public engine::Component {
public:
    engine::App* app = nullptr;
    std::unique_ptr<engine::ScriptRunner> script;
    std::unique_ptr<SdlEventHost> host;
    std::optional<int>* exitCode = nullptr;  // set once the script has finished or failed

    void Update() override;
};

// A window-mode host on the virtual 60 Hz clock that ends after `frames` at the latest.
engine::AppOptions WindowOptions(const std::string& dataDir, long frames);

// Runs `hooks` in a window with `script` fed as SDL events from `device`; returns the script's
// exit code (0 when every step ran, 3 when one failed or the frames ran out first).
int RunInWindow(engine::AppOptions options, engine::GameHooks hooks, const std::string& script,
                Device device);

}  // namespace windowtest
