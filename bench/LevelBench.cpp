/*
 * Runs the real game without a window so that benchmarks can load levels and step them. The
 * constructor builds the app on a temporary data directory of its own, calls the game's start hook
 * and ticks past start-up; after that, Frames advances the scene directly in fixed steps instead
 * of through App::Run.
 */
#include "bench/LevelBench.h"

#include <unistd.h>

#include <fstream>

#include "app/Game.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/GameController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Counts the object itself and all its descendants, so a lone object gives 1.
size_t CountBelow(const engine::GameObject& object) {
    size_t n = 1;
    for (const engine::GameObject* child : object.Children()) n += CountBelow(*child);
    return n;
}
}  // namespace

LevelBench::LevelBench() {
    engine::logging::SetMinLevel(engine::LogLevel::Error);
    dataDir = std::filesystem::temp_directory_path() / ("stickfling-bench-" + std::to_string(getpid()));
    // Process ids are reused, so leftovers from an earlier run could otherwise be read as saved
    // progress.
    std::filesystem::remove_all(dataDir);
    engine::AppOptions options;
    options.isHeadless = true;
    options.dataDir = dataDir.string();
    options.logToFile = false;
    options.hasSeed = true;
    app = std::make_unique<engine::App>(options);
    Game::Hooks().start(*app);
    // 300 steps of 1/60 s are 5 s of game time.
    Frames(300);  // the loading overlay and the first launch's level 1
}

LevelBench::~LevelBench() {
    // The app goes before its data directory does. The error_code overload keeps a failed delete
    // from throwing out of the destructor.
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

engine::Scene& LevelBench::GetScene() { return app->GetScene(); }

void LevelBench::Load(int id) {
    if (GameController::instance) GameController::instance->LoadLevel(id);
    Frames(2);
}

void LevelBench::Frames(int count) {
    for (int i = 0; i < count; ++i) app->GetScene().Tick(kFrame);
}

size_t LevelBench::LevelObjectCount() const {
    GameController* controller = GameController::instance;
    engine::GameObject* level = controller ? controller->currentLevelObject.Get() : nullptr;
    return level ? CountBelow(*level) : 0;
}

// The second number in statm is the resident page count, so 1000 pages of 4096 bytes give
// 4,096,000. If the file cannot be read, the result is 0.
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
