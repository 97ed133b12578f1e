// preview: a picture of a level as the player sees it, a moment after it loads (or part way
// through its solution with --solve).

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tools/levels/JobPool.h"
#include "tools/levels/LevelCommands.h"

namespace {

// Seconds of game time after the level's load, used when no --at is given.
constexpr double kDefaultAt = 1.0;

// "shot.png" at 2.5 s → "shot-2.5.png" when several pictures are asked for.
std::string FileFor(const std::filesystem::path& file, double at, bool isOneOfMany) {
    if (!isOneOfMany) return file.string();
    char suffix[32];
    // %g drops trailing zeros, so 2.0 gives "-2" and 2.5 gives "-2.5".
    std::snprintf(suffix, sizeof suffix, "-%g", at);
    std::filesystem::path named = file;
    named.replace_filename(file.stem().string() + suffix + file.extension().string());
    return named.string();
}

}  // namespace

namespace LevelCommands {

// Turns the command line into a single job with one screenshot per --at, runs it and prints the
// files. A run that fails, or a missing solution under --solve, returns 1.
int Preview(const std::vector<std::string>& words) {
    std::string error;
    std::optional<CommandArgs> args =
        CommandArgs::Parse(words, {"--size", "--at"}, {"--solve"}, error);
    if (!args) return BadCommandLine(error);
    if (args->Positional().size() != 2) return BadCommandLine("preview needs LEVEL FILE.png");
    std::optional<LevelRef> level = LevelRef::Parse(args->Positional()[0]);
    if (!level) return BadCommandLine("\"" + args->Positional()[0] + "\" names no level");
    std::optional<std::vector<ScreenSize>> sizes = args->Sizes(error);
    if (!sizes) return BadCommandLine(error);
    if (sizes->size() != 1) return BadCommandLine("preview takes one --size");

    std::vector<double> times;
    for (const std::string& text : args->Values("--at")) {
        char* end = nullptr;
        const double at = std::strtod(text.c_str(), &end);
        // strtod leaves end at the start when it finds no number and at the first unused character
        // otherwise, so both "abc" and "2s" are refused.
        if (end == text.c_str() || *end != '\0' || at < 0)
            return BadCommandLine("--at needs seconds, not \"" + text + "\"");
        times.push_back(at);
    }
    if (times.empty()) times.push_back(kDefaultAt);

    RunJob job = JobFor(*level, sizes->front());
    // A preview needs no win or loss; the run lasts for its steps and until the pictures are
    // taken.
    job.endTimeout = 0;
    // Made absolute so that the path does not depend on the working directory of the process that
    // plays the job.
    const std::filesystem::path file = std::filesystem::absolute(args->Positional()[1]);
    for (double at : times)
        job.screenshots.push_back({at, FileFor(file, at, times.size() > 1)});
    if (args->Has("--solve")) {
        std::optional<SolutionScript> solution = SolutionFor(*level, sizes->front(), error);
        if (!solution) {
            std::fprintf(stderr, "stickfling-levels: %s\n", error.c_str());
            return 1;
        }
        // The picture times still count from the level's load, not from the last step, so an early
        // --at shows the solution part way.
        job.steps = solution->ScriptLines();
    }

    // One job gives one result, hence front().
    const RunResult result = JobPool(1).Run({job}).front();
    // Only a failed run is an error here: a level that was lost or did not end still has its
    // pictures.
    if (result.outcome == RunOutcome::Failed) {
        std::fprintf(stderr, "level %s: %s\n", level->Name().c_str(), result.Describe().c_str());
        return 1;
    }
    for (const RunJob::Screenshot& shot : job.screenshots)
        std::printf("level %s at %.2f s: %s\n", level->Name().c_str(), shot.at, shot.file.c_str());
    return 0;
}

}  // namespace LevelCommands
