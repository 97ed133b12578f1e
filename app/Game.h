#pragma once
// The composition root: registers every component, builds the game scene from "Scenes/Game" and
// fills the host's hooks (script conditions, the state dump, the stored solution of the loaded
// level, on-screen positions of objects). The host draws the world and the UI itself.

#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"

namespace Game {
engine::GameHooks Hooks();

// The log file in the data folder, when logging to a file.
inline constexpr const char* kLogFileName = "stickfling.log";

// Every component type the game and the engine author in prefabs (once per process).
void RegisterAllComponents();

// Level assets store their winning swipes under "solution"; a level whose ground follows the
// screen's bottom edge may add "solutionTall" for screens narrower than 9:16.
inline constexpr const char* kSolutionKey = "solution";
inline constexpr const char* kSolutionTallKey = "solutionTall";
// A level where a fly item opens a second way through also stores that way, which starts by
// choosing the item: "solutionFly" (and "solutionFlyTall").
inline constexpr const char* kSolutionFlyKey = "solutionFly";
inline constexpr const char* kSolutionFlyTallKey = "solutionFlyTall";
bool IsTallScreen(int width, int height);

// The resource path behind the placed level ("Levels/Level_12"), empty when none is loaded.
std::string LoadedLevelAsset();
// The loaded level's stored solution as script lines, if it has one: its "solutionTall" on
// screens narrower than 9:16 when it has that, else its "solution".
std::optional<std::vector<std::string>> LoadedLevelSolution();
}  // namespace Game
