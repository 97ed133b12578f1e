#pragma once
// The game scene of level-play tests: the real "Scenes/Game" prefab (camera, controller, pool,
// sound, UI root and screens) in a real Scene with physics, tweens and silent audio, over an
// asset root made for the test: the project's assets, plus test levels copied to the numbers
// a test asks for.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestSupport.h"

namespace engine {
class AudioSystem;
class SettingsStore;
class GameObject;
}  // namespace engine
class GameController;
class UIController;
class GamePlay;
class Level;

class LevelFlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // assets/Test/Levels/<fixture>.json becomes Levels/Level_<number>.
    void UseLevel(int number, const std::string& fixture);
    void UseBonusLevel(int number, const std::string& fixture);
    void UseChallengeLevel(int number, const std::string& fixture);
    // Builds the game scene; call after the stored state and the levels are set up.
    void StartGame();
    // Builds the game scene with the menu up (not a first launch) and waits out the loading.
    void StartOnMainMenu();
    // Loads `level` on the play screen, as the menu's Play does, and runs its first frame.
    void PlayLevel(int level);

    void Run(float seconds);
    void Frame() { scene->Tick(kFrame); }
    // A real press and release at a UI object's centre, through the UI ray cast, in one frame.
    void Tap(const std::string& namePath);
    // The same at a screen point (pixels).
    void TapAt(engine::Vec2 screen);

    // Marks body and both legs as having entered the goal and asks for the win, as the parts do.
    void ReachGoal();

    GameController& Controller() const;
    UIController& UI() const;
    GamePlay& Screen() const;
    Level& CurrentLevel() const;
    engine::GameObject* Find(const std::string& namePath) const;
    // The analytics events written so far, oldest first.
    std::vector<std::string> AnalyticsEvents() const;
    bool IsShown(const std::string& namePath) const;

    engine::Vec2 screenSize{540, 960};  // pixels; set before StartGame
    testsupport::TempDir dataDir;
    testsupport::TempDir assetRoot;
    std::unique_ptr<engine::Scene> scene;
    engine::AudioSystem* audio = nullptr;

private:
    void CopyFixture(const std::string& fixture, const std::filesystem::path& to);
};

// The game scene over a real save file in the data folder instead of the in-memory store.
class SaveFileTest : public LevelFlowTest {
protected:
    std::filesystem::path file = dataDir / "settings.db";
    std::unique_ptr<engine::SettingsStore> store;

    SaveFileTest();
    ~SaveFileTest() override;
    void TearDown() override;
    // Opens `file` as the game's store.
    void OpenSave();
};
