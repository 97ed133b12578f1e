/*
 * Sets up and steps the scene that the ragdoll tests share. Component types and the asset root are
 * registered once per process by a static initializer, while the constructor gives each test its
 * own physics, tweens, audio, controllers and level. Tests then add ragdolls or boxes and advance
 * time through Tick, which moves the scene and the pointer on together. The pointer state is
 * installed in the global input on construction and taken out again on destruction.
 */
#include "tests/ragdoll/RagdollFixture.h"

#include <memory>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/RenderRegistration.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/BodyPart.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "gameplay/RegisterRagdoll.h"
#include "gameplay/Stickman.h"
#include "meta/RegisterStore.h"
#include "tests/support/TestSupport.h"

namespace ragdolltest {
namespace {

// Runs as a static initializer, so the types are registered before a fixture is constructed, and a
// single time however many tests follow.
const bool kRegistered = [] {
    engine::Assets::SetRoot(testsupport::SourceDir() / "assets");
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    RegisterRagdollComponents();
    // The ragdoll's skeletons carry the store's dressers.
    RegisterStoreComponents();
    return true;
}();

BodyPart* MakePart(engine::Scene& scene, engine::GameObject* root, const std::string& name,
                   engine::Vec2 position, const RagdollOptions& options) {
    engine::GameObject* object = scene.CreateObject(name, root);
    object->SetTag("Player");
    object->GetTransform().SetPosition(position);
    auto* rb = object->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.mass = options.mass, .angularDrag = 0.0f});
    object->AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{.size = {0.2f, 0.4f}});
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* part = object->AddComponent<BodyPart>();
    part->rb = rb;
    part->spriteRenderer = sprite;
    // The bone starts inactive, so a test can tell that something switched it on.
    if (options.hasRedBones) {
        engine::GameObject* bone = scene.CreateObject("RedBone", object);
        part->redBone = bone->AddComponent<engine::SpriteRenderer>();
        bone->SetActive(false);
    }
    return part;
}

// The joint sits on `part` and points at the parent's rigid body, so `parent->rb` must already be
// set; MakePart sees to that.
void Hinge(BodyPart* part, BodyPart* parent, engine::Vec2 anchor) {
    part->hingeJoint2D = part->GetGameObject().AddComponent<engine::HingeJoint2D>(
        engine::HingeJoint2DDef{.connectedBody = parent->rb, .anchor = anchor});
}

}  // namespace

RagdollTest::RagdollTest() {
    (void)kRegistered;
    // Input is handed the address of this fixture's own member, which is why the destructor has to
    // clear it.
    engine::Input::SetState(&pointer);
    world = scene.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::TweenManager::Of(scene);
    scene.AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSettings{.isHeadless = true}));

    LocalStorage::SetFirstOpen(false);
    LocalStorage::SetIsSoundEnable(true);
    engine::GameObject* audio = scene.CreateObject("SoundController");
    auto* source = audio->AddComponent<engine::AudioSource>();
    sound = audio->AddComponent<SoundController>();
    sound->effectSource = source;
    // Male and female slots hold the same clip, so a test can count plays without knowing which
    // slot was chosen.
    sound->trapSoundMale = sound->trapSoundFemale = {{kTrapClip}};
    sound->jumpSoundMale = sound->jumpSoundFemale = {{kJumpClip}};
    sound->detectSound = {kDetectClip};

    controller = scene.CreateObject("GameController")->AddComponent<GameController>();
    level = scene.CreateObject("Level")->AddComponent<Level>();
    // currentLevel is assigned after the first frame, so nothing the controller does in that frame
    // can overwrite it.
    Tick();
    controller->currentLevel = level;
}

// Quit runs while the input still has a live pointer state. `pointer` is declared after `scene`
// and so is destroyed before it; clearing the input here keeps it from holding a dangling address.
RagdollTest::~RagdollTest() {
    scene.Quit();
    engine::Input::SetState(nullptr);
}

// The scene runs first and the pointer's next frame begins afterwards, so a press made before Tick
// is there for the first frame to see.
void RagdollTest::Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.Tick(kFrame);
        pointer.BeginFrame();
    }
}

