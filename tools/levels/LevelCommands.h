#pragma once
// The commands of stickfling-levels. Each takes the words after its name and returns the process
// exit code: 0 done (every level passed), 1 a level failed, 2 a bad command line.

#include <optional>
#include <string>
#include <vector>

#include "tools/levels/CommandArgs.h"
#include "tools/levels/RunJob.h"
#include "tools/levels/SolutionScript.h"

namespace LevelCommands {

int Verify(const std::vector<std::string>& words);
int Preview(const std::vector<std::string>& words);
int RecordHint(const std::vector<std::string>& words);
int Difficulty(const std::vector<std::string>& words);
// Internal: plays one job file in this process and writes its result file.
int RunJobFile(const std::vector<std::string>& words);
std::string Usage();

// Shared by the commands.
std::optional<SolutionScript> SolutionFor(const LevelRef& level, ScreenSize size,
                                          std::string& error,
                                          SolutionRoute route = SolutionRoute::Plain);
// The level's asset stores a way through for `route`.
bool HasRoute(const LevelRef& level, SolutionRoute route);
RunJob JobFor(const LevelRef& level, ScreenSize size);
int BadCommandLine(const std::string& error);

}  // namespace LevelCommands
