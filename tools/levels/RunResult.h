#pragma once
// What one headless play of a level came to.

#include <string>
#include <vector>

#include "engine/math/Vector.h"

enum class RunOutcome {
    Won,
    Lost,
    NoEnd,   // neither won nor lost before the run's time was up
    Failed,  // the run itself went wrong: no level, a bad script, an error logged, a crash
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Failed;
    double endTime = 0.0;                // game seconds from the level's load to its win or loss
    std::vector<engine::Vec2> bodyPath;  // ragdoll body position each frame from the load on
    int itemsCollected = 0;              // of the level's listItemCollect, at its end
    int itemCount = 0;
    int bonusCoins = 0;  // a bonus level's TotalBonusCoinEarned
    // World units the camera's view reached past the level's painted area after the win, at
    // its worst frame (RunJob::winCameraSeconds); 0 inside, or when not watched.
    double cameraOvershoot = 0.0;
    bool hasHeldFlyItem = false;  // the ragdoll held a fly item at some moment of the run
    std::string message;          // why it failed; the first error line logged

    // "won at 4.52 s", "lost at 1.30 s", "no win or loss", "failed: ..."
    std::string Describe() const;
    std::string ToJson() const;
    static RunResult FromJson(const std::string& text);
};
