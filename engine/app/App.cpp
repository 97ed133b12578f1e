#include "engine/app/App.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FramePacing.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyState.h"
#include "engine/input/PointerState.h"
#include "engine/input/SdlKeyFeed.h"
#include "engine/input/SdlPointerFeed.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/RenderRegistration.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// The calendar's now as a person reads it: local "YYYY-MM-DDTHH:MM:SS".
std::string LocalDateTimeText(std::chrono::system_clock::time_point at) {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

constexpr double kVirtualFrame = 1.0 / 60.0;
constexpr double kDefaultHeadlessSeconds = 10.0;
const Color kClearColor{0.09f, 0.11f, 0.16f, 1.0f};

nlohmann::json PrefsJson(const SettingsStore& store) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& e : store.Entries()) {
        switch (e.type) {
            case SettingsStore::ValueType::Int:
                prefs[e.key] = e.intValue;
                break;
            case SettingsStore::ValueType::Float:
                prefs[e.key] = e.floatValue;
                break;
            case SettingsStore::ValueType::Text:
                prefs[e.key] = e.textValue;
                break;
        }
    }
    return prefs;
}

// A window's pictures are large and come and go with levels: rasters, uploads and the driver's
// texture copies. glibc's sliding threshold would keep every buffer up to the largest freed so far
// in its heap, where a level's worth stays resident after the level; a fixed one hands each
// such buffer back to the system when it is freed, and fewer heaps hold less free memory.
void KeepFreedPicturesOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

// The flag makes later calls return at once, so a second App in one process registers nothing
// twice.
void RegisterEngineComponents() {
    static bool isDone = false;
    if (isDone) return;
    isDone = true;
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUIComponents();
}

// Scripted input goes through the same pointer state as a real touch.
class App::Host : public ScriptHost {
public:
    explicit Host(App& app) : app(app) {}
    void PointerDown(Vec2 p) override { app.Pointer().Press(p); }
    void PointerMove(Vec2 p) override { app.Pointer().Move(p); }
    void PointerUp(Vec2 p) override { app.Pointer().Release(p); }
    void KeyDown(Key key) override { app.Keys().Press(key); }
    Vec2 WorldToScreen(Vec2 world) override {
        return engine::WorldToScreen(app.WorldCamera(), world);
    }
    std::optional<bool> Condition(std::string_view c) override {
        return app.hooks.condition ? app.hooks.condition(c) : std::nullopt;
    }
    std::optional<Vec2> ScreenPositionOf(std::string_view path) override {
        if (app.hooks.screenPositionOf) return app.hooks.screenPositionOf(path);
        return app.ui->ScreenPositionOf(path);
    }
    std::optional<std::vector<std::string>> SolutionSteps() override {
        return app.hooks.solutionSteps ? app.hooks.solutionSteps() : std::nullopt;
    }
    void Screenshot(const std::string& file) override { app.WriteScreenshot(file); }
    void Dump(const std::string& file) override { app.WriteStateDump(file); }

private:
    App& app;
};

struct App::WindowLoop {
    explicit WindowLoop(PointerState& pointer) : feed(pointer) {}
    SdlPointerFeed feed;
    uint64_t last = SDL_GetPerformanceCounter();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Frames in a row that left the window as it was.
    int quietFrames = 0;
};

App::App(AppOptions o) : options(std::move(o)) {
    dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (options.logToFile && !options.logFileName.empty() && !ec)
        logging::OpenFile(dataDir / options.logFileName);

    uint64_t seed = options.hasSeed      ? options.seed
                    : options.isHeadless ? 0
                                         : static_cast<uint64_t>(SDL_GetPerformanceCounter());
    Random::Shared().Seed(seed);

    store = std::make_unique<SettingsStore>(dataDir / SettingsStore::FileName);
    Prefs::Bind(store.get());

    // A phone's back key comes to the game as a key instead of closing the app behind its back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!options.isHeadless) KeepFreedPicturesOutOfTheHeap();
    if (!options.isHeadless && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(std::string("Could not start the window system, running headless: ") +
                 SDL_GetError());
        options.isHeadless = true;
    }
    RenderDeviceDef def;
    def.target = options.isHeadless ? RenderTarget::Offscreen : RenderTarget::Window;
    def.backend = options.renderer;
    def.width = options.width;
    def.height = options.height;
    device = std::make_unique<RenderDevice>(def);
    if (!device->IsWindow()) options.isHeadless = true;
    StartWallClock();

    pointer = std::make_unique<PointerState>();
    Input::SetState(pointer.get());
    keys = std::make_unique<KeyState>();
    Input::SetKeyState(keys.get());
    Application::SetQuitHandler([this] { RequestQuit(); });
    scene = std::make_unique<Scene>();
    // Engine systems go in before any game object exists, so none is added lazily mid-step.
    RegisterEngineComponents();
    PhysicsWorld::Of(*scene);
    TweenManager::Of(*scene);
    audio = scene->AddSystem(
        std::make_unique<AudioSystem>(AudioSettings{.isHeadless = options.isHeadless}));
    WorldRenderSystem& world = WorldRenderSystem::Of(*scene);
    world.SetScreenSize(device->Size());
    AddDrawPass([&world](RenderDevice& d) { world.Draw(d); });
    SetWorldCamera([this, &world] { return world.MainView(device->Size()); });
    ui = scene->AddSystem(std::make_unique<UISystem>(*scene, device->Size()));
    ui->SetScreenSizeSource([this] { return device->Size(); });
    ui->SetWorldCamera([this] { return WorldCamera(); });
    AddDrawPass([this](RenderDevice& d) { ui->Draw(d); });
    scriptHost = std::make_unique<Host>(*this);
    screenshotTaken.assign(options.screenshots.size(), false);
}

