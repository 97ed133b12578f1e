/*
 * Gives the ragdoll, its held items, the swipe input and the camera and marker helpers their
 * prefab names, and ties each field key to a C++ data member. It is one flat function: every
 * Register call names a component, and the Field calls chained to it list what a prefab may set.
 * The chains do not refer to one another. There is no run-once guard here, so each call repeats
 * all the registrations and the caller must make it just once.
 */
#include "gameplay/RegisterRagdoll.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "gameplay/Balance.h"
#include "gameplay/BodyPart.h"
#include "gameplay/CameraZoom.h"
#include "gameplay/EffectAction.h"
#include "gameplay/FlyItemFlight.h"
#include "gameplay/HandItem.h"
#include "gameplay/IgnoreCollision.h"
#include "gameplay/InputManager.h"
#include "gameplay/Stickman.h"
#include "gameplay/SwipeController.h"

void RegisterRagdollComponents() {
    using engine::ComponentRegistry;

    // Flags such as hasFlyItem, isCallLose and isShowingTrapHit are missing on purpose: they track
    // what has happened to one ragdoll during play and have to begin cleared. A new authored
    // member needs its own Field line to be settable by name.
    ComponentRegistry::Register<Stickman>("Stickman")
        .Field("head", &Stickman::head)
        .Field("isMale", &Stickman::isMale)
        .Field("body", &Stickman::body)
        .Field("rightLeg", &Stickman::rightLeg)
        .Field("leftLeg", &Stickman::leftLeg)
        .Field("force", &Stickman::force)
        .Field("legWait", &Stickman::legWait)
        .Field("listBodyPart", &Stickman::listBodyPart)
        .Field("isLocked", &Stickman::isLocked)
        .Field("fxSmokeTemplate", &Stickman::fxSmokeTemplate)
        .Field("randomHeadAnim", &Stickman::randomHeadAnim)
        .Field("randomHeadAnimLose", &Stickman::randomHeadAnimLose)
        .Field("randomHeadAnimDetect", &Stickman::randomHeadAnimDetect)
        .Field("itemFlyRoot", &Stickman::itemFlyRoot)
        .Field("rightArm", &Stickman::rightArm)
        .Field("decelerationRate", &Stickman::decelerationRate)
        .Field("fastDecelerationRate", &Stickman::fastDecelerationRate)
        .Field("maxVelocityThreshold", &Stickman::maxVelocityThreshold);

    // The two deceleration rates and the velocity threshold appear on Stickman and HandItem as
    // well. They are separate members, so tuning a body part does not change the values Stickman
    // passes along when it stops the fly item's rigid body.
    ComponentRegistry::Register<BodyPart>("BodyPart")
        .Field("rb", &BodyPart::rb)
        .Field("hingeJoint2D", &BodyPart::hingeJoint2D)
        .Field("spriteRenderer", &BodyPart::spriteRenderer)
        .Field("balance", &BodyPart::balance)
        .Field("redBone", &BodyPart::redBone)
        .Field("decelerationRate", &BodyPart::decelerationRate)
        .Field("fastDecelerationRate", &BodyPart::fastDecelerationRate)
        .Field("maxVelocityThreshold", &BodyPart::maxVelocityThreshold)
        .Field("ignoreEffectSmoke", &BodyPart::ignoreEffectSmoke);

    ComponentRegistry::Register<Balance>("Balance")
        .Field("targetRotation", &Balance::targetRotation)
        .Field("rb", &Balance::rb)
        .Field("force", &Balance::force);

    ComponentRegistry::Register<HandItem>("HandItem")
        .Field("rb", &HandItem::rb)
        .Field("connectPoint", &HandItem::connectPoint)
        .Field("decelerationRate", &HandItem::decelerationRate)
        .Field("fastDecelerationRate", &HandItem::fastDecelerationRate)
        .Field("maxVelocityThreshold", &HandItem::maxVelocityThreshold);

    ComponentRegistry::Register<FlyItemFlight>("FlyItemFlight")
        .Field("lift", &FlyItemFlight::lift)
        .Field("drag", &FlyItemFlight::drag)
        .Field("fallDrag", &FlyItemFlight::fallDrag)
        .Field("speedLift", &FlyItemFlight::speedLift)
        .Field("push", &FlyItemFlight::push)
        .Field("pushTime", &FlyItemFlight::pushTime);

    // No fields are chained, so the type name is all this registration offers a prefab.
    ComponentRegistry::Register<IgnoreCollision>("IgnoreCollision");

    ComponentRegistry::Register<SwipeController>("SwipeController")
        .Field("upwardSwipeBoost", &SwipeController::upwardSwipeBoost)
        .Field("verticalThreshold", &SwipeController::verticalThreshold);

    ComponentRegistry::Register<EffectAction>("EffectAction")
        .Field("circles", &EffectAction::circles)
        .Field("slash", &EffectAction::slash);

    // The key is cam, the member's own short name, and not the class name Camera.
    ComponentRegistry::Register<CameraZoom>("CameraZoom")
        .Field("cam", &CameraZoom::cam)
        .Field("zoomDuration", &CameraZoom::zoomDuration);

    ComponentRegistry::Register<InputManager>("InputManager")
        .Field("swipeThreshold", &InputManager::swipeThreshold)
        .Field("timeThreshold", &InputManager::timeThreshold);
}