// Adding 0.5 rounds to the nearest frame: 0.3 s is 18 frames even if the float division lands just
// under 18, which a bare cast would cut to 17.
void RagdollTest::TickSeconds(float seconds) {
    Tick(static_cast<int>(seconds / kFrame + 0.5f));
}

TestRagdoll RagdollTest::BuildRagdoll(const RagdollOptions& options) {
    // Built switched off so that everything wakes together, the stickman first.
    engine::GameObject* root = scene.CreateObject("Ragdoll");
    root->SetActive(false);
    TestRagdoll r;
    r.body = MakePart(scene, root, "Body", options.position, options);
    r.leftLeg =
        MakePart(scene, root, "LegL", options.position + engine::Vec2{-0.3f, -1.0f}, options);
    r.rightLeg =
        MakePart(scene, root, "LegR", options.position + engine::Vec2{0.3f, -1.0f}, options);
    r.arm = MakePart(scene, root, "Arm", options.position + engine::Vec2{0.5f, 0.0f}, options);
    // Without joints the parts are separate bodies, so a push on the body is not shared with the
    // limbs. The swipe tests rely on this to read the push from the body's velocity.
    if (options.hasJoints) {
        Hinge(r.leftLeg, r.body, {0.0f, 0.2f});
        Hinge(r.rightLeg, r.body, {0.0f, 0.2f});
        Hinge(r.arm, r.body, {-0.1f, 0.0f});
    }
    r.stickman = root->AddComponent<Stickman>();
    r.stickman->body = r.body;
    r.stickman->leftLeg = r.leftLeg;
    r.stickman->rightLeg = r.rightLeg;
    r.stickman->listBodyPart = {r.body, r.leftLeg, r.rightLeg, r.arm};
    r.stickman->force = options.force;
    r.stickman->isLocked = options.isLocked;
    r.stickman->fxSmokeTemplate = {"Effects/Smoke"};
    if (options.hasHead) {
        engine::GameObject* head = scene.CreateObject("Head", root);
        engine::GameObject* skeleton = scene.CreateObject("Skeleton", head);
        r.stickman->head = skeleton->AddComponent<engine::SkeletonAnimation>(
            engine::SkeletonAnimationDef{.skeletonDataAsset = {"Ragdoll/Skeletons/HeadMale"}});
        // Each list has one entry, so a random pick has a known result.
        r.stickman->randomHeadAnim = {"idle"};
        r.stickman->randomHeadAnimDetect = {"detect"};
        r.stickman->randomHeadAnimLose = {"lose"};
    }
    root->SetActive(true);
    return r;
}

// Changes the level's pointer alone: a ragdoll used before stays in the scene with its state as it
// was.
void RagdollTest::UseInLevel(const TestRagdoll& ragdoll) {
    level->stickman = ragdoll.stickman;
}

// The object gets a collider but no Rigidbody2D, so it serves as fixed geometry, or as a trigger
// zone when `isTrigger` is set.
engine::GameObject* RagdollTest::StaticBox(const std::string& name, const std::string& tag,
                                           engine::Vec2 position, engine::Vec2 size,
                                           bool isTrigger) {
    engine::GameObject* object = scene.CreateObject(name);
    object->SetTag(tag);
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::BoxCollider2D>(
        engine::BoxCollider2DDef{.size = size, .collider = {.isTrigger = isTrigger}});
    return object;
}

engine::Camera* RagdollTest::AddCamera() {
    engine::GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition(engine::Vec3{0.0f, 0.0f, -10.0f});
    return object->AddComponent<engine::Camera>(engine::CameraDef{.orthographicSize = 8.0f});
}

// Counts voices sounding at this moment, not plays since the test began, so a test that ticks past
// a clip's length can no longer count it.
int RagdollTest::Plays(const std::string& clip) const {
    int count = 0;
    for (const auto& voice : scene.GetSystem<engine::AudioSystem>()->Playing())
        if (voice.clip == clip) ++count;
    return count;
}

}  // namespace ragdolltest
