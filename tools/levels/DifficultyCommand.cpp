// difficulty: how often random swipe plans win a level. A puzzle should rarely fall to luck.

#include <cstdio>

#include "engine/math/Random.h"
#include "tools/levels/JobPool.h"
#include "tools/levels/LevelCommands.h"
#include "tools/levels/RandomPlan.h"

namespace {

// At 100 plans, one win is worth one percentage point of the printed share.
constexpr int kDefaultPlans = 100;
// A fixed default makes repeated runs try the same plans.
constexpr int kDefaultSeed = 1;

}  // namespace

namespace LevelCommands {

// Queues `--plans` random plays for each pair of level and size, runs them all in one pool, then
// counts the wins per pair. Two levels at two sizes with 100 plans make 400 jobs.
int Difficulty(const std::vector<std::string>& words) {
    std::string error;
    std::optional<CommandArgs> args =
        CommandArgs::Parse(words, {"--size", "--jobs", "--plans", "--seed"}, {}, error);
    if (!args) return BadCommandLine(error);
    // Levels() would take an empty list as every level, so the command insists on a named one
    // before it gets there.
    if (args->Positional().empty()) return BadCommandLine("difficulty needs a level");
    std::optional<std::vector<LevelRef>> levels = args->Levels(error);
    // Each option is read only if the one before it succeeded. The first failure therefore leaves
    // its message in `error` and empties everything after it, which lets the single test of `seed`
    // cover the whole chain.
    std::optional<std::vector<ScreenSize>> sizes = levels ? args->Sizes(error) : std::nullopt;
    std::optional<int> parallel = sizes ? args->Int("--jobs", 0, error) : std::nullopt;
    std::optional<int> plans = parallel ? args->Int("--plans", kDefaultPlans, error) : std::nullopt;
    std::optional<int> seed = plans ? args->Int("--seed", kDefaultSeed, error) : std::nullopt;
    if (!seed) return BadCommandLine(error);
    if (*plans < 1) return BadCommandLine("--plans needs at least 1");

    struct Group {
        LevelRef level;
        ScreenSize size;
        size_t first = 0;
    };
    std::vector<Group> groups;
    std::vector<RunJob> jobs;
    for (const LevelRef& level : *levels) {
        for (const ScreenSize& size : *sizes) {
            // The same plans for every level and size, so their shares compare.
            engine::Random random(static_cast<uint64_t>(*seed));
            // Taken before this group's jobs are added, so it is the index of its first job: with
            // 100 plans the groups start at 0, 100, 200 and so on. The counting loop relies on
            // each group owning exactly `*plans` consecutive jobs.
            groups.push_back({level, size, jobs.size()});
            // A random plan starts where a player's would: past the offer a hard level opens.
            std::string ignored;
            // A level without a stored solution is still measured, just with no opening steps, so
            // the error text is not needed.
            const std::optional<SolutionScript> stored = SolutionFor(level, size, ignored);
            const std::vector<ScriptStep> opening =
                stored ? stored->Opening() : std::vector<ScriptStep>{};
            for (int i = 0; i < *plans; ++i) {
                RunJob job = JobFor(level, size);
                std::vector<ScriptStep> plan = opening;
                // Each call advances the generator, so plans differ within a group while plan i
                // matches plan i of the other groups.
                for (const ScriptStep& step : RandomPlan::Make(random))
                    plan.push_back(step);
                job.steps = SolutionScript(std::move(plan)).ScriptLines();
                jobs.push_back(std::move(job));
            }
        }
    }
    const std::vector<RunResult> results = JobPool(*parallel).Run(jobs);
    int failedRuns = 0;
    for (const Group& group : groups) {
        // Outcomes other than Won and Failed add to neither count. Failed runs stay in the
        // divisor: 3 wins and 10 failures in 100 plans still print 3.0%.
        int won = 0, broken = 0;
        for (int i = 0; i < *plans; ++i) {
            const RunResult& result = results[group.first + i];
            won += result.outcome == RunOutcome::Won ? 1 : 0;
            broken += result.outcome == RunOutcome::Failed ? 1 : 0;
        }
        failedRuns += broken;
        const std::string brokenNote =
            broken ? ", " + std::to_string(broken) + " runs failed" : std::string();
        std::printf("level %s at %s: %d of %d random plans won (%.1f%%)%s\n",
                    group.level.Name().c_str(), group.size.Name().c_str(), won, *plans,
                    100.0 * won / *plans, brokenNote.c_str());
    }
    // Only failed runs make the command fail; a high share of wins does not.
    return failedRuns == 0 ? 0 : 1;
}

}  // namespace LevelCommands
