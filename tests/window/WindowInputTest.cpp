// A person's mouse, finger and keyboard, as real SDL events through the window loop: clicks press
// buttons and drags fling the ragdoll to a win, in the game and in the sandbox; Escape goes back
// a step and losing the window's focus pauses the level.

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/sandbox/DemoSpawner.h"
#include "app/sandbox/Sandbox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TestSupport.h"
#include "tests/window/WindowFeed.h"
#include "tools/levels/PlayThroughScript.h"

using windowtest::Device;

namespace {

class WindowInput : public ::testing::TestWithParam<Device> {};

// The first launch opens level 1; the next one the main menu, whose Play opens level 2.
TEST_P(WindowInput, ClicksAndSwipesPlayTheGame) {
    testsupport::TempDir dir;
    const std::string firstLaunch =
        "{\"until\": \"level loaded\"}\n"
        "{\"solve\": true}\n"
        "{\"until\": \"level won\", \"timeout\": 15}\n";
    EXPECT_EQ(windowtest::RunInWindow(windowtest::WindowOptions(dir.Path().string(), 3000),
                                      Game::Hooks(), firstLaunch, GetParam()),
              0)
        << "level 1 was not won by " << windowtest::Name(GetParam());

    const std::string fromTheMenu =
        "{\"until\": \"screen MainMenu\", \"timeout\": 10}\n"
        "{\"wait\": 2.5}\n"  // the loading screen fades out over the menu
        "{\"tap\": \"MainMenu/btnPlay\"}\n"
        "{\"until\": \"level loaded\", \"timeout\": 5}\n"
        "{\"solve\": true}\n"
        "{\"until\": \"level won\", \"timeout\": 15}\n";
    EXPECT_EQ(windowtest::RunInWindow(windowtest::WindowOptions(dir.Path().string(), 3000),
                                      Game::Hooks(), fromTheMenu, GetParam()),
              0)
        << "Play or level 2 did not answer " << windowtest::Name(GetParam());
}

// A first launch played through its first ten levels with the mouse: each level's stored swipes
// from the moment it opens, then the win screen's Next once it shows (2.75 s after the screen).
TEST(WindowPlay, FirstTenLevelsWithTheMouse) {
    testsupport::TempDir dir;
    const std::string script = PlayThroughScript(10);
    // A small window of the usual shape: the same world and swipes, a quarter of the pixels.
    engine::AppOptions options = windowtest::WindowOptions(dir.Path().string(), 9000);
    options.width = 270;
    options.height = 480;
    EXPECT_EQ(windowtest::RunInWindow(options, Game::Hooks(), script, Device::Mouse), 0);
    engine::SettingsStore store(dir / "settings.db");
    EXPECT_EQ(store.GetInt("CurrentLevelKey"), 11);
}

TEST_P(WindowInput, SandboxButtonDropsABallPerClick) {
    testsupport::TempDir dir;
    engine::GameHooks hooks = Sandbox::Hooks();
    hooks.condition = [](std::string_view condition) -> std::optional<bool> {
        if (condition != "two balls dropped") return std::nullopt;
        engine::Scene* scene = engine::Scene::Current();
        engine::GameObject* button = scene ? scene->FindByNamePath("btnSpawn") : nullptr;
        const DemoSpawner* spawner = button ? button->GetComponent<DemoSpawner>() : nullptr;
        return spawner && spawner->Spawned() == 2;
    };
    const std::string script =
        "{\"wait\": 0.3}\n"
        "{\"tap\": \"btnSpawn\"}\n"
        "{\"wait\": 0.2}\n"
        "{\"tap\": \"btnSpawn\"}\n"
        "{\"until\": \"two balls dropped\", \"timeout\": 1}\n";
    EXPECT_EQ(windowtest::RunInWindow(windowtest::WindowOptions(dir.Path().string(), 600), hooks,
                                      script, GetParam()),
              0);
}

// Escape arrives as SDL_KEYDOWN with SDLK_ESCAPE; the focus loss as the window event a person's
// alt-tab makes, pushed when the script asks for it.
TEST(WindowKeys, EscapeGoesBackAndLosingTheFocusPauses) {
    testsupport::TempDir dir;
    engine::GameHooks hooks = Game::Hooks();
    const auto gameCondition = hooks.condition;
    hooks.condition = [gameCondition](std::string_view condition) -> std::optional<bool> {
        if (condition != "focus lost") return gameCondition(condition);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_Window* window = SDL_GetKeyboardFocus();
        e.window.windowID = window ? SDL_GetWindowID(window) : 1;
        SDL_PushEvent(&e);
        return true;
    };
    const std::string script =
        "{\"until\": \"level loaded\"}\n"  // the first launch plays level 1
        "{\"wait\": 0.5}\n"
        "{\"until\": \"focus lost\"}\n"
        "{\"until\": \"popup PausePopup\", \"timeout\": 1}\n"
        "{\"wait\": 0.6}\n"
        "{\"key\": \"back\"}\n"  // resumes
        "{\"wait\": 0.5}\n"
        "{\"key\": \"back\"}\n"  // leaves the level for the main menu it came from
        "{\"until\": \"screen MainMenu\", \"timeout\": 2}\n"
        "{\"wait\": 0.6}\n"
        "{\"key\": \"back\"}\n"
        "{\"until\": \"popup QuitPopup\", \"timeout\": 1}\n";
    EXPECT_EQ(windowtest::RunInWindow(windowtest::WindowOptions(dir.Path().string(), 1200), hooks,
                                      script, Device::Mouse),
              0);
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowInput, ::testing::Values(Device::Mouse, Device::Finger),
                         [](const auto& info) { return windowtest::Name(info.param); });

}  // namespace
