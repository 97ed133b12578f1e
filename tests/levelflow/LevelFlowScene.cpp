/*
 * Builds the real game scene for a test and moves it forward by fixed ticks. SetUp prepares a
 * temporary asset root and clean stored values, the fixture copiers add levels to that root, and
 * StartGame adds the systems and instantiates the game prefab. The accessors go through the game's
 * static instances, so they work only after StartGame. TearDown undoes this in turn, ending the
 * scene before its asset and data folders are let go.
 */
#include "tests/levelflow/LevelFlowScene.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/LocalStorage.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scenerender/WorldRenderSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "gameplay/BodyPart.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"
#include "services/Bridge.h"
#include "ui/BaseUI.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"

namespace fs = std::filesystem;

namespace {
// Folders made for each test instead of taken from the project.
bool IsLevelFolder(const fs::path& name) {
    return name == "Levels" || name == "LevelsBonus" || name == "LevelsChallenge";
}
}  // namespace

void LevelFlowTest::SetUp() {
    Game::RegisterAllComponents();
    // Unbinds first, so that the delete clears the in-memory values and not a save file bound
    // earlier.
    engine::Prefs::Bind(nullptr);
    engine::Prefs::DeleteAll();
    // A fixed seed gives each test the same run of random numbers, whatever ran before it.
    engine::Random::Shared().Seed(7);
    // The project's assets are linked, not copied. The level folders are left out and created as
    // real ones below, because a fixture written through a link would land in the project itself.
    for (const auto& entry : fs::directory_iterator(testsupport::SourceDir() / "assets"))
        if (!IsLevelFolder(entry.path().filename()))
            fs::create_directory_symlink(entry.path(),
                                         assetRoot / entry.path().filename().string());
    for (const char* folder : {"Levels", "LevelsBonus", "LevelsChallenge"})
        fs::create_directories(assetRoot / folder);
    engine::Assets::SetRoot(assetRoot.Path());
    Bridge::SetDataDir(dataDir.Path());
    if (Bridge* bridge = Bridge::Instance()) bridge->isLocalRewardGrantedAtOnce = true;
}

void LevelFlowTest::TearDown() {
    // A test that never started the game has no scene to quit.
    if (scene) scene->Quit();
    scene.reset();
    engine::Assets::SetRoot({});
    Bridge::SetDataDir({});
    engine::Prefs::DeleteAll();
}

void LevelFlowTest::CopyFixture(const std::string& fixture, const fs::path& to) {
    fs::copy_file(testsupport::SourceDir() / "assets/Test/Levels" / (fixture + ".json"), to,
                  fs::copy_options::overwrite_existing);
    // Without this a level already loaded under the same name could come from the cache and not
    // from the new file.
    engine::Prefab::ClearCache();
}

void LevelFlowTest::UseLevel(int number, const std::string& fixture) {
    CopyFixture(fixture, assetRoot / "Levels" / ("Level_" + std::to_string(number) + ".json"));
}

void LevelFlowTest::UseBonusLevel(int number, const std::string& fixture) {
    CopyFixture(fixture,
                assetRoot / "LevelsBonus" / ("LevelBonus_" + std::to_string(number) + ".json"));
}

void LevelFlowTest::UseChallengeLevel(int number, const std::string& fixture) {
    CopyFixture(fixture, assetRoot / "LevelsChallenge" /
                             ("LevelChallenge_" + std::to_string(number) + ".json"));
}

void LevelFlowTest::StartGame() {
    scene = std::make_unique<engine::Scene>();
    // The systems go in before the prefab is instantiated, so its components find them when they
    // start.
    engine::TweenManager::Of(*scene);
    engine::PhysicsWorld::Of(*scene);
    // The scene owns the audio system; the stored pointer is valid only while the scene lives.
    audio = scene->AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSettings{.isHeadless = true}));
    engine::WorldRenderSystem::Of(*scene).SetScreenSize(screenSize);
    scene->AddSystem(std::make_unique<engine::UISystem>(*scene, screenSize));
    ASSERT_NE(engine::Prefab::Instantiate(engine::Prefab::Load("Scenes/Game"), *scene), nullptr);
    ASSERT_NE(GameController::instance, nullptr);
    ASSERT_NE(UIController::instance, nullptr);
    Frame();
}

