#pragma once
// The one control of level play. Per frame, while a level is running and the pointer is not over
// the UI:
//
//   phase   when                          does
//   Begin   pointer went down this frame  start point; gravity 0.5 (once); markers down
//   Moved   pointer held                  end point; markers follow
//   End     pointer released this frame   Move(drag direction at length 4, or 8 for a clear
//                                         upward drag); gravity 1; markers up; jump voice
//
// Moved and End only follow a Begin this controller handled, so a touch that starts on a button
// never reaches the ragdoll. A press and release within one frame run Begin then End.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Stickman;

class SwipeController : public engine::Component {
public:
    enum class TouchType { Begin = 0, Moved = 1, End = 2 };

    static constexpr float kBaseStrength = 4.0f;
    static constexpr float kHeldGravity = 0.5f;

    // Authored.
    float upwardSwipeBoost = 2.0f;
    float verticalThreshold = 0.5f;  // world units an upward drag must exceed to get the boost

    // Runtime, world units.
    engine::Vec2 startTouchPosition;
    engine::Vec2 endTouchPosition;
    engine::Vec2 swipeDirection;
    bool isReduceGravity = false;

    void DetectSwipe(TouchType touchType, engine::Vec2 position);
    static engine::Vec2 NormalizeToLength(engine::Vec2 vector, float newLength);
    // The strength a drag of `direction` gets: 4, or upwardSwipeBoost × 4 for a clear upward one.
    float StrengthFor(engine::Vec2 direction) const;

    void Start() override;
    void Update() override;

private:
    static Stickman* CurrentStickman();
    static engine::Vec2 ScreenToWorld(engine::Vec2 screen);

    bool isGestureHandled = false;  // a Begin was handled and its End not yet
};
