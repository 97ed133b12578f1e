// record-hint: plays the stored solution, follows the ragdoll's body from its first swipe to the
// win and writes that path as the level's hint line; a tutorial hand gets the first swipe as its
// route.

#include <algorithm>
#include <cstdio>

#include "engine/assets/Assets.h"
#include "tools/levels/HintPath.h"
#include "tools/levels/JobPool.h"
#include "tools/levels/LevelCommands.h"
#include "tools/levels/LevelFile.h"

namespace {

constexpr float kHintSpacing = 0.3f;  // world units between hint points
constexpr size_t kHintMaxPoints = 40;
// The hand moves 0.02 s per point: 25 points make a half-second drag.
constexpr size_t kTutorialPoints = 25;
// Turns script seconds into an index of the recorded path, which gains a point per frame.
constexpr double kFramesPerSecond = 60.0;

// Before the first release the ragdoll only settles where it stands; the hint starts there.
std::vector<engine::Vec2> FromFirstRelease(const std::vector<engine::Vec2>& path,
                                           const SolutionScript& solution) {
    // Adds up the steps through the first swipe, whose own duration counts because the release
    // comes at its end. A wait of 0.5 s and a swipe of 0.25 s give 0.75 s, which is index 45.
    double release = 0.0;
    for (const ScriptStep& step : solution.Steps()) {
        release += step.seconds;
        if (step.kind == ScriptStep::Kind::Swipe) break;
    }
    // Clamped to the last point, so a path of 30 points asked for index 45 still yields one point.
    // The inner test avoids the unsigned wrap of 0 - 1 on an empty path, which gives an empty
    // result.
    const size_t first = std::min(path.size() - (path.empty() ? 0 : 1),
                                  static_cast<size_t>(release * kFramesPerSecond));
    return {path.begin() + static_cast<long>(first), path.end()};
}

// Null when the solution has no swipe.
const ScriptStep* FirstSwipe(const SolutionScript& solution) {
    for (const ScriptStep& step : solution.Steps())
        if (step.kind == ScriptStep::Kind::Swipe) return &step;
    return nullptr;
}

// Edits the level in memory and saves only as the last step, so a failure in the hint or the
// tutorial leaves the file on disk as it was. The report holds the reason on failure and a summary
// on success.
bool Record(const LevelRef& level, const SolutionScript& solution, const RunResult& result,
            std::string& report) {
    // The path of a run that did not win would lead the player to the wrong place.
    if (result.outcome != RunOutcome::Won) {
        report = "the solution did not win (" + result.Describe() + "); nothing written";
        return false;
    }
    std::optional<std::filesystem::path> file = engine::Assets::Resolve(level.AssetPath(), ".json");
    std::string error;
    std::optional<LevelFile> levelFile =
        file ? LevelFile::Load(*file, error) : std::optional<LevelFile>();
    // Two cases meet here: the asset has no file that can be written back, or the file was found
    // and could not be loaded. Only the second has filled in the error text.
    if (!levelFile) {
        report = file ? error : "no file behind " + level.AssetPath();
        return false;
    }
    const std::vector<engine::Vec2> hint = HintPath::Resample(
        FromFirstRelease(result.bodyPath, solution), kHintSpacing, kHintMaxPoints);
    if (!levelFile->SetHintLine(hint, error)) {
        report = error;
        return false;
    }
    report = "hint line of " + std::to_string(hint.size()) + " points";
    if (levelFile->HasTutorial()) {
        const ScriptStep* swipe = FirstSwipe(solution);
        // The null test must come first, as the segment reads the swipe's ends; the same test then
        // picks the right message.
        if (!swipe || !levelFile->SetTutorialPath(
                          HintPath::Segment(swipe->from, swipe->to, kTutorialPoints), error)) {
            report = swipe ? error : "no swipe for the tutorial hand";
            return false;
        }
        report += " and the tutorial hand's route";
    }
    if (!levelFile->Save(*file, error)) {
        report = error;
        return false;
    }
    report += " written to " + file->string();
    return true;
}

}  // namespace

namespace LevelCommands {

// Works in two passes: it gathers a solution and a job for every level, plays all the jobs, and
// then records the results one by one.
int RecordHint(const std::vector<std::string>& words) {
    std::string error;
    std::optional<CommandArgs> args = CommandArgs::Parse(words, {"--size", "--jobs"}, {}, error);
    if (!args) return BadCommandLine(error);
    if (args->Positional().empty()) return BadCommandLine("record-hint needs a level");
    std::optional<std::vector<LevelRef>> levels = args->Levels(error);
    // Each parse runs only if the one before it succeeded, so the error keeps the text of the
    // first failure and the single check of parallel below covers all three.
    std::optional<std::vector<ScreenSize>> sizes = levels ? args->Sizes(error) : std::nullopt;
    std::optional<int> parallel = sizes ? args->Int("--jobs", 0, error) : std::nullopt;
    if (!parallel) return BadCommandLine(error);
    if (sizes->size() != 1) return BadCommandLine("record-hint takes one --size");

    std::vector<SolutionScript> solutions;
    std::vector<RunJob> jobs;
    for (const LevelRef& level : *levels) {
        std::optional<SolutionScript> solution = SolutionFor(level, sizes->front(), error);
        // One level without a solution ends the command before anything is played or written.
        if (!solution) {
            std::fprintf(stderr, "stickfling-levels: %s\n", error.c_str());
            return 1;
        }
        RunJob job = JobFor(level, sizes->front());
        job.steps = solution->ScriptLines();
        // Without this the result has no body path to make a hint from.
        job.isRecordingPath = true;
        jobs.push_back(std::move(job));
        // Moved only after its script lines were read. Levels, jobs and solutions are filled in
        // step, so one index fits them all and the results too.
        solutions.push_back(std::move(*solution));
    }
    const std::vector<RunResult> results = JobPool(*parallel).Run(jobs);
    int failed = 0;
    for (size_t i = 0; i < levels->size(); ++i) {
        std::string report;
        // A level that fails is reported and counted, and the others are still recorded; the exit
        // code is 1 if there was any failure.
        const bool ok = Record((*levels)[i], solutions[i], results[i], report);
        failed += ok ? 0 : 1;
        std::printf("level %s: %s\n", (*levels)[i].Name().c_str(), report.c_str());
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace LevelCommands