void LevelFlowTest::StartOnMainMenu() {
    // Stored before the scene is built, because the start-up decides by it whether this is a first
    // launch.
    LocalStorage::SetFirstOpen(false);
    StartGame();
    Run(3.0f);
}

void LevelFlowTest::PlayLevel(int level) {
    if (UI().currentUI) UI().currentUI->OnClose();
    Screen().OnOpen();
    Controller().LoadLevel(level);
    Frame();
}

void LevelFlowTest::Run(float seconds) {
    // Rounds to the nearest frame, since a quotient such as 20.999 would lose a frame if cut off.
    // 0.35 s gives 21 frames, and anything under half a frame gives none.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i)
        Frame();
}

void LevelFlowTest::Tap(const std::string& namePath) {
    const auto at = engine::UISystem::Current()->ScreenPositionOf(namePath);
    ASSERT_TRUE(at.has_value()) << namePath;
    TapAt(*at);
}

void LevelFlowTest::TapAt(engine::Vec2 screen) {
    engine::PointerState& pointer = engine::Input::State();
    pointer.BeginFrame();
    pointer.Press(screen);
    // Press and release are both recorded before the tick, so one frame sees the whole tap. The
    // BeginFrame after it keeps the next tick from taking the same tap again.
    pointer.Release(screen);
    Frame();
    pointer.BeginFrame();
}

void LevelFlowTest::ReachGoal() {
    Stickman* man = CurrentLevel().stickman;
    ASSERT_NE(man, nullptr);
    // All three flags are set before the single CheckWin call, so the check sees the complete set.
    for (BodyPart* part : {man->body, man->leftLeg, man->rightLeg})
        part->isTriggerBoxWin = true;
    Controller().CheckWin();
}

GameController& LevelFlowTest::Controller() const {
    return *GameController::instance;
}

UIController& LevelFlowTest::UI() const {
    return *UIController::instance;
}

GamePlay& LevelFlowTest::Screen() const {
    return *UIController::instance->Find<GamePlay>("GamePlay");
}

// Call only while a level is loaded; after a return to the menu currentLevel is null.
Level& LevelFlowTest::CurrentLevel() const {
    Level* level = GameController::instance->currentLevel;
    EXPECT_NE(level, nullptr);
    return *level;
}

engine::GameObject* LevelFlowTest::Find(const std::string& namePath) const {
    return scene->FindByNamePath(namePath);
}

// Reads one JSON object per line and keeps its "event" field. If nothing was written the file
// cannot be opened and the list is empty.
std::vector<std::string> LevelFlowTest::AnalyticsEvents() const {
    std::vector<std::string> events;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
    return events;
}

// A missing object counts as not shown, and so does one under an inactive parent.
bool LevelFlowTest::IsShown(const std::string& namePath) const {
    engine::GameObject* object = Find(namePath);
    return object && object->ActiveInHierarchy();
}

// Defined here because the header only forward-declares SettingsStore, and destroying the
// unique_ptr needs the full type.
SaveFileTest::SaveFileTest() = default;
SaveFileTest::~SaveFileTest() = default;

void SaveFileTest::TearDown() {
    // The base goes first, so the scene quits and the values are deleted while the store is still
    // bound. Unbinding then happens before the fixture destroys the store.
    LevelFlowTest::TearDown();
    engine::Prefs::Bind(nullptr);
}

// Call after SetUp, which unbinds any store, and before StartGame, so the scene starts on the
// saved values. Prefs gets a plain pointer, so the member has to keep the store alive.
void SaveFileTest::OpenSave() {
    store = std::make_unique<engine::SettingsStore>(file);
    engine::Prefs::Bind(store.get());
}
