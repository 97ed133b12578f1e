#pragma once
// The runner's world: its speed, the score (the distance covered) and the best score, and the
// start, game over and replay of a run. One lives at a time, as `Instance`.
//
//   created    waiting: the world stands still until the player's first tap sets isStarted
//   running    GameSpeed grows by gameSpeedIncrease a second; score += GameSpeed a second
//   game over  GameSpeed 0, this step off, live obstacles destroyed, player and spawners off,
//              the best score stored, the Endless screen's game-over panel up; isStarted stays
//              set, so the world code keeps running at speed 0
//   replay     NewGame(false): the run starts moving at once, from initialGameSpeed
//
// Scores show as their whole part with at least four digits ("0041", "12345"). The best score
// is the setting "dino_hiscore"; a stored value that is not a number, or not a sound one, is 0.

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}
namespace ObjectPooling {
class ObjectPoolManager;
}
class Endless;

namespace DinoGame {

class Player;
class Spawner;

class DinoGameController : public engine::Component {
public:
    static constexpr const char* HiScoreKey = "dino_hiscore";
    static DinoGameController* Instance;

    // Authored.
    float initialGameSpeed = 5.0f;   // world units a second at the start of a run
    float gameSpeedIncrease = 0.1f;  // added to the speed every second
    ObjectPooling::ObjectPoolManager* objectPoolManager = nullptr;
    Player* player = nullptr;
    Spawner* spawnerObstacle = nullptr;
    Spawner* spawnerBird = nullptr;
    Spawner* spawnerCloud = nullptr;
    engine::AssetPath gameOverSound;

    // Runtime.
    float GameSpeed = 0.0f;
    engine::Text* scoreText = nullptr;  // taken from the Endless screen
    engine::Text* hiScoreText = nullptr;
    float score = 0.0f;
    bool isStarted = false;

    // "0041" for 41.9: the whole part, zero-padded to four digits.
    static std::string FormatScore(float value);
    // The stored best score; 0 when absent or not a sound number.
    static float StoredHiscore();

    void StartGame();
    void NewGame(bool firstOpen);
    void GameOver();
    void UpdateHiscore();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetSpawnersActive(bool active);
    void ShowScore();
    Endless* Screen() const;
};

}  // namespace DinoGame
