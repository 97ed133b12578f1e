/*
 * Keeps the speed and score of a run and switches the player and spawners along with it. StartGame
 * fetches the score texts and readies a waiting run, Update raises speed and score, and GameOver
 * stops that step until NewGame turns it on again. The moving parts of the world read GameSpeed
 * and isStarted through Instance, so these two fields steer them.
 */
#include "minigame/DinoGameController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "minigame/Endless.h"
#include "minigame/Obstacle.h"
#include "minigame/Player.h"
#include "minigame/Spawner.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

namespace DinoGame {

DinoGameController* DinoGameController::Instance = nullptr;

namespace {

// Past this a float no longer counts whole units; scores stop growing visibly long before.
constexpr float kLargestScore = 1e15f;

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

std::string DinoGameController::FormatScore(float value) {
    // Not-a-number and infinity become 0 and the rest is clamped, so the cast to long long cannot
    // overflow: -3 gives "0000".
    const double whole =
        std::trunc(std::isfinite(value) ? std::clamp(value, 0.0f, kLargestScore) : 0.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(whole));
    return text;
}

float DinoGameController::StoredHiscore() {
    const float stored = engine::Prefs::GetFloat(HiScoreKey, 0.0f);
    // A stored NaN or infinity would fail every best < score test in UpdateHiscore, and no run
    // could ever set a record again.
    if (std::isfinite(stored) && stored >= 0.0f) return stored;
    engine::LogWarning(std::string("DinoGameController: the stored best score '") + HiScoreKey +
                       "' is not a sound number; it counts as 0");
    return 0.0f;
}

// --- Life cycle

void DinoGameController::Awake() {
    if (Instance && Instance != this) {
        engine::LogWarning("DinoGameController: a runner is already live; this one goes");
        GetScene().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
}

// A runner switched off is not live: a new one may take its place before it is gone.
void DinoGameController::OnEnable() {
    if (!Instance) Instance = this;
}

void DinoGameController::OnDisable() {
    // GameOver disables only this component while its object stays active. Instance must survive
    // that, since the world code still reads it until the replay.
    if (Instance == this && !GetGameObject().ActiveInHierarchy()) Instance = nullptr;
}

void DinoGameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Endless* DinoGameController::Screen() const {
    return UI() ? UI()->Find<Endless>("Endless") : nullptr;
}

// --- Runs

void DinoGameController::StartGame() {
    GetGameObject().SetActive(true);
    if (Endless* screen = Screen()) {
        scoreText = screen->scoreText;
        hiScoreText = screen->hiScoreText;
    }
    NewGame(true);
}

void DinoGameController::NewGame(bool firstOpen) {
    isStarted = !firstOpen;
    score = 0.0f;
    // Set before the player is switched on: an AnimatedSprite that steps at speed 0 ends its
    // routine and would stay still.
    GameSpeed = initialGameSpeed;
    SetEnabled(true);
    SetActive(player, true);
    SetSpawnersActive(true);
    ShowScore();
    UpdateHiscore();
}

void DinoGameController::Update() {
    if (!isStarted) return;
    const float dt = engine::Clock::Main().DeltaTime();
    // Speed grows first and the score uses the new value: at speed 5 with dt 0.1 it becomes 5.01,
    // and the score gains 0.501.
    GameSpeed += gameSpeedIncrease * dt;
    score += GameSpeed * dt;
    ShowScore();
}

void DinoGameController::GameOver() {
    GameSpeed = 0.0f;
    SetEnabled(false);
    // Live ones only: the pool's idle objects wait inactive for the next run.
    std::vector<Obstacle*> live;
    GetGameObject().GetComponentsInChildren(live);
    for (Obstacle* obstacle : live)
        GetScene().Destroy(&obstacle->GetGameObject());
    SetActive(player, false);
    SetSpawnersActive(false);
    UpdateHiscore();
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(gameOverSound);
    if (Endless* screen = Screen()) screen->OnLose();
}

void DinoGameController::UpdateHiscore() {
    // NewGame calls this with the score already at 0, so it only shows the record; after a run a
    // higher score is stored first.
    float best = StoredHiscore();
    if (best < score) {
        best = score;
        engine::Prefs::SetFloat(HiScoreKey, score);
    }
    SetText(hiScoreText, FormatScore(best));
}

void DinoGameController::SetSpawnersActive(bool active) {
    for (Spawner* spawner : {spawnerObstacle, spawnerBird, spawnerCloud})
        SetActive(spawner, active);
}

void DinoGameController::ShowScore() {
    SetText(scoreText, FormatScore(score));
}

}  // namespace DinoGame
