/*
 * Holds what the level commands share, along with the child-process side of a job. SolutionFor and
 * HasRoute read a level's asset, and JobFor starts a job that the caller fills with steps.
 * RunJobFile reads such a job back from JSON, plays it through LevelRunner and writes the result
 * as JSON for the parent to collect.
 */
#include "tools/levels/LevelCommands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "tools/levels/LevelRunner.h"
#include "tools/levels/RunResult.h"

namespace LevelCommands {

// A missing asset gives the same answer as an asset without the route: false.
bool HasRoute(const LevelRef& level, SolutionRoute route) {
    std::optional<std::string> text = engine::Assets::ReadText(level.AssetPath());
    return text && SolutionScript::HasRoute(*text, route);
}

// The solution depends on the screen's shape as well as the route, since a tall screen is passed
// on as its own case. On failure `error` names the asset.
std::optional<SolutionScript> SolutionFor(const LevelRef& level, ScreenSize size,
                                          std::string& error, SolutionRoute route) {
    std::optional<std::string> text = engine::Assets::ReadText(level.AssetPath());
    if (!text) {
        error = "no level asset " + level.AssetPath();
        return std::nullopt;
    }
    std::optional<SolutionScript> solution = SolutionScript::FromLevelText(
        *text, Game::IsTallScreen(size.width, size.height), error, route);
    if (!solution) error = level.AssetPath() + ": " + error;
    return solution;
}

RunJob JobFor(const LevelRef& level, ScreenSize size) {
    RunJob job;
    job.level = level;
    job.width = size.width;
    job.height = size.height;
    return job;
}

// Returns the exit code 2 so that a command can report and leave in one statement.
int BadCommandLine(const std::string& error) {
    std::fprintf(stderr, "stickfling-levels: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
}

int RunJobFile(const std::vector<std::string>& words) {
    if (words.size() != 2) return BadCommandLine("run-job needs JOB.json RESULT.json");
    std::ifstream in(words[0], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<RunJob> job = RunJob::FromJson(text.str(), error);
    RunResult result;
    // A job that cannot be parsed still produces a result file, with the reason as its message. A
    // job file that cannot be opened arrives here as empty text.
    if (!job) {
        result.message = words[0] + ": " + error;
    } else {
        // For a result at out/7/result.json this is out/7/work, so jobs whose results lie in one
        // directory also share a work directory.
        const std::filesystem::path workDir =
            std::filesystem::path(words[1]).parent_path() / "work";
        std::error_code ec;
        std::filesystem::create_directories(workDir, ec);
        result = LevelRunner::Run(*job, workDir);
    }
    std::ofstream out(words[1], std::ios::trunc);
    out << result.ToJson();
    // The exit code reflects the output stream, not the play: a lost level still exits with 0.
    return out ? 0 : 1;
}

std::string Usage() {
    return "usage: stickfling-levels COMMAND [LEVEL...] [OPTIONS]\n"
           "  verify [N...] [--size WxH]... [--robust] [--jobs J]\n"
           "  preview N FILE.png [--size WxH] [--at S]... [--solve]\n"
           "  record-hint N... [--size WxH]\n"
           "  difficulty N... [--plans K] [--seed S] [--size WxH] [--jobs J]\n"
           "Levels: a number (Levels/Level_N), \"bonus\", \"challenge:N\"; none means every "
           "level.\n";
}

}  // namespace LevelCommands
