/*
 * Moves a content rect inside a viewport, by hand while a drag runs and by spring or inertia after
 * it. OnBeginDrag records where the pointer and the content started, OnDrag places the content
 * from those two points, and UpdateMotion, run from LateUpdate, measures the drag's speed and
 * spends it after the release. The edge checks go through CalculateOffset, which compares
 * ContentBounds with ViewBounds in the viewport's local units. Moves end in SetContentPosition,
 * which also tells the listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target`: the classic smooth-damp step.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays within 0..1 for x >= 0, so a long frame does not make the
    // spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Lands exactly on the target when the step would pass it, so the content does not swing out
    // on the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

}  // namespace

ScrollRect::ScrollRect(ScrollRectDef d) : def(std::move(d)) {}

void ScrollRect::SetContent(RectTransform* content) {
    def.content = content;
    velocity = {};
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = def.viewport.Get()) return v;
    return GetGameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    def.viewport = viewport;
}

Vec2 ScrollRect::ContentPosition() const {
    RectTransform* content = Content();
    return content ? content->AnchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* content = Content();
    // Returning on an unchanged position means the listeners run only for real moves.
    if (!content || content->AnchoredPosition() == position) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(NormalizedPosition());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = Content();
    Rect view = ViewBounds();
    if (!content) return view;
    // The Transform is read next, so the layout has to bring it up to date first.
    content->ApplyLayout();
    Vec2 p = content->GetTransform().LocalPosition().xy();
    Vec2 s = content->GetTransform().LocalScale();
    Rect r = content->GetRect();
    // The local position is relative to the parent's origin, so these are viewport units only
    // while the content is a direct child of the viewport.
    Rect b{p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
    Vec2 pivot = content->Pivot();
    // Growing small content keeps its pivot point in place: with a view 200 wide, content 100 wide
    // and pivot x 1, x drops by 100 and the right edge stays. Bounds at least as large as the view
    // leave a gap at one edge per axis at most, which CalculateOffset's else-if branches rely on.
    if (b.width < view.width) {
        b.x -= (view.width - b.width) * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        b.y -= (view.height - b.height) * pivot.y;
        b.height = view.height;
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (def.movementType == MovementType::Unrestricted) return offset;
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vec2 min = content.Min() + delta;
    Vec2 max = content.Max() + delta;
    if (def.isHorizontal) {
        if (min.x > view.x) {
            offset.x = view.x - min.x;
        } else if (max.x < view.Max().x) {
            offset.x = view.Max().x - max.x;
        }
    }
    if (def.isVertical) {
        // With the view at 0..200 and the content's top at 180 after the move, the offset is +20,
        // which closes the gap.
        if (max.y < view.Max().y) {
            offset.y = view.Max().y - max.y;
        } else if (min.y > view.y) {
            offset.y = view.y - min.y;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // The result grows ever more slowly and stays below viewSize: an overshoot of 100 in a view of
    // 200 gives 1 - 1 / 1.275, about 0.216, so 43 units.
    float stretch = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return stretch * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        float hidden = contentSize - viewSize;
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        if (hidden <= 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / hidden;
    };
    return {axis(content.x, content.width, view.x, view.width),
            axis(content.y, content.height, view.y, view.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vec2 target = ContentPosition();
    // Shifts the content by the distance between its wanted and current bottom-left corner. At y =
    // 1 with 300 units hidden, its bottom goes 300 below the view's, so the top edges meet. Values
    // outside 0..1 are not clamped here.
    target.x += view.x - position.x * (content.width - view.width) - content.x;
    target.y += view.y - position.y * (content.height - view.height) - content.y;
    // Leftover inertia would carry the content away from the requested position.
    velocity = {};
    SetContentPosition(target);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!IsActiveAndEnabled() || !view || !Content()) return;
    // OnDrag measures from these start points, not from the previous event, so rubber resistance
    // is not applied on top of itself.
    pointerStartLocal = view->ScreenToLocal(data.position);
    contentStartPosition = ContentPosition();
    isDragging = true;
    onDragStarted.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!isDragging || !view) return;
    Vec2 current = ContentPosition();
    Vec2 position = contentStartPosition + (view->ScreenToLocal(data.position) - pointerStartLocal);
    if (!def.isHorizontal) position.x = current.x;
    if (!def.isVertical) position.y = current.y;
    // The bounds are taken at the current position, hence the difference as delta. Adding the
    // offset puts the content at the edge; Elastic then gives part of the pull back, so 100 past
    // the edge of a 200 view shows as about 43.
    Vec2 offset = CalculateOffset(position - current);
    position += offset;
    if (def.movementType == MovementType::Elastic) {
        Rect viewBounds = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    if (!isDragging) return;
    isDragging = false;
    onDragEnded.Invoke();
}

void ScrollRect::UpdateMotion(float dt) {
    // The drag velocity below divides by dt, so a zero step has to stop here.
    if (!Content() || dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    if (!isDragging && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = ContentPosition();
        const bool enabled[2] = {def.isHorizontal, def.isVertical};
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity, axis);
            if (!enabled[axis]) {
                speed = 0;
            } else if (def.movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float& p = Axis(position, axis);
                // The spring works on the shared velocity, so a fling that crosses the edge runs
                // on into it without a jump in speed.
                p = SmoothDamp(p, p + Axis(offset, axis), speed, def.elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (def.hasInertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 falls to about 367 after half a second.
                speed *= std::pow(def.decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The content has not been moved yet, so the delta counts from its old position, and an
        // overshoot is taken back before it is written.
        if (def.movementType == MovementType::Clamped)
            position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (isDragging && def.hasInertia) {
        Vec2 frameVelocity = (ContentPosition() - previousPosition) / dt;
        // The weight is 0.2 for a frame of 0.02 s, so a single jerky frame before the release does
        // not decide the fling.
        velocity = Vec2::Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10));
    }
    // Also kept current while idle, so the first frame of a drag measures only its own movement.
    previousPosition = ContentPosition();
}

void ScrollRect::LateUpdate() {
    UpdateMotion(UnscaledDeltaTime());
}

void ScrollRect::OnDisable() {
    // An OnEndDrag that arrives after this returns early, so the drag-ended listeners do not run
    // for a drag cut off here.
    isDragging = false;
    velocity = {};
}

float ScrollRect::UnscaledDeltaTime() const {
    return GetScene().GetClock().UnscaledDeltaTime();
}

}  // namespace engine
