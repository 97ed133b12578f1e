#pragma once
// A scroll view: dragging moves its content inside the viewport, the content keeps going after
// a release (inertia) and, with Elastic movement, may be pulled past its edges with growing
// resistance and springs back when let go. Clamped movement never leaves the edges.
//
// The content is a child of the viewport (the scroll rect's own rect when no viewport is set),
// moved through its anchored position. Drags are taken when they start on a raycast target in
// it, so give the viewport an image (a transparent one will do). Motion runs in LateUpdate on
// unscaled time, so a paused game still scrolls. The normalized position is 0..1 along each axis: 0
// at the left and at the bottom, 1 at the right and at the top.

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

namespace detail {
struct UIRegistration;
}

enum class MovementType { Unrestricted, Elastic, Clamped };

struct ScrollRectDef {
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll rect's own object
    bool isHorizontal = false;
    bool isVertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to bring the content back
    bool hasInertia = true;
    float decelerationRate = 0.135f;  // share of the velocity kept after one second, 0..1
};

class ScrollRect : public Component, public IDragHandler {
public:
    explicit ScrollRect(ScrollRectDef def = {});

    RectTransform* Content() const { return def.content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool IsHorizontal() const { return def.isHorizontal; }
    void SetHorizontal(bool horizontal) { def.isHorizontal = horizontal; }
    bool IsVertical() const { return def.isVertical; }
    void SetVertical(bool vertical) { def.isVertical = vertical; }
    MovementType GetMovementType() const { return def.movementType; }
    void SetMovementType(MovementType type) { def.movementType = type; }
    float Elasticity() const { return def.elasticity; }
    void SetElasticity(float seconds) { def.elasticity = seconds; }
    bool HasInertia() const { return def.hasInertia; }
    void SetInertia(bool inertia) { def.hasInertia = inertia; }
    float DecelerationRate() const { return def.decelerationRate; }
    void SetDecelerationRate(float rate) { def.decelerationRate = rate; }

    // Content units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return isDragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // The normalized position, after every change.
    UIEvent<Vec2>& OnValueChanged() { return onValueChanged; }
    UIEvent<>& OnDragStarted() { return onDragStarted; }
    UIEvent<>& OnDragEnded() { return onDragEnded; }

    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    // The content's anchored position, and moving it (runs the value-changed listeners).
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    // Content and view bounds in the viewport's local units; the content is treated as at least
    // the view's size, aligned by its pivot.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to be back inside the view after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    // One frame of inertia and elastic return on `dt` seconds.
    void UpdateMotion(float dt);
    static float RubberDelta(float overStretching, float viewSize);
    float UnscaledDeltaTime() const;

    ScrollRectDef def;
    Vec2 velocity;
    bool isDragging = false;

private:
    friend struct detail::UIRegistration;

    Vec2 pointerStartLocal;
    Vec2 contentStartPosition;
    Vec2 previousPosition;
    Vec2 lastNotified{-1.0f, -1.0f};
    UIEvent<Vec2> onValueChanged;
    UIEvent<> onDragStarted;
    UIEvent<> onDragEnded;
};

}  // namespace engine
