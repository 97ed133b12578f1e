/*
 * A scene system that brings up the job's level and then samples it frame by frame into a
 * RunResult. Update drives it: until the target is the current level it tries to open it, and from
 * then on it adds up unscaled time, watches the level and writes the screenshots that are due. The
 * outcome goes from Failed to NoEnd at the load, and from there to Won or Lost at most once. The
 * script's conditions read this same state through the const queries.
 */
#include "tools/levels/RunProbe.h"

#include <algorithm>

#include "core/LocalStorage.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/Camera.h"
#include "gameplay/BodyPart.h"
#include "gameplay/GameController.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/Level.h"
#include "gameplay/LevelBounds.h"
#include "gameplay/Stickman.h"
#include "tools/levels/RunJob.h"

namespace {

// Levels 1 and 2 use the hint by themselves 0.1 s after their load, on whatever level is current
// then; the bonus and challenge levels are opened from a later level, and only after that.
constexpr int kPreferredStartLevel = 3;
// At 1/60 s a frame this is 0.2 s, twice the delay of the hint.
constexpr int kFramesBeforeOpening = 12;
constexpr std::string_view kScriptTimeOut = "Script step failed";

}  // namespace

RunProbe::RunProbe(const RunJob& job, engine::App& app)
    : target(job.level),
      isRecordingPath(job.isRecordingPath),
      winCameraSeconds(job.winCameraSeconds),
      app(app) {
    for (const RunJob::Screenshot& shot : job.screenshots)
        shots.emplace_back(shot.at, shot.file);
    // Sorted by time, so that the single index nextShot can walk the list.
    std::sort(shots.begin(), shots.end());
    // The sink captures this, so the destructor must remove it.
    logSink = engine::logging::AddSink([this](const engine::LogRecord& record) {
        // A run that simply does not end times its script out; the outcome says so already.
        if (record.level == engine::LogLevel::Error && firstError.empty() &&
            !record.message.starts_with(kScriptTimeOut))
            firstError = record.message;
    });
}

RunProbe::~RunProbe() {
    engine::logging::RemoveSink(logSink);
}

bool RunProbe::HasEnded() const {
    if (result.outcome == RunOutcome::Lost) return true;
    // A win at 4.5 s with 2 s of camera watching ends the run at 6.5 s, while a loss ends it at
    // once.
    return result.outcome == RunOutcome::Won && sinceLoad >= result.endTime + winCameraSeconds;
}

int RunProbe::StartLevelFor(const LevelRef& target) {
    if (target.kind == LevelKind::Normal) return target.number;
    const LevelRef preferred{LevelKind::Normal, kPreferredStartLevel};
    return engine::Assets::Exists(preferred.AssetPath(), ".json") ? kPreferredStartLevel : 1;
}

Level* RunProbe::LoadedTarget() const {
    GameController* controller = GameController::instance;
    Level* level = controller ? controller->currentLevel : nullptr;
    if (!level) return nullptr;
    switch (target.kind) {
        case LevelKind::Normal:
            // The number alone does not decide: a bonus or challenge level that is current while
            // the ID matches is turned down.
            return controller->currentLevelID == target.number && !level->isLevelBonus &&
                           !level->isLevelChallenge
                       ? level
                       : nullptr;
        case LevelKind::Bonus:
            return level->isLevelBonus ? level : nullptr;
        case LevelKind::Challenge:
            return level->isLevelChallenge && controller->CurrentChallengeLevelID() == target.number
                       ? level
                       : nullptr;
    }
    return nullptr;
}

void RunProbe::OpenTarget() {
    GameController* controller = GameController::instance;
    if (isTargetOpened || target.kind == LevelKind::Normal || !controller ||
        !controller->currentLevel)
        return;
    // Frames without a current level have returned above and do not count, so the wait starts with
    // the start level.
    if (++framesOnStartLevel < kFramesBeforeOpening) return;
    // Set before the load, so later frames do not open the target again while it is still coming
    // up.
    isTargetOpened = true;
    if (target.kind == LevelKind::Bonus) {
        // LoadLevelBonus takes no number, so the ID is stored before the call.
        LocalStorage::SetCurrentLevelBonusID(target.number);
        controller->LoadLevelBonus();
    } else {
        controller->LoadLevelChallenge(target.number);
    }
}

void RunProbe::Update(float /*dt*/, float unscaledDt) {
    if (!isTargetLoaded) {
        OpenTarget();
        Level* level = LoadedTarget();
        if (!level) return;
        isTargetLoaded = true;
        watched = level;
        // From here on a run that merely runs out of time reports NoEnd. sinceLoad is still 0 in
        // this frame, so a shot at 0 is taken now.
        result.outcome = RunOutcome::NoEnd;
    } else {
        sinceLoad += unscaledDt;
    }
    if (Level* level = watched.Get()) Watch(*level);
    TakeDueScreenshots();
}

void RunProbe::TakeDueScreenshots() {
    // The tiny margin stops a rounding error in the summed frame times from delaying a shot by a
    // frame. Several shots can fall due in one frame.
    while (nextShot < shots.size() && sinceLoad + 1e-9 >= shots[nextShot].first)
        app.WriteScreenshot(shots[nextShot++].second);
}

void RunProbe::WatchWinCamera(const Level& level) {
    const engine::Camera* camera = engine::Camera::Main();
    const std::optional<engine::Rect> drawn = LevelBounds::Drawn(level.GetGameObject());
    if (!camera || !drawn) return;
    const engine::Rect view = engine::VisibleWorldRect(camera->View());
    // Each term is how far the view sticks out on one side. A view from -6 to 6 over paint from -5
    // to 5 gives 1, and the final 0 covers a view that lies inside.
    const double overshoot =
        std::max({drawn->Min().x - view.Min().x, drawn->Min().y - view.Min().y,
                  view.Max().x - drawn->Max().x, view.Max().y - drawn->Max().y, 0.0f});
    result.cameraOvershoot = std::max(result.cameraOvershoot, overshoot);
}

void RunProbe::Watch(Level& level) {
    // After the win the path, item and coin figures stay frozen, and only the camera is still
    // measured.
    if (result.outcome == RunOutcome::Won) {
        if (!HasEnded()) WatchWinCamera(level);
        return;
    }
    if (HasEnded()) return;
    if (isRecordingPath && level.stickman && level.stickman->body && level.stickman->body->rb)
        result.bodyPath.push_back(level.stickman->body->rb->Position());
    result.itemCount = static_cast<int>(level.listItemCollect.size());
    // Counted afresh each frame, so the figure is the present state and not a running sum. A null
    // entry counts in itemCount but not as collected.
    result.itemsCollected = 0;
    for (const ItemCollect* item : level.listItemCollect)
        result.itemsCollected += item && item->isCollected ? 1 : 0;
    result.bonusCoins = level.TotalBonusCoinEarned();
    if (level.stickman && level.stickman->hasFlyItem) result.hasHeldFlyItem = true;
    if (level.isWin || level.isLose) {
        // A win takes precedence if both flags are set. The figures above were updated first, so
        // they include the ending frame.
        result.outcome = level.isWin ? RunOutcome::Won : RunOutcome::Lost;
        result.endTime = sinceLoad;
    }
}
