#pragma once
// Watches one headless play from inside the game's scene: brings up the level the job asks for
// (the bonus and challenge levels are opened the way their buttons open them), notes the frame it
// is loaded, the ragdoll body's path and the first win or loss, and any error line logged.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "tools/levels/LevelRef.h"
#include "tools/levels/RunResult.h"

class Level;
struct RunJob;
namespace engine {
class App;
}

class RunProbe : public engine::SceneSystem {
public:
    RunProbe(const RunJob& job, engine::App& app);
    ~RunProbe() override;

    // The normal level to start the game on: the target itself, or one to leave for the bonus
    // or challenge level.
    static int StartLevelFor(const LevelRef& target);

    bool IsTargetLoaded() const { return isTargetLoaded; }
    bool AreScreenshotsTaken() const { return nextShot >= shots.size(); }
    // Won or lost, and after a win the camera watched for as long as the job asks.
    bool HasEnded() const;
    const RunResult& Result() const { return result; }
    const std::string& FirstError() const { return firstError; }

    void Update(float dt, float unscaledDt) override;

private:
    void OpenTarget();
    Level* LoadedTarget() const;
    void Watch(Level& level);
    void TakeDueScreenshots();
    void WatchWinCamera(const Level& level);

    LevelRef target;
    bool isRecordingPath = false;
    double winCameraSeconds = 0.0;
    engine::App& app;
    std::vector<std::pair<double, std::string>> shots;  // by time
    size_t nextShot = 0;
    bool isTargetLoaded = false;
    bool isTargetOpened = false;
    int framesOnStartLevel = 0;
    double sinceLoad = 0.0;
    RunResult result;
    std::string firstError;
    int logSink = 0;
    engine::Ref<Level> watched;  // the target level itself, so a reload is not mistaken for it
};
