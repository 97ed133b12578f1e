#include "services/Bridge.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "gameplay/GameController.h"

namespace {
std::filesystem::path dataDir;
bool isApplicationQuitting = false;
}  // namespace

Bridge* Bridge::Instance() {
    static Bridge bridge;
    if (isApplicationQuitting) {
        engine::LogError(
            "[Singleton] Instance 'Bridge' already destroyed on application quit. Won't create "
            "again - returning null.");
        return nullptr;
    }
    return &bridge;
}

void Bridge::SetDataDir(std::filesystem::path dir) {
    dataDir = std::move(dir);
}

void Bridge::SetApplicationQuitting(bool quitting) {
    isApplicationQuitting = quitting;
}

void Bridge::ShowRewardedAd(Callback<> onCompleted) {
    engine::LogInfo("Show Rewarded Ad");
    if (isLocalRewardGrantedAtOnce) onCompleted();
}

void Bridge::SendEventToFirebase(std::string_view eventName) {
    AppendEvent(eventName);
    engine::LogInfo(eventName);
}

void Bridge::SendEventLoadLevel(int lv) {
    engine::LogInfo("Load Level " + LevelNumber(lv));
    SendEventToFirebase("LevelLoaded_" + LevelNumber(lv));
}

void Bridge::SendEventLoadLevelAdjust(int /*lv*/) {}

void Bridge::SendEventShowHint(int lv) {
    engine::LogInfo("Hint Level " + LevelNumber(lv));
    SendEventToFirebase("Hint_" + LevelNumber(lv));
}

void Bridge::SendEventUnlockLevelByAd(int lv) {
    engine::LogInfo("Unlock Level by Ad " + LevelNumber(lv));
    SendEventToFirebase("UnlockLevelByAd_" + LevelNumber(lv));
}

void Bridge::SetTestCaseID(const std::string& id) {
    if (GameController::instance) GameController::instance->SetTestCaseID(id);
}

std::string Bridge::LevelNumber(int lv) {
    return lv < 10 ? "0" + std::to_string(lv) : std::to_string(lv);
}

void Bridge::AppendEvent(std::string_view eventName) {
    if (dataDir.empty()) return;
    std::ofstream out(dataDir / "analytics.jsonl", std::ios::app);
    if (!out) {
        engine::LogWarning("analytics.jsonl in " + dataDir.string() + ": cannot append event " +
                           std::string(eventName));
        return;
    }
    nlohmann::json line{{"time", engine::Clock::Main().Time()},
                        {"event", eventName},
                        {"params", nlohmann::json::object()}};
    out << line.dump() << '\n';
}
