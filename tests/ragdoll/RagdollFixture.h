#pragma once
// A real scene for the ragdoll tests: physics, tweens and headless audio, a game controller with
// a running level, a sound controller with one clip per slot, and builders for a small ragdoll
// and for level geometry. Frames are 1/60 s of game time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/PointerState.h"
#include "engine/math/Vector.h"
#include "engine/scene/Scene.h"

namespace engine {
class GameObject;
class PhysicsWorld;
class Camera;
}  // namespace engine
class BodyPart;
class GameController;
class Level;
class SoundController;
class Stickman;

namespace ragdolltest {

inline constexpr float kFrame = 1.0f / 60.0f;
// Clips long enough (2 s and more) that every voice started during a test is still sounding.
inline const std::string kTrapClip = "Sounds/lose";
inline const std::string kJumpClip = "Sounds/win";
inline const std::string kDetectClip = "Sounds/lose_popup";

struct TestRagdoll {
    Stickman* stickman = nullptr;
    BodyPart* body = nullptr;
    BodyPart* leftLeg = nullptr;
    BodyPart* rightLeg = nullptr;
    BodyPart* arm = nullptr;
};

struct RagdollOptions {
    engine::Vec2 position;
    bool hasJoints = true;  // legs and arm hinged to the body
    bool isLocked = false;
    bool hasRedBones = false;
    bool hasHead = false;  // object "Head" holding a skeleton of the real male head asset
    float force = 1.0f;
    float mass = 1.0f;  // of every part
};

class RagdollTest : public ::testing::Test {
protected:
    RagdollTest();
    ~RagdollTest() override;

    void Tick(int frames = 1);
    void TickSeconds(float seconds);

    // Body at `position`, legs 1 below it 0.3 to each side, the arm 0.5 to the right; each part
    // a 0.2 × 0.4 box with a white sprite, tagged "Player".
    TestRagdoll BuildRagdoll(const RagdollOptions& options = {});
    // Makes `ragdoll` the current level's stickman.
    void UseInLevel(const TestRagdoll& ragdoll);
    engine::GameObject* StaticBox(const std::string& name, const std::string& tag,
                                  engine::Vec2 position, engine::Vec2 size, bool isTrigger);
    engine::Camera* AddCamera();

    // Voices of `clip` sounding now.
    int Plays(const std::string& clip) const;

    engine::Scene scene;
    engine::PhysicsWorld* world = nullptr;
    GameController* controller = nullptr;
    Level* level = nullptr;
    SoundController* sound = nullptr;
    engine::PointerState pointer;
};

}  // namespace ragdolltest
