/*
 * Ties each component of the endless screen and the runner to a text name in the component
 * registry, and each of its authored fields to a member pointer. One function does it all, with
 * one chain of calls per type. The three spawners go through a shared template, since their fields
 * sit in a common base class.
 */
#include "minigame/RegisterMinigame.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/CharacterController2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/ObjectPoolManager.h"
#include "minigame/AnimatedSprite.h"
#include "minigame/Despawn.h"
#include "minigame/DinoGameController.h"
#include "minigame/Endless.h"
#include "minigame/Ground.h"
#include "minigame/Obstacle.h"
#include "minigame/Player.h"
#include "minigame/Spawner.h"

namespace {

using engine::ComponentRegistry;

// T must derive from Spawner, because the member pointers name fields of that base. A new authored
// field of Spawner needs one line here to reach all three kinds.
template <class T>
void RegisterSpawner(const char* name) {
    // _spawnPosition is public too but is left out: Awake overwrites it, so an authored value
    // would be lost.
    ComponentRegistry::Register<T>(name)
        .Field("_templates", &DinoGame::Spawner::_templates)
        .Field("minSpawnRate", &DinoGame::Spawner::minSpawnRate)
        .Field("maxSpawnRate", &DinoGame::Spawner::maxSpawnRate);
}

}  // namespace

void RegisterMinigameComponents() {
    using namespace DinoGame;
    ComponentRegistry::Register<Endless>("Endless")
        .Field("container", &Endless::container)
        .Field("crossAds", &Endless::crossAds)
        .Field("scoreText", &Endless::scoreText)
        .Field("hiScoreText", &Endless::hiScoreText)
        .Field("levelPlayEndless", &Endless::levelPlayEndless)
        .Field("panelLose", &Endless::panelLose)
        .Field("panelLoseBG", &Endless::panelLoseBG)
        .Field("containerLose", &Endless::containerLose)
        .Field("btnBack", &Endless::btnBack)
        .Field("btnReplay", &Endless::btnReplay)
        .Field("tapHint", &Endless::tapHint);
    // The name is plain text that the using-directive above does not affect, so the prefix is
    // spelled out.
    ComponentRegistry::Register<DinoGameController>("DinoGame.DinoGameController")
        .Field("initialGameSpeed", &DinoGameController::initialGameSpeed)
        .Field("gameSpeedIncrease", &DinoGameController::gameSpeedIncrease)
        .Field("objectPoolManager", &DinoGameController::objectPoolManager)
        .Field("player", &DinoGameController::player)
        .Field("spawnerObstacle", &DinoGameController::spawnerObstacle)
        .Field("spawnerBird", &DinoGameController::spawnerBird)
        .Field("spawnerCloud", &DinoGameController::spawnerCloud)
        .Field("gameOverSound", &DinoGameController::gameOverSound);
    // direction is left out because it is runtime state, not an authored value.
    ComponentRegistry::Register<Player>("DinoGame.Player")
        .Field("character", &Player::character)
        .Field("jumpForce", &Player::jumpForce)
        .Field("gravity", &Player::gravity)
        .Field("jumpSound", &Player::jumpSound);
    ComponentRegistry::Register<Ground>("DinoGame.Ground")
        .Field("tiles", &Ground::tiles)
        .Field("tileWidth", &Ground::tileWidth);
    // The concrete kinds are registered rather than Spawner, which has pure virtual methods and
    // cannot be created.
    RegisterSpawner<SpawnerObstacle>("DinoGame.SpawnerObstacle");
    RegisterSpawner<SpawnerBird>("DinoGame.SpawnerBird");
    RegisterSpawner<SpawnerCloud>("DinoGame.SpawnerCloud");
    ComponentRegistry::Register<Despawn>("DinoGame.Despawn");
    ComponentRegistry::Register<Obstacle>("DinoGame.Obstacle");
    ComponentRegistry::Register<AnimatedSprite>("DinoGame.AnimatedSprite")
        .Field("sprites", &AnimatedSprite::sprites)
        .Field("spriteRenderer", &AnimatedSprite::spriteRenderer);
}
