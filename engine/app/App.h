#pragma once
// The host of the game: window mode or headless mode, the frame loop, scripted input, screenshots
// and the state dump. The game plugs in through GameHooks; the host knows nothing of its rules.
//
// Headless runs use a virtual 60 Hz clock, open no window and no audio device, and are
// deterministic. In a window, no game time passes while the window is minimised or the app is in
// the background; losing the input focus only tells the game (OnApplicationFocus). Closing the
// window ends the loop at once, before another frame is stepped or drawn, and runs the
// application-quit callbacks.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraView.h"

namespace engine {

class App;
class Scene;
class RenderDevice;
class PointerState;
class KeyState;
class SettingsStore;
class ScriptHost;
class AudioSystem;
class UISystem;

struct GameHooks {
    // Builds the game's objects once the host, its scene and its systems are up.
    std::function<void(App&)> start;
    // Game conditions for scripts ("screen Win", "level won"); nothing for an unknown one.
    std::function<std::optional<bool>(std::string_view)> condition;
    // The on-screen centre of a UI object by name path, for scripted taps.
    std::function<std::optional<Vec2>(std::string_view)> screenPositionOf;
    // The loaded level's stored solution as script lines.
    std::function<std::optional<std::vector<std::string>>()> solutionSteps;
    // Adds the game's fields to the state dump; the host writes only "time" and "prefs".
    std::function<void(nlohmann::json&)> fillState;
};

// Makes every engine component authorable in prefabs (once per process).
void RegisterEngineComponents();

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs until the window closes, the run's length is reached or the script ends; returns the
    // process exit code.
    int Run(GameHooks hooks);
    void RequestQuit() { isQuitRequested = true; }

    const AppOptions& Options() const { return options; }
    const std::filesystem::path& DataDir() const { return dataDir; }
    Scene& GetScene();
    RenderDevice& Device();
    PointerState& Pointer();
    KeyState& Keys();
    // Game time of the host: frames × 1/60 s headless, real seconds in a window, unscaled.
    double Now() const { return now; }

    // Drawing is done in passes, in the order they were added (world first, then the UI).
    void AddDrawPass(std::function<void(RenderDevice&)> pass);
    // The camera scripts use for world coordinates; the game's main camera sets it.
    void SetWorldCamera(std::function<CameraView()> camera) { worldCamera = std::move(camera); }
    CameraView WorldCamera() const;

    void WriteScreenshot(const std::string& file);
    void WriteStateDump(const std::string& file);
    nlohmann::json StateJson() const;

private:
    class Host;
    // False when the window left the frame as it was (nothing in it changed).
    bool DrawFrame();
    void TakeDueScreenshots(bool atEnd);
    bool IsRunOver() const;
    void RunHeadless();
    void RunWindow();
    // One frame of the window: events, step, draw. Returns the frame's start, or nothing when
    // it stepped nothing (paused, or the window is closing).
    std::optional<uint64_t> WindowFrame();
    // After the loop: the last screenshots, the state dump and the quit callbacks; returns the
    // process exit code.
    int Finish();
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one WindowFrame per animation frame, never blocking.
    void RunBrowserLoop();
    // The host scripts drive the game through.
    ScriptHost& Scripting();
    friend struct BrowserHost;
#endif
    // Sleeps until the screen's next refresh is due or an event arrives, whichever comes first:
    // where vsync does not hold the loop back, a frame that was not redrawn would otherwise spin.
    // After `quietFrames` unchanged frames in a row (half a second's worth) nothing is animating,
    // and the loop only looks for input and due timers a few times a second.
    void WaitForNextFrame(uint64_t frameStart, int quietFrames) const;
    // Starts a frame's input: the went-down and went-up flags of the last frame clear.
    void BeginInputFrame();
    void StepFrame(float dt);
    // Minimised, hidden or in the background: no game time passes, nothing is drawn and the
    // sound holds.
    void SetPaused(bool paused);
    void StartWallClock();

    AppOptions options;
    std::filesystem::path dataDir;
    GameHooks hooks;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<PointerState> pointer;
    std::unique_ptr<KeyState> keys;
    std::unique_ptr<Scene> scene;
    AudioSystem* audio = nullptr;
    UISystem* ui = nullptr;
    std::unique_ptr<Host> scriptHost;
    struct WindowLoop;
    std::unique_ptr<WindowLoop> windowLoop;
    std::unique_ptr<class ScriptRunner> script;
    std::vector<std::function<void(RenderDevice&)>> drawPasses;
    std::function<CameraView()> worldCamera;
    std::vector<bool> screenshotTaken;
    double now = 0.0;
    long frameIndex = 0;
    bool isQuitRequested = false;
    bool isPaused = false;
};

}  // namespace engine
