// verify: every stored solution replayed headless through the real pointer path; after its win
// the camera's zoom onto the goal must keep to the level's painted area. A level whose fly item
// opens a second way through also plays that way, which must win with the item in hand. With
// --robust each way also has to win with each of the four small changes to its swipes, and the
// level must not win by itself in 20 s without a touch.

#include <cstdio>
#include <map>

#include "tools/levels/JobPool.h"
#include "tools/levels/LevelCommands.h"
#include "tools/levels/SwipeVariant.h"

namespace {

constexpr double kIdleSeconds = 20.0;
// From the win to the win screen: the ending (up to 1.5 s), the 0.5 s zoom and its 1 s hold.
constexpr double kWinCameraSeconds = 3.2;
// World units (under a pixel at the zoom on the tallest screens checked).
constexpr double kCameraTolerance = 0.01;

struct Check {
    std::string name;  // "as stored", "turned +3°", "idle", "with the fly item, as stored"
    bool isIdle = false;
    bool isFlyRoute = false;
    size_t job = 0;
};

// One level at one screen size. The stored solution's check comes first in checks, and Report
// relies on that. Without a solution checks stays empty, so error must then be filled: Report
// returns on it before it reads the first check.
struct Case {
    LevelRef level;
    ScreenSize size;
    std::string error;  // no usable solution
    std::vector<Check> checks;
};

bool Passes(const Check& check, const RunResult& result) {
    if (check.isIdle)
        return result.outcome == RunOutcome::NoEnd || result.outcome == RunOutcome::Lost;
    if (check.isFlyRoute && !result.hasHeldFlyItem) return false;
    return result.outcome == RunOutcome::Won && result.cameraOvershoot <= kCameraTolerance;
}

std::string IdleText(const RunResult& result) {
    if (result.outcome == RunOutcome::NoEnd) return "no win in 20 s idle";
    return "idle: " + result.Describe();
}

std::string Text(const Check& check, const RunResult& result) {
    if (check.isIdle) return IdleText(result);
    std::string text = check.name + ": " + result.Describe();
    if (check.isFlyRoute && !result.hasHeldFlyItem) text += " without ever holding a fly item";
    if (result.cameraOvershoot > kCameraTolerance) {
        char overshoot[64];
        std::snprintf(overshoot, sizeof overshoot,
                      ", the win zoom shows %.2f past the level's edge", result.cameraOvershoot);
        text += overshoot;
    }
    return text;
}

// One line per level and size: what the stored solution did, then whatever failed.
std::string Report(const Case& c, const std::vector<RunResult>& results, bool& passed) {
    std::string line = "level " + c.level.Name() + " at " + c.size.Name() + ": ";
    if (!c.error.empty()) {
        passed = false;
        return line + "FAILED: " + c.error;
    }
    std::string failures, notes;
    passed = true;
    for (const Check& check : c.checks) {
        const RunResult& result = results[check.job];
        const bool ok = Passes(check, result);
        passed = passed && ok;
        const std::string text = Text(check, result);
        if (!ok) {
            failures += (failures.empty() ? "" : "; ") + text;
        } else if (check.job != c.checks.front().job) {
            notes += (notes.empty() ? "" : ", ") + text;
        }
    }
    const RunResult& stored = results[c.checks.front().job];
    if (!passed) return line + "FAILED: " + failures;
    return line + "passed (" + stored.Describe() + (notes.empty() ? "" : "; " + notes) + ")";
}

}  // namespace

namespace LevelCommands {

int Verify(const std::vector<std::string>& words) {
    std::string error;
    std::optional<CommandArgs> args =
        CommandArgs::Parse(words, {"--size", "--jobs"}, {"--robust"}, error);
    if (!args) return BadCommandLine(error);
    std::optional<std::vector<LevelRef>> levels = args->Levels(error);
    std::optional<std::vector<ScreenSize>> sizes = levels ? args->Sizes(error) : std::nullopt;
    std::optional<int> jobsOption = sizes ? args->Int("--jobs", 0, error) : std::nullopt;
    if (!jobsOption) return BadCommandLine(error);
    const bool isRobust = args->Has("--robust");

    std::vector<Case> cases;
    std::vector<RunJob> jobs;
    // One stored way through, as stored and (robust) varied.
    auto addRoute = [&](Case& c, const SolutionScript& solution, bool isFlyRoute) {
        std::vector<SwipeVariant> variants{SwipeVariant{}};
        if (isRobust)
            for (const SwipeVariant& v : SwipeVariant::Robust())
                variants.push_back(v);
        for (const SwipeVariant& variant : variants) {
            RunJob job = JobFor(c.level, c.size);
            job.steps = solution.Varied(variant).ScriptLines();
            // The camera is the same whichever way the goal was reached: the stored play
            // checks it.
            if (c.checks.empty()) {
                job.winCameraSeconds = kWinCameraSeconds;
                job.endTimeout += kWinCameraSeconds;
            }
            const std::string name = (isFlyRoute ? "with the fly item, " : "") + variant.Name();
            c.checks.push_back({name, false, isFlyRoute, jobs.size()});
            jobs.push_back(std::move(job));
        }
    };
    for (const LevelRef& level : *levels) {
        const bool hasFlyRoute = HasRoute(level, SolutionRoute::FlyItem);
        for (const ScreenSize& size : *sizes) {
            Case c{level, size, {}, {}};
            std::optional<SolutionScript> solution = SolutionFor(level, size, c.error);
            std::optional<SolutionScript> flyRoute;
            if (solution && hasFlyRoute)
                flyRoute = SolutionFor(level, size, c.error, SolutionRoute::FlyItem);
            if (solution && (flyRoute || !hasFlyRoute)) {
                addRoute(c, *solution, false);
                if (flyRoute) addRoute(c, *flyRoute, true);
                if (isRobust) {
                    RunJob idle = JobFor(level, size);
                    idle.endTimeout = kIdleSeconds;
                    c.checks.push_back({"idle", true, false, jobs.size()});
                    jobs.push_back(std::move(idle));
                }
            }
            cases.push_back(std::move(c));
        }
    }

    const std::vector<RunResult> results = JobPool(*jobsOption).Run(jobs);
    std::map<std::string, bool> levelPassed;
    std::vector<std::string> order;
    for (const Case& c : cases) {
        bool passed = false;
        std::printf("%s\n", Report(c, results, passed).c_str());
        const std::string name = c.level.Name();
        if (!levelPassed.contains(name)) {
            levelPassed[name] = true;
            order.push_back(name);
        }
        levelPassed[name] = levelPassed[name] && passed;
    }
    int passedCount = 0;
    for (const std::string& name : order)
        passedCount += levelPassed[name] ? 1 : 0;
    const int failedCount = static_cast<int>(order.size()) - passedCount;
    std::printf("%d passed, %d failed\n", passedCount, failedCount);
    return failedCount == 0 ? 0 : 1;
}

}  // namespace LevelCommands
