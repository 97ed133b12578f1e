/*
 * Works out a UI rect's size and position from its parent's rect and its own anchors, pivot and
 * size delta, and writes the position into the Transform. The setters go through ApplyLayout,
 * while LayOut does the same with a parent rect handed in; both end in Write, which remembers what
 * it wrote. With that record AdoptTransform notices a Transform moved directly and turns the move
 * into an anchored position instead of undoing it. A rect driven by a root canvas skips all this
 * and uses drivenSize. The remaining methods map the rect to world, screen and canvas coordinates.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform::RectTransform(RectTransformDef d) : def(d) {}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, def.anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(def.anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptTransform();
    def.anchorMin = min;
    def.anchorMax = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptTransform();
    def.pivot = pivot;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    AdoptTransform();
    def.sizeDelta = sizeDelta;
    ApplyLayout();
}

Vec2 RectTransform::AnchoredPosition() const {
    if (hasWritten) {
        Vec2 local = GetTransform().LocalPosition().xy();
        // The Transform was moved since the last Write, so report where it is now, measured from
        // the reference point of that layout.
        if (local != writtenPosition) return local - writtenReference;
    }
    return def.anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Must come before the new position is stored. Otherwise the AdoptTransform inside ApplyLayout
    // would see an earlier direct move and overwrite the new value with it.
    AdoptTransform();
    def.anchoredPosition = position;
    ApplyLayout();
}

bool RectTransform::IsDrivenByCanvas() const {
    return drivingCanvas != nullptr && drivingCanvas->IsRootCanvas();
}

Vec2 RectTransform::Size() const {
    if (IsDrivenByCanvas()) return drivenSize;
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    // The share of the parent between the anchors, plus the delta. In a 400 wide parent, anchors 0
    // to 1 with a delta of -20 give 380; with joined anchors the delta is the whole size.
    return Mul(def.anchorMax - def.anchorMin, parentSize) + def.sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    SetSizeDelta(size - Mul(def.anchorMax - def.anchorMin, parentSize));
}

Rect RectTransform::GetRect() const {
    Vec2 size = Size();
    // Local coordinates have the pivot at 0,0, so a 100x40 rect with a centred pivot starts at
    // -50,-20.
    return {-def.pivot.x * size.x, -def.pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* top = nullptr;
    // Goes on to the top of the hierarchy, so the highest canvas wins over nested ones.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) top = c;
    return top;
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect pr = parent->GetRect();
    Vec2 lo = pr.Min() + Mul(def.anchorMin, {pr.width, pr.height});
    Vec2 hi = pr.Min() + Mul(def.anchorMax, {pr.width, pr.height});
    // The point that anchoredPosition is measured from: the pivot's fraction of the way between
    // the anchors. In a parent spanning -200..200, anchors 0.25 and 0.75 lie at -100 and 100, so a
    // pivot of 0.5 gives 0.
    return lo + Mul(hi - lo, def.pivot);
}

void RectTransform::AdoptTransform() {
    // Before the first Write there is nothing to compare with, so the Transform's starting
    // position isn't taken for a move.
    if (!hasWritten) return;
    Vec2 local = GetTransform().LocalPosition().xy();
    if (local == writtenPosition) return;
    def.anchoredPosition = local - writtenReference;
    writtenPosition = local;
}

void RectTransform::ApplyLayout() {
    if (IsDrivenByCanvas()) {
        laidOutRect = GetRect();
        return;
    }
    AdoptTransform();
    Write(AnchorReference(), Size());
}

void RectTransform::LayOut(const Rect& parent) {
    if (IsDrivenByCanvas()) {
        laidOutRect = GetRect();
        return;
    }
    AdoptTransform();
    // The same sums as AnchorReference and Size, but from the given rect instead of asking the
    // parent, so a change to one must be made in the other.
    Vec2 parentSize{parent.width, parent.height};
    Vec2 lo = parent.Min() + Mul(def.anchorMin, parentSize);
    Vec2 hi = parent.Min() + Mul(def.anchorMax, parentSize);
    Write(lo + Mul(hi - lo, def.pivot),
          Mul(def.anchorMax - def.anchorMin, parentSize) + def.sizeDelta);
}

void RectTransform::Write(Vec2 reference, Vec2 size) {
    Vec2 target = reference + def.anchoredPosition;
    Transform& t = GetTransform();
    Vec3 local = t.LocalPosition();
    // Sets the Transform only when the position differs, and keeps its z, which the layout doesn't
    // control.
    if (local.xy() != target) t.SetLocalPosition(Vec3{target, local.z});
    writtenPosition = target;
    writtenReference = reference;
    hasWritten = true;
    laidOutRect = {-def.pivot.x * size.x, -def.pivot.y * size.y, size.x, size.y};
}

const detail::UIParts& RectTransform::Parts() const {
    // The four lookups are repeated only when the epoch has moved, so the cached pointers hold
    // only if it moves whenever such a component comes or goes.
    if (parts.epoch != detail::UIPartsEpoch()) {
        const GameObject& o = GetGameObject();
        parts = {o.GetComponent<Graphic>(), o.GetComponent<CanvasGroup>(),
                 o.GetComponent<RectMask2D>(), o.GetComponent<Canvas>(), detail::UIPartsEpoch()};
    }
    return parts;
}

Affine2 RectTransform::LocalToScreen() const {
    const Affine2& world = GetTransform().LocalToWorld();
    Canvas* canvas = RootCanvas();
    // The right-hand matrix applies first: local to world, then world to screen.
    return canvas ? canvas->WorldToScreen() * world : world;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return LocalToScreen().Inverse().Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    // Tested in the rect's own space, so a rotated rect is matched exactly and not by its bounding
    // box.
    return GetRect().Contains(ScreenToLocal(screen));
}

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const {
    Rect r = GetRect();
    const Affine2& m = GetTransform().LocalToWorld();
    // Order: bottom left, top left, top right, bottom right, in the rect's own axes with y up.
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    corners[3] = m.Apply({r.x + r.width, r.y});
}

void RectTransform::GetScreenCorners(Vec2 (&corners)[4]) const {
    Rect r = GetRect();
    Affine2 m = LocalToScreen();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    corners[3] = m.Apply({r.x + r.width, r.y});
}

namespace {
Rect Bounds(const Vec2 (&p)[4]) {
    Vec2 lo = p[0], hi = p[0];
    for (Vec2 v : p) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return Rect::FromMinMax(lo, hi);
}
}  // namespace

Rect RectTransform::ScreenRect() const {
    Vec2 corners[4];
    GetScreenCorners(corners);
    return Bounds(corners);
}

Vec2 RectTransform::ScreenCenter() const {
    return LocalToScreen().Apply(GetRect().Center());
}

Rect RectTransform::CanvasRect() const {
    Vec2 corners[4];
    GetWorldCorners(corners);
    Canvas* canvas = RootCanvas();
    if (!canvas) return Bounds(corners);
    const Transform& root = canvas->GetTransform();
    auto* rootRect = canvas->GetGameObject().GetComponent<RectTransform>();
    // Subtracting the root rect's minimum puts 0,0 at its lower-left corner: on a centred 800x600
    // canvas, -400,-300 becomes 0,0. Without a rect the canvas is taken as centred on its origin.
    Vec2 origin = rootRect ? rootRect->GetRect().Min() : canvas->Size() * -0.5f;
    for (Vec2& c : corners)
        c = root.InverseTransformPoint(c) - origin;
    return Bounds(corners);
}

}  // namespace engine