// Runs on the virtual clock move the calendar with their run time, so they stay reproducible; a
// window that a person plays follows the system clock from the start point.
void App::StartWallClock() {
    if (options.isHeadless || options.isFixedStep) {
        WallClock::Start(options.startNow.value_or(std::chrono::system_clock::now()),
                         [this] { return now; });
    } else if (options.startNow) {
        WallClock::StartFollowingSystem(*options.startNow);
    } else {
        WallClock::Reset();
    }
}

App::~App() {
    scene.reset();
    WallClock::Reset();
    Application::SetQuitHandler(nullptr);
    Input::SetState(nullptr);
    Input::SetKeyState(nullptr);
    Prefs::Bind(nullptr);
    device.reset();
    logging::CloseFile();
}

Scene& App::GetScene() {
    return *scene;
}
RenderDevice& App::Device() {
    return *device;
}
PointerState& App::Pointer() {
    return *pointer;
}
KeyState& App::Keys() {
    return *keys;
}
#ifdef __EMSCRIPTEN__
ScriptHost& App::Scripting() {
    return *scriptHost;
}
#endif

void App::AddDrawPass(std::function<void(RenderDevice&)> pass) {
    drawPasses.push_back(std::move(pass));
}

CameraView App::WorldCamera() const {
    if (worldCamera) return worldCamera();
    // Until a camera is set, scripts get a view centred on the world origin.
    return CameraView{.position = {0, 0}, .orthographicSize = 5, .screenSize = device->Size()};
}

int App::Run(GameHooks gameHooks) {
    hooks = std::move(gameHooks);
    if (!options.scriptFile.empty()) {
        script = ScriptRunner::FromFile(options.scriptFile);
        if (!script) return 2;
    }
    if (hooks.start) hooks.start(*this);

    if (options.isHeadless) {
        RunHeadless();
    } else {
        RunWindow();
    }
    return Finish();
}

int App::Finish() {
    TakeDueScreenshots(true);
    if (!options.dumpStateFile.empty()) WriteStateDump(options.dumpStateFile);
    scene->Quit();
    return script ? script->ExitCode() : 0;
}

// The checks are in order of priority: a quit request or a failed script beats any length, and a
// frame count beats seconds. Without a length, a window stays open even after its script has
// finished.
bool App::IsRunOver() const {
    if (isQuitRequested) return true;
    if (script && script->HasFailed()) return true;
    if (options.frames) return frameIndex >= *options.frames;
    // The small slack absorbs rounding in the clock, so a headless run of 2 s stops after 120
    // frames, not 121.
    if (options.seconds) return now + 1e-9 >= *options.seconds;
    if (!options.isHeadless) return false;
    if (script) return script->IsFinished();
    if (!options.screenshots.empty()) {
        for (bool taken : screenshotTaken)
            if (!taken) return false;
        return true;
    }
    return now + 1e-9 >= kDefaultHeadlessSeconds;
}

void App::StepFrame(float dt) {
    if (script) script->Update(now, *scriptHost);
    // The UI takes the frame's pointer first, so game code already knows in Update whether the
    // pointer is over a button.
    ui->ProcessPointer();
    scene->Tick(dt);
    ++frameIndex;
}

void App::BeginInputFrame() {
    pointer->BeginFrame();
    keys->BeginFrame();
}

void App::RunHeadless() {
    while (!IsRunOver()) {
        BeginInputFrame();
        StepFrame(static_cast<float>(kVirtualFrame));
        now = frameIndex * kVirtualFrame;
        TakeDueScreenshots(false);
    }
}

