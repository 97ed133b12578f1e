/*
 * Runs the game headless in this process and lets the caller step it frame by frame. The
 * constructor starts the game in a temporary data directory and ticks it until a level is current;
 * Load then switches levels and Play attaches a script. Each Frame feeds that script's input to
 * the app before the UI and the scene advance. The current level and the popups are reached
 * through the game's static controller instances.
 */
#include "tools/levels/LevelHost.h"

#include <stdlib.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "app/Game.h"
#include "core/LocalStorage.h"
#include "engine/app/App.h"
#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/PointerState.h"
#include "engine/render/CameraView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelFlowStart.h"
#include "tools/levels/RunProbe.h"
#include "ui/UIController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 1200 frames, or 20 seconds of game time, is the longest the constructor waits for a level.
constexpr int kMaxStartFrames = 60 * 20;

// mkdtemp fills in the X characters in place, which is why the pattern is a mutable string. An
// empty path means that no directory was made.
std::filesystem::path MakeDataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "stickfling-host-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

}  // namespace

// The host's script path: pointer events go into the app's pointer state before the UI sees them.
class LevelHost::ScriptDriver : public engine::ScriptHost {
public:
    ScriptDriver(engine::App& app, std::unique_ptr<engine::ScriptRunner> runner)
        : app(app), runner(std::move(runner)) {}
    void Update(double now) {
        // The driver passes itself as the host, so the runner's steps come back as the pointer and
        // key calls below. A finished runner is left alone.
        if (runner && !runner->IsFinished()) runner->Update(now, *this);
    }
    void PointerDown(engine::Vec2 p) override { app.Pointer().Press(p); }
    void PointerMove(engine::Vec2 p) override { app.Pointer().Move(p); }
    void PointerUp(engine::Vec2 p) override { app.Pointer().Release(p); }
    void KeyDown(engine::Key key) override { app.Keys().Press(key); }
    engine::Vec2 WorldToScreen(engine::Vec2 world) override {
        return engine::WorldToScreen(app.WorldCamera(), world);
    }
    // This host has no answer for named conditions, UI paths or stored solutions, so its scripts
    // have to work from positions, keys and times.
    std::optional<bool> Condition(std::string_view) override { return std::nullopt; }
    std::optional<engine::Vec2> ScreenPositionOf(std::string_view) override { return std::nullopt; }
    std::optional<std::vector<std::string>> SolutionSteps() override { return std::nullopt; }
    void Screenshot(const std::string&) override {}
    void Dump(const std::string&) override {}

private:
    engine::App& app;
    std::unique_ptr<engine::ScriptRunner> runner;
};

// Deactivates the direct children of the popup root, apart from those a stored solution has to
// press. Does nothing while the UI controller or its root is missing.
void HidePrompts() {
    // A stored way through plays these itself, through their buttons: it closes a hard level's
    // suggestion and takes a fly item.
    constexpr std::string_view kPlayed[] = {"SuggestionPopup", "FlyItemPopup"};
    UIController* ui = UIController::instance;
    if (!ui || !ui->popupRoot) return;
    for (engine::GameObject* popup : ui->popupRoot->GetGameObject().Children())
        if (std::find(std::begin(kPlayed), std::end(kPlayed), popup->Name()) == std::end(kPlayed))
            popup->SetActive(false);
}

LevelHost::LevelHost(const LevelRef& first, ScreenSize size) : dataDir(MakeDataDir()) {
    engine::AppOptions options;
    options.dataDir = dataDir.string();
    options.isHeadless = true;
    options.width = size.width;
    options.height = size.height;
    options.hasSeed = true;
    options.logToFile = false;
    app = std::make_unique<engine::App>(options);
    Game::RegisterAllComponents();
    // Set before the start hook runs, so that the game can open on this level.
    SetDevelopmentStartLevel(RunProbe::StartLevelFor(first));
    // The hook is called directly and App::Run is not used, which leaves the stepping of frames to
    // this class.
    Game::Hooks().start(*app);
    for (int i = 0; i < kMaxStartFrames && !CurrentLevel(); ++i)
        Frame();
    HidePrompts();
    // A normal level is reached through the start level above; bonus and challenge levels are
    // loaded on top once the game is running.
    if (first.kind != LevelKind::Normal) Load(first);
    isReady = CurrentLevel() != nullptr;
}

// The script goes first because its driver holds a reference to the app, and the app goes before
// the directory it was given for its data. The error_code overload keeps a failed removal from
// throwing out of the destructor.
LevelHost::~LevelHost() {
    script.reset();
    app.reset();
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
}

void LevelHost::Load(const LevelRef& level) {
    GameController* controller = GameController::instance;
    if (!controller) return;
    switch (level.kind) {
        case LevelKind::Normal:
            controller->LoadLevel(level.number);
            break;
        case LevelKind::Bonus:
            // LoadLevelBonus takes no argument, so the bonus number has to be stored before the
            // call.
            LocalStorage::SetCurrentLevelBonusID(level.number);
            controller->LoadLevelBonus();
            break;
        case LevelKind::Challenge:
            controller->LoadLevelChallenge(level.number);
            break;
    }
}

// Joins the lines into one script and replaces the one being played. If the text gives no runner,
// it returns false and the previous script stays in place.
bool LevelHost::Play(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    std::unique_ptr<engine::ScriptRunner> runner =
        engine::ScriptRunner::FromText(text, "level host");
    if (!runner) return false;
    script = std::make_unique<ScriptDriver>(*app, std::move(runner));
    return true;
}

// The order matters: the script's press is in the pointer state before the UI processes it and the
// scene ticks, so both can react in the same frame. `now` moves last, so the script sees the time
// at which the frame begins; 60 frames add about one second.
void LevelHost::Frame() {
    app->Pointer().BeginFrame();
    if (script) script->Update(now);
    if (engine::UISystem* ui = app->GetScene().GetSystem<engine::UISystem>()) ui->ProcessPointer();
    app->GetScene().Tick(kFrame);
    now += kFrame;
}

engine::Scene& LevelHost::GetScene() {
    return app->GetScene();
}

// Null until the game has created its controller and a level is current, which is what the
// constructor's loop waits for.
Level* LevelHost::CurrentLevel() const {
    return GameController::instance ? GameController::instance->currentLevel : nullptr;
}
