/*
 * Turns a press, drag and release into one push on the current level's ragdoll. Update filters out
 * frames that should not count and passes the rest to DetectSwipe as Begin, Moved or End with the
 * pointer position. Begin stores the start and lowers gravity, while End measures the drag in
 * world units, moves the ragdoll and restores gravity. A drag gives only its direction: the push
 * strength comes from StrengthFor, so a longer drag does not push harder. The controller, level
 * and ragdoll are looked up afresh for each event, and any of them may be null.
 */
#include "gameplay/SwipeController.h"

#include <cmath>

#include "audio/SoundController.h"
#include "engine/input/Input.h"
#include "engine/scenerender/Camera.h"
#include "gameplay/EffectAction.h"
#include "gameplay/GameController.h"
#include "gameplay/InputUtil.h"
#include "gameplay/Level.h"
#include "gameplay/Stickman.h"

Stickman* SwipeController::CurrentStickman() {
    GameController* controller = GameController::instance;
    return controller && controller->currentLevel ? controller->currentLevel->stickman : nullptr;
}

// Without a main camera the screen position is returned unchanged, so the direction is still
// usable but in screen units.
engine::Vec2 SwipeController::ScreenToWorld(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(screen) : screen;
}

// Keeps the direction and replaces the length: (3, 4) with a new length of 10 has length 5 and
// becomes (6, 8).
engine::Vec2 SwipeController::NormalizeToLength(engine::Vec2 vector, float newLength) {
    // In doubles, so a drag whose coordinates overflow a float's square still has a direction;
    // one with no length or no finite direction is no swipe.
    const double x = vector.x;
    const double y = vector.y;
    const double length = std::sqrt(x * x + y * y);
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected along
    // with zero.
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(newLength)) return {};
    return {static_cast<float>(x / length * newLength), static_cast<float>(y / length * newLength)};
}

// Upward means steeper than 45 degrees and above verticalThreshold. A drag of (2, 2) is a tie and
// gets the base strength.
float SwipeController::StrengthFor(engine::Vec2 direction) const {
    bool isUpward =
        std::fabs(direction.y) > std::fabs(direction.x) && direction.y > verticalThreshold;
    return isUpward ? upwardSwipeBoost * kBaseStrength : kBaseStrength;
}

void SwipeController::Start() {
    engine::Input::SetMultiTouchEnabled(false);
}

void SwipeController::Update() {
    GameController* controller = GameController::instance;
    if (!controller || !controller->currentLevel) return;
    // Once the level is decided, swipes no longer reach the ragdoll.
    if (controller->currentLevel->isWin || controller->currentLevel->isLose) return;
    const bool isTouching = engine::Input::GetPointerDown() || engine::Input::GetPointer() ||
                            engine::Input::GetPointerUp();
    // The UI ray cast is the costly part of an idle frame; without a touch there is nothing to
    // keep from the UI.
    if (!isTouching || InputUtil::CheckTouchUI()) return;

    engine::Vec2 position = engine::Input::PointerPosition();
    if (engine::Input::GetPointerDown()) {
        DetectSwipe(TouchType::Begin, position);
        // A quick tap can start and finish within one frame. The first branch has already taken
        // that frame, so End must be sent here or the gesture would stay open.
        if (engine::Input::GetPointerUp() && !engine::Input::GetPointer())
            DetectSwipe(TouchType::End, position);
    } else if (engine::Input::GetPointer()) {
        DetectSwipe(TouchType::Moved, position);
    } else if (engine::Input::GetPointerUp()) {
        DetectSwipe(TouchType::End, position);
    }
}

void SwipeController::DetectSwipe(TouchType touchType, engine::Vec2 position) {
    engine::Vec2 world = ScreenToWorld(position);
    Stickman* stickman = CurrentStickman();
    GameController* controller = GameController::instance;
    EffectAction* marker = controller ? controller->effectAction : nullptr;

    switch (touchType) {
        case TouchType::Begin:
            isGestureHandled = true;
            startTouchPosition = world;
            // Gravity is lowered once per hold; the flag tells End whether there is anything to
            // restore.
            if (!isReduceGravity) {
                if (stickman) stickman->ChangeGravity(kHeldGravity);
                isReduceGravity = true;
            }
            if (marker) marker->Down(startTouchPosition);
            break;
        case TouchType::Moved:
            if (!isGestureHandled) return;
            endTouchPosition = world;
            if (marker) marker->Drag(world);
            break;
        case TouchType::End: {
            // An End without a Begin is ignored, for example when the press was kept from here and
            // only the release arrived.
            if (!isGestureHandled) return;
            isGestureHandled = false;
            endTouchPosition = world;
            swipeDirection = endTouchPosition - startTouchPosition;
            if (stickman)
                stickman->Move(NormalizeToLength(swipeDirection, StrengthFor(swipeDirection)));
            if (isReduceGravity) {
                if (stickman) stickman->ChangeGravity(1.0f);
                isReduceGravity = false;
            }
            if (marker) marker->Up();
            // With no ragdoll to ask, the male jump sound is used.
            if (SoundController::instance)
                SoundController::instance->PlaySoundJump(stickman ? stickman->isMale : true);
            break;
        }
    }
}