void App::SetPaused(bool paused) {
    // One trip to the background can send several pause events; only a real change reaches the
    // pointer, the sound and the scene.
    if (paused == isPaused) return;
    isPaused = paused;
    if (paused) pointer->Cancel();
    audio->SetPaused(paused);
    scene->SendApplicationPause(paused);
}

void App::RunWindow() {
    windowLoop = std::make_unique<WindowLoop>(*pointer);
    windowLoop->feed.SetWindowSize(Vec2{float(options.width), float(options.height)},
                                   device->Size());
#ifdef __EMSCRIPTEN__
    RunBrowserLoop();
#else
    while (!IsRunOver()) {
        std::optional<uint64_t> started = WindowFrame();
        if (isQuitRequested) break;
        if (!started) {
            SDL_WaitEventTimeout(nullptr, 250);
            windowLoop->quietFrames = 0;
            continue;
        }
        // A fixed-step window is a test driving the virtual clock: it runs as fast as it can.
        if (!options.isFixedStep) WaitForNextFrame(*started, windowLoop->quietFrames);
    }
#endif
}

std::optional<uint64_t> App::WindowFrame() {
    WindowLoop& loop = *windowLoop;
    // The events polled now belong to this frame: the went-down and went-up flags they set
    // must survive until the UI and the game have read them in StepFrame.
    BeginInputFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (FeedSdlKey(e, *keys) || loop.feed.Feed(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                isQuitRequested = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                loop.last = SDL_GetPerformanceCounter();  // the pause is not game time
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    if (isPaused) loop.last = SDL_GetPerformanceCounter();
                    SetPaused(false);
                    device->InvalidateFrame();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    device->InvalidateFrame();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    scene->SendApplicationFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    loop.feed.SetWindowSize(Vec2{float(e.window.data1), float(e.window.data2)},
                                            device->Size());
                }
                break;
            default:
                break;
        }
    }
    // Nothing is left to step or draw once the window is closing: the stored state is
    // already written, and a last frame would only delay the exit.
    if (isQuitRequested || isPaused) return std::nullopt;
    uint64_t current = SDL_GetPerformanceCounter();
    double dt = options.isFixedStep ? kVirtualFrame
                                    : static_cast<double>(current - loop.last) / loop.frequency;
    loop.last = current;
    StepFrame(static_cast<float>(dt));
    now += dt;
    loop.quietFrames = DrawFrame() ? 0 : loop.quietFrames + 1;
    TakeDueScreenshots(false);
    return current;
}

void App::WaitForNextFrame(uint64_t frameStart, int quietFrames) const {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    double period = FramePeriod(quietFrames, device->RefreshRate());
    double left = period - elapsed;
    int ms = static_cast<int>(left * 1000.0);
    if (ms >= 1) SDL_WaitEventTimeout(nullptr, ms);
}

bool App::DrawFrame() {
    device->BeginFrame(kClearColor);
    for (auto& pass : drawPasses)
        pass(*device);
    return device->EndFrame();
}

// Called after each frame and once more at the end of the run. Timed shots are taken on the first
// frame that reaches their time. The final call takes what is left, so a shot set for 8 s in a 5 s
// run shows the state at 5 s.
void App::TakeDueScreenshots(bool atEnd) {
    for (size_t i = 0; i < options.screenshots.size(); ++i) {
        const auto& shot = options.screenshots[i];
        if (screenshotTaken[i]) continue;
        bool due = shot.atSeconds < 0 ? atEnd : now + 1e-9 >= shot.atSeconds;
        if (!due && !atEnd) continue;
        WriteScreenshot(shot.file);
        // Marked even if saving failed, so a bad path is tried once and not on every frame.
        screenshotTaken[i] = true;
    }
}

void App::WriteScreenshot(const std::string& file) {
    // Headless frames are drawn only when a picture is asked for; in a window the last shown
    // frame is redrawn so the file holds exactly what the window shows.
    device->CaptureNextFrame();
    DrawFrame();
    if (device->SavePNG(file)) LogInfo("Screenshot written to " + file);
}

nlohmann::json App::StateJson() const {
    nlohmann::json state = {{"time", std::round(now * 1000.0) / 1000.0}};
    // Only a calendar that --now started is the same on every run.
    if (options.startNow) state["now"] = LocalDateTimeText(WallClock::Now());
    if (hooks.fillState) hooks.fillState(state);
    state["prefs"] = PrefsJson(*store);
    return state;
}

void App::WriteStateDump(const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        LogError("Could not write the state dump " + file);
        return;
    }
    // Stored keys and texts come from a file that may be damaged: bytes that are not UTF-8 are
    // written as U+FFFD rather than failing the whole dump.
    out << StateJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

}  // namespace engine
