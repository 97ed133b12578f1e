#pragma once
// Plays one job in this process: the real game (the composition root, its scene, the host's
// headless frame loop and its script runner), so every swipe goes through the same pointer path
// as a finger. One run per process: the game keeps process-wide state (its controller, the
// settings store, the prefab cache).

#include <filesystem>

#include "tools/levels/RunResult.h"

struct RunJob;

namespace LevelRunner {
// `workDir` holds the run's settings database, log and script; it must exist.
RunResult Run(const RunJob& job, const std::filesystem::path& workDir);
}  // namespace LevelRunner
