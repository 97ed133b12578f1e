/*
 * Ties the engine host to the gameplay, UI, audio and services through the callbacks that Hooks
 * returns. The start callback registers components, installs the services and then instantiates
 * the game scene, in that order, because the prefab is built from registered types. The other
 * callbacks are queries: they look up the current UI, level, store and camera on each call and
 * keep no copy, so they can run before a level or the UI exists. LoadedLevelAsset links the loaded
 * level to its asset for both the state dump and the stored solution.
 */
#include "app/Game.h"

#include <nlohmann/json.hpp>

#include "audio/RegisterSound.h"
#include "audio/SoundController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/ui/UISystem.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/LevelFlowStart.h"
#include "gameplay/RegisterLevelFlow.h"
#include "gameplay/RegisterRagdoll.h"
#include "gameplay/RegisterTraps.h"
#include "gameplay/Views.h"
#include "meta/ItemSkin.h"
#include "meta/RegisterDaily.h"
#include "meta/RegisterRooms.h"
#include "meta/RegisterStore.h"
#include "meta/StoreController.h"
#include "minigame/RegisterMinigame.h"
#include "services/Bridge.h"
#include "services/OdeeoAds.h"
#include "services/RegisterServices.h"
#include "ui/RegisterHudWin.h"
#include "ui/RegisterMenus.h"
#include "ui/RegisterOffers.h"
#include "ui/RegisterPrompts.h"
#include "ui/RegisterUIRoot.h"
#include "ui/UIController.h"

namespace Game {

namespace {

constexpr const char* kGameScene = "Scenes/Game";

// The bonus flag is tested first, so a level with both flags set reports "bonus".
std::string KindName(const Level& level) {
    if (level.isLevelBonus) return "bonus";
    if (level.isLevelChallenge) return "challenge";
    return "normal";
}

// Answers one script condition from the live state. A known condition gives true or false, also
// when no level or UI exists; nullopt is kept for text that matches no condition.
std::optional<bool> Condition(std::string_view condition) {
    const Level* level = CurrentLevel();
    const UIController* ui = UIController::instance;
    if (condition == "level loaded") return level != nullptr;
    if (condition == "level won") return level && level->isWin;
    if (condition == "level lost") return level && level->isLose;
    // Without a UI no coins can be flying, so a script waiting for this goes on.
    if (condition == "coins idle") return !ui || !ui->isFlyingCoin;
    constexpr std::string_view screen = "screen ";
    constexpr std::string_view popup = "popup ";
    // The rest of the text must equal the name exactly: "screen Shop" drops the 7 characters of
    // the prefix and compares "Shop".
    if (condition.starts_with(screen))
        return ui && ui->CurrentScreenName() == condition.substr(screen.size());
    if (condition.starts_with(popup)) {
        if (!ui) return false;
        for (const std::string& name : ui->OpenPopupNames())
            if (name == condition.substr(popup.size())) return true;
        return false;
    }
    return std::nullopt;
}

void FillState(nlohmann::json& state) {
    const UIController* ui = UIController::instance;
    const std::string screen = ui ? ui->CurrentScreenName() : std::string();
    // An empty name is written as JSON null, the same as having no UI.
    state["screen"] = screen.empty() ? nlohmann::json(nullptr) : nlohmann::json(screen);
    state["popups"] = ui ? ui->OpenPopupNames() : std::vector<std::string>{};
    state["isFlyingCoin"] = ui && ui->isFlyingCoin;
    // What the stickman wears: the key of each tab's worn item.
    nlohmann::json worn = nlohmann::json::object();
    // Empty slots are skipped. The type name is the JSON key, so of two items with the same type
    // the later one in the list is reported.
    if (const StoreController* store = StoreController::instance)
        for (const ItemSkin* item : store->listItemInUse)
            if (item) worn[ItemSkinTypeName(item->type)] = item->key;
    state["worn"] = worn;
    const Level* level = CurrentLevel();
    // Leaving here also keeps the controller below from being used when no level is loaded.
    if (!level) {
        state["level"] = nullptr;
        return;
    }
    state["level"] = {{"id", GameController::instance->currentLevelID},
                      {"asset", LoadedLevelAsset()},
                      {"kind", KindName(*level)},
                      {"isWin", level->isWin},
                      {"isLose", level->isLose}};
}

// Looks in the UI first, so a UI element wins over a world object with the same path. The result
// is empty when the object is missing or inactive, or when there is no main camera.
std::optional<engine::Vec2> ScreenPositionOf(std::string_view namePath) {
    if (engine::UISystem* ui = engine::UISystem::Current()) {
        if (auto position = ui->ScreenPositionOf(namePath)) return position;
    }
    // A world object: where the main camera shows it.
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* object = scene ? scene->FindByNamePath(namePath) : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!object || !object->ActiveInHierarchy() || !camera) return std::nullopt;
    return camera->WorldToScreen(object->GetTransform().Position().xy());
}

// Level play reaches its views and the services reach level play only through what is plugged
// in here.
void PlugPorts() {
    // The callbacks read the instance when they are called, not now. That lets the ports be
    // plugged before the scene creates the controllers, and they follow a later replacement.
    InstallScreens([]() -> IScreens* { return UIController::instance; });
    Bridge::SetTestCaseHandler([](const std::string& id) {
        if (GameController::instance) GameController::instance->SetTestCaseID(id);
    });
    // The music steps back while an audio ad speaks, until it ends.
    OdeeoAds::SetOnAdAudio([](bool isPlaying) {
        if (!SoundController::instance) return;
        if (isPlaying)
            SoundController::instance->HoldBGMDown();
        else
            SoundController::instance->ReleaseBGM();
    });
}

// Runs the start-up steps in dependency order: component types, then the data folder and services,
// then the optional start level, and last the scene, whose components may use all of these.
void Start(engine::App& app) {
    RegisterAllComponents();
    Bridge::SetDataDir(app.DataDir());
    InstallServices(app.GetScene(), app.DataDir());
    if (app.Options().level) SetDevelopmentStartLevel(*app.Options().level);

    // The host already draws the world and then the UI, and converts script points through the
    // main camera, which the game scene brings.
    engine::Scene& scene = app.GetScene();
    // A failed build is only logged; the start callback still returns normally.
    if (!engine::Prefab::Instantiate(engine::Prefab::Load(kGameScene), scene))
        engine::LogError(std::string("Game: the game scene ") + kGameScene + " could not be built");
}

}  // namespace

