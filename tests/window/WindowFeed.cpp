/*
 * Turns a script's pointer and key steps into queued SDL events and reports how the script ended.
 * RunInWindow wraps the game's start hook so that a ScriptFeed joins the scene; each of its
 * updates advances the script, whose steps call back into SdlEventHost. Questions about
 * conditions, positions and solutions go to the game's hooks instead of SDL. The outcome travels
 * through an optional owned by RunInWindow, which stays empty while the script is still running.
 */
#include "tests/window/WindowFeed.h"

#include <SDL.h>

#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"

namespace windowtest {
namespace {

// Falls back to id 1, the first one SDL hands out, when no window has the keyboard focus.
Uint32 WindowId() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window ? SDL_GetWindowID(window) : 1;
}

void PushMouseButton(Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // SDL mouse positions are whole pixels, so the cast drops the fraction: 134.7 becomes 134.
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
}

void PushMouseMotion(engine::Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    // Marks the left button as held, so the motion reads as a drag and not as a hover.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(at.x);
    e.motion.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
}

// Finger positions are fractions of the touch surface, which is the window.
void PushFinger(Uint32 type, engine::Vec2 at, engine::Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = 3;
    // A touch at x = 135 on a screen 270 wide is sent as 0.5, so `screen` must be the size that
    // `at` was measured in.
    e.tfinger.x = at.x / screen.x;
    e.tfinger.y = at.y / screen.y;
    e.tfinger.pressure = 1.0f;
    e.tfinger.windowID = WindowId();
    SDL_PushEvent(&e);
}

void PushKey(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = WindowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    SDL_PushEvent(&e);
}

}  // namespace

const char* Name(Device device) {
    return device == Device::Mouse ? "Mouse" : "Finger";
}

void SdlEventHost::PointerDown(engine::Vec2 screen) {
    if (device == Device::Finger) return PushFinger(SDL_FINGERDOWN, screen, app.Device().Size());
    PushMouseButton(SDL_MOUSEBUTTONDOWN, screen);
}

void SdlEventHost::PointerMove(engine::Vec2 screen) {
    if (device == Device::Finger) return PushFinger(SDL_FINGERMOTION, screen, app.Device().Size());
    PushMouseMotion(screen);
}

void SdlEventHost::PointerUp(engine::Vec2 screen) {
    if (device == Device::Finger) return PushFinger(SDL_FINGERUP, screen, app.Device().Size());
    PushMouseButton(SDL_MOUSEBUTTONUP, screen);
}

// Keys other than Back are dropped. The release is queued right behind the press, so Escape is not
// left held down.
void SdlEventHost::KeyDown(engine::Key key) {
    if (key != engine::Key::Back) return;
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
}

engine::Vec2 SdlEventHost::WorldToScreen(engine::Vec2 world) {
    return engine::WorldToScreen(app.WorldCamera(), world);
}

std::optional<bool> SdlEventHost::Condition(std::string_view condition) {
    return hooks.condition ? hooks.condition(condition) : std::nullopt;
}

// A game hook, when set, replaces the UI lookup altogether: if it finds nothing, the UI is not
// asked as well.
std::optional<engine::Vec2> SdlEventHost::ScreenPositionOf(std::string_view namePath) {
    if (hooks.screenPositionOf) return hooks.screenPositionOf(namePath);
    engine::UISystem* ui = engine::UISystem::Current();
    return ui ? ui->ScreenPositionOf(namePath) : std::nullopt;
}

std::optional<std::vector<std::string>> SdlEventHost::SolutionSteps() {
    return hooks.solutionSteps ? hooks.solutionSteps() : std::nullopt;
}

void ScriptFeed::Update() {
    // `*exitCode` asks whether the optional holds a value, not whether the code is nonzero, so a
    // stored 0 also stops further updates.
    if (!script || !host || !exitCode || *exitCode) return;
    script->Update(app->Now(), *host);
    // Failure is tested first, so it decides the code even if the runner also counts as finished.
    if (script->HasFailed()) {
        *exitCode = 3;
    } else if (script->IsFinished()) {
        *exitCode = 0;
    }
    if (*exitCode) app->RequestQuit();
}

engine::AppOptions WindowOptions(const std::string& dataDir, long frames) {
    engine::AppOptions options;
    options.dataDir = dataDir;
    options.isFixedStep = true;
    options.frames = frames;
    options.hasSeed = true;
    options.logToFile = false;
    return options;
}

int RunInWindow(engine::AppOptions options, engine::GameHooks hooks, const std::string& script,
                Device device) {
    engine::App app(options);
    if (!app.Device().IsWindow()) return -1;
    // The scene, and the feed with it, is gone once the run ends: the feed reports here.
    std::optional<int> exitCode;
    // The wrapper calls the original start through this copy, because `hooks.start` is about to be
    // replaced and would otherwise call itself. SdlEventHost keeps a reference to the copy, so it
    // has to outlive the feed.
    const engine::GameHooks game = hooks;
    hooks.start = [&](engine::App& a) {
        if (game.start) game.start(a);
        auto* feed = a.GetScene().CreateObject("WindowScriptFeed")->AddComponent<ScriptFeed>();
        feed->app = &a;
        // If no runner comes back for the text, the feed stays idle and the run ends with the
        // fallback code 3.
        feed->script = engine::ScriptRunner::FromText(script, "window test");
        feed->host = std::make_unique<SdlEventHost>(a, game, device);
        feed->exitCode = &exitCode;
    };
    app.Run(hooks);
    return exitCode.value_or(3);
}

}  // namespace windowtest
