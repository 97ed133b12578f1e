/*
 * Plays a job by writing it out as a script file, running the headless game on that file, and
 * collecting what a RunProbe inside the scene saw. The script waits on named conditions, which the
 * wrapped condition hook answers from the probe, passing other names on to the game's own hook.
 * Once the app's loop returns, a level that did not load or a logged error turns the outcome into
 * Failed.
 */
#include "tools/levels/LevelRunner.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "tools/levels/LevelHost.h"
#include "tools/levels/RunJob.h"
#include "tools/levels/RunProbe.h"

namespace {

constexpr double kLoadTimeout = 30.0;
// The script and the condition hook must agree on these names, so both take them from here.
constexpr const char* kTargetLoaded = "target loaded";
constexpr const char* kLevelEnded = "level ended";
constexpr const char* kScreenshotsTaken = "screenshots taken";

std::string UntilLine(const char* condition, double timeout) {
    return nlohmann::json{{"until", condition}, {"timeout", timeout}}.dump();
}

bool WriteScript(const RunJob& job, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << UntilLine(kTargetLoaded, kLoadTimeout) << "\n";
    for (const std::string& line : job.steps)
        out << line << "\n";
    if (job.endTimeout > 0) out << UntilLine(kLevelEnded, job.endTimeout) << "\n";
    // Keeps the run going for shots due after the last step or the end of the level, for up to 60
    // s.
    if (!job.screenshots.empty()) out << UntilLine(kScreenshotsTaken, kLoadTimeout * 2) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

namespace LevelRunner {

RunResult Run(const RunJob& job, const std::filesystem::path& workDir) {
    RunResult failed;
    if (!engine::Assets::Exists(job.level.AssetPath(), ".json")) {
        failed.message = "no level asset " + job.level.AssetPath();
        return failed;
    }
    const std::filesystem::path script = workDir / "script.jsonl";
    if (!WriteScript(job, script)) {
        failed.message = "could not write " + script.string();
        return failed;
    }

    engine::AppOptions options;
    options.dataDir = (workDir / "data").string();
    options.isHeadless = true;
    options.width = job.width;
    options.height = job.height;
    options.scriptFile = script.string();
    options.hasSeed = true;
    options.level = RunProbe::StartLevelFor(job.level);

    // The scene owns the probe. It stays null until the start hook has run, and the conditions
    // answer false until then.
    RunProbe* probe = nullptr;
    engine::GameHooks hooks = Game::Hooks();
    auto startGame = hooks.start;
    hooks.start = [&](engine::App& app) {
        // Added before the game starts, so that errors logged during the start reach its log sink.
        probe = app.GetScene().AddSystem(std::make_unique<RunProbe>(job, app));
        startGame(app);
        HidePrompts();
    };
    auto gameCondition = hooks.condition;
    hooks.condition = [&](std::string_view condition) -> std::optional<bool> {
        if (condition == kTargetLoaded) return probe && probe->IsTargetLoaded();
        if (condition == kLevelEnded) return probe && probe->HasEnded();
        if (condition == kScreenshotsTaken) return probe && probe->AreScreenshotsTaken();
        return gameCondition(condition);
    };

    engine::App app(options);
    app.Run(std::move(hooks));

    if (!probe) {
        failed.message = "the game did not start";
        return failed;
    }
    // A copy, because the probe goes away with the app when this function returns.
    RunResult result = probe->Result();
    if (!probe->IsTargetLoaded()) {
        result.outcome = RunOutcome::Failed;
        result.message = "the level did not load";
    }
    // Checked last, so the logged error replaces the plainer "did not load" message.
    if (!probe->FirstError().empty()) {
        result.outcome = RunOutcome::Failed;
        result.message = "error logged: " + probe->FirstError();
    }
    return result;
}

}  // namespace LevelRunner
