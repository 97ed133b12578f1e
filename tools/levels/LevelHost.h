#pragma once
// The real game, headless, in this process, driven a frame at a time by the caller: what the
// benchmarks time. It is the host's own frame (pointer, UI, scene tick at 1/60 s) without drawing.
// One per process, like the game itself.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/CommandArgs.h"
#include "tools/levels/LevelRef.h"

namespace engine {
class App;
class Scene;
}  // namespace engine
class Level;

// Levels are played by the tools on their own: the prompts a player would first dismiss (the
// free-skin offer of some loads) are kept out of the way of the stored swipes. The offers that
// stored solutions play through (the hard-level suggestion, the fly items) stay.
void HidePrompts();

class LevelHost {
public:
    // Starts the game and plays until the loading overlay has put `first` on the play screen.
    explicit LevelHost(const LevelRef& first, ScreenSize size = {});
    ~LevelHost();
    LevelHost(const LevelHost&) = delete;
    LevelHost& operator=(const LevelHost&) = delete;

    bool IsReady() const { return isReady; }
    // Loads a level the way the game does (LoadLevel, LoadLevelBonus, LoadLevelChallenge).
    void Load(const LevelRef& level);
    // Plays --script lines from the next frame on, through the same pointer path as a finger.
    bool Play(const std::vector<std::string>& lines);
    // One full frame, no drawing.
    void Frame();

    engine::Scene& GetScene();
    Level* CurrentLevel() const;

private:
    class ScriptDriver;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<ScriptDriver> script;
    double now = 0.0;
    bool isReady = false;
};