// The static flag turns later calls into no-ops, so ports are plugged and types registered once
// however many callers ask.
void RegisterAllComponents() {
    static bool isDone = false;
    if (isDone) return;
    isDone = true;
    PlugPorts();
    engine::RegisterEngineComponents();
    RegisterSoundComponents();
    RegisterRagdollComponents();
    RegisterTrapComponents();
    RegisterLevelFlowComponents();
    RegisterServiceComponents();
    RegisterMenuComponents();
    RegisterUIRootComponents();
    RegisterHudWinComponents();
    RegisterOfferComponents();
    RegisterPromptComponents();
    RegisterStoreComponents();
    RegisterMinigameComponents();
    RegisterDailyComponents();
    RegisterRoomComponents();
}

std::string LoadedLevelAsset() {
    // The level check comes first so that the controller is read only while a level is loaded.
    if (!CurrentLevel()) return {};
    return GameController::instance->CurrentLevelAsset();
}

bool IsTallScreen(int width, int height) {
    // Cross-multiplying avoids fractions. 1080x1920 gives 17280 on both sides and is not tall;
    // 1080x2400 gives 21600 against 17280 and is.
    return static_cast<long>(height) * 9 > static_cast<long>(width) * 16;
}

// Reads the asset again on each call and returns nullopt when there is no level, text, valid JSON
// or solution field.
std::optional<std::vector<std::string>> LoadedLevelSolution() {
    const std::string asset = LoadedLevelAsset();
    if (asset.empty()) return std::nullopt;
    const std::optional<std::string> text = engine::Assets::ReadText(asset);
    if (!text) return std::nullopt;
    // With exceptions switched off, malformed text yields a discarded value, which the next line
    // tests.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    // The plain solution is required even on a tall screen; a level with only the tall one counts
    // as having none.
    if (doc.is_discarded() || !doc.contains(kSolutionKey)) return std::nullopt;
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera the size is 0x0, which is not tall, so the plain solution is chosen.
    const engine::Vec2 screen = camera ? camera->ScreenSize() : engine::Vec2{};
    const bool isTall = IsTallScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const char* key = isTall && doc.contains(kSolutionTallKey) ? kSolutionTallKey : kSolutionKey;
    // The key is known to exist here, which matters because reading a missing key from a const
    // JSON object is undefined.
    if (!doc[key].is_array()) {
        engine::LogError(asset + ": field " + key + " is not an array of script lines");
        return std::nullopt;
    }
    std::vector<std::string> lines;
    // Each step becomes compact JSON text, so a string step keeps its quotes and an object step
    // becomes one line.
    for (const nlohmann::json& step : doc[key])
        lines.push_back(step.dump());
    return lines;
}

engine::GameHooks Hooks() {
    engine::GameHooks hooks;
    hooks.start = [](engine::App& app) { Start(app); };
    hooks.condition = [](std::string_view condition) { return Condition(condition); };
    hooks.fillState = [](nlohmann::json& state) { FillState(state); };
    hooks.solutionSteps = [] { return LoadedLevelSolution(); };
    hooks.screenPositionOf = [](std::string_view namePath) { return ScreenPositionOf(namePath); };
    return hooks;
}

}  // namespace Game
