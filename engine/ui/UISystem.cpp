/*
 * Lays out the canvases, finds what lies under the pointer, routes presses and drags, and collects
 * the items to draw. Ray casts and drawing share one recursive walk over the root canvases, which
 * hands each enabled graphic its rect, transform and inherited state, so both see the same order,
 * clipping and sorting. The walk reads rects as the last layout left them, so Layout has to come
 * first. One Press record carries a gesture from frame to frame, and two flags, reset in
 * LateUpdate, keep pointer routing and the implicit draw list build to once a frame.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {
namespace {

// What a subtree inherits from the objects above it.
struct NodeState {
    // Must be set before the walk starts: Walk dereferences it without a check.
    const Affine2* worldToScreen = nullptr;  // of the root canvas
    float alpha = 1.0f;
    bool isBlocking = true;
    int order = 0;
    bool hasClip = false;
    // Meaningful only while hasClip is true.
    Rect clip;  // screen pixels
    // Stays kNoClip in a ray cast, which has no list to add to; that is why hasClip is a separate
    // flag.
    int clipIndex = kNoClip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 hi{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return Rect::FromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// All four corners are needed because the transform may rotate or flip y, so Min need not stay the
// minimum. A rotated rect yields its axis-aligned bounding box, which is what a rotated mask clips
// to.
Rect ScreenBounds(const Affine2& toScreen, const Rect& r) {
    const Vec2 corners[4] = {toScreen.Apply(r.Min()), toScreen.Apply({r.x, r.Max().y}),
                             toScreen.Apply(r.Max()), toScreen.Apply({r.Max().x, r.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

// Visits every enabled graphic below `node` in hierarchy order (drawing order) with its
// laid-out rect, its local-to-screen transform and what it inherits. With a list, masks add
// their clip rectangles to it. Run right after a layout.
template <typename Visit>
void Walk(GameObject& node, NodeState state, DrawList* list, const Visit& visit, bool isRoot) {
    // An inactive object ends the walk for its whole subtree. As state is passed by value, the
    // changes below reach this object and its descendants but not its siblings.
    if (!node.ActiveInHierarchy()) return;
    RectTransform* rect = node.GetComponent<RectTransform>();
    detail::UIParts parts;
    if (rect) {
        parts = rect->Parts();
    } else {
        // A group or canvas counts even on an object without a RectTransform. A mask or graphic
        // needs the rect, so neither is looked up here.
        parts.group = node.GetComponent<CanvasGroup>();
        parts.canvas = node.GetComponent<Canvas>();
    }
    // The root's order is already in the state it was given. A nested canvas replaces the
    // inherited order rather than adding to it, and only when it overrides sorting.
    if (!isRoot && parts.canvas && parts.canvas->IsEnabled() && parts.canvas->IsSortingOverridden())
        state.order = parts.canvas->SortingOrder();
    if (CanvasGroup* group = parts.group; group && group->IsEnabled()) {
        // Under an inherited alpha of 0.5, a group with 0.8 gives 0.4, or 0.8 if it ignores its
        // parents. Ignoring them can also make a subtree block ray casts again under a group that
        // doesn't.
        if (group->IsIgnoringParentGroups()) {
            state.alpha = group->GetAlpha();
            state.isBlocking = group->IsBlockingRaycasts();
        } else {
            state.alpha *= group->GetAlpha();
            state.isBlocking = state.isBlocking && group->IsBlockingRaycasts();
        }
    }
    if (rect && (parts.mask || parts.graphic)) {
        Affine2 toScreen = *state.worldToScreen * node.GetTransform().LocalToWorld();
        // Done before the graphic is visited, so a mask also clips the graphic on its own object.
        // Nested masks can only shrink the clip.
        if (parts.mask && parts.mask->IsEnabled()) {
            Rect area = ScreenBounds(toScreen, rect->LaidOutRect());
            state.clip = state.hasClip ? Intersect(state.clip, area) : area;
            state.hasClip = true;
            if (list) state.clipIndex = list->AddClipRect(state.clip);
        }
        if (parts.graphic && parts.graphic->IsEnabled())
            visit(*parts.graphic, rect->LaidOutRect(), toScreen, state);
    }
    // Children follow their parent's own graphic, so they are drawn over it and win a ray cast of
    // equal order.
    const auto& children = node.Children();
    for (size_t i = 0; i < children.size(); ++i)
        Walk(*children[i], state, list, visit, false);
}

// Parents first; under an object without a RectTransform the anchors meet at its origin.
void LayoutBelow(GameObject& node, const Rect& parentRect) {
    const auto& children = node.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        // Skipped subtrees are not laid out here and get their rects in the first layout after
        // they become active.
        if (!child.ActiveInHierarchy()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) {
            rect->LayOut(parentRect);
            LayoutBelow(child, rect->LaidOutRect());
        } else {
            LayoutBelow(child, Rect{});
        }
    }
}

// Climbs from the object hit to the nearest one with an active, enabled component of the wanted
// interface; this is how a press on a button's label reaches the button. It returns the Component,
// not the interface, so that a Ref can hold it and targets can be compared.
template <typename Handler>
Component* FindHandler(GameObject& from) {
    for (GameObject* o = &from; o; o = o->Parent())
        for (Component* c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c)) return c;
    return nullptr;
}

// A dynamic_cast of null gives null, so callers need one check for both an empty reference and a
// component of another kind.
IPointerHandler* AsPointerHandler(const Ref<Component>& c) {
    return dynamic_cast<IPointerHandler*>(c.Get());
}
IDragHandler* AsDragHandler(const Ref<Component>& c) {
    return dynamic_cast<IDragHandler*>(c.Get());
}

}  // namespace

UISystem::UISystem(Scene& s, Vec2 size) : scene(s), screenSize(size) {
    std::vector<Canvas*> found;
    for (GameObject* root : scene.Roots())
        root->GetComponentsInChildren(found);
    for (Canvas* canvas : found)
        if (canvas->IsEnabled()) AddCanvas(*canvas);
}

UISystem::~UISystem() {
    // A canvas may outlive the system, so its back pointer is cleared to keep it from dangling.
    for (Canvas* canvas : canvases)
        canvas->system = nullptr;
}

UISystem* UISystem::Current() {
    Scene* current = Scene::Current();
    return current ? current->GetSystem<UISystem>() : nullptr;
}

bool UISystem::IsPointerOverUI() {
    UISystem* ui = Current();
    // The ray cast lays out the whole UI first, so each call costs a full layout.
    return ui && ui->IsOverUI(ui->Pointer().Position());
}

Vec2 UISystem::ScreenSize() const {
    if (screenSizeSource) {
        Vec2 size = screenSizeSource();
        // A source that reports zero or less on either axis is passed over in favour of the fixed
        // size, so the layout doesn't collapse.
        if (size.x > 0 && size.y > 0) return size;
    }
    return screenSize;
}

void UISystem::SetWorldCamera(std::function<CameraView()> camera) {
    worldCamera = std::move(camera);
}

PointerState& UISystem::Pointer() const {
    return pointer ? *pointer : Input::State();
}

uint64_t UISystem::AddCanvas(Canvas& canvas) {
    // Adding a listed canvas again keeps its sequence number. One that was removed and comes back
    // gets a new, higher number, and so lands above other roots of equal sorting order.
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) {
        canvases.push_back(&canvas);
        canvas.system = this;
        canvas.enableSequence = nextCanvasSequence++;
    }
    // Placed at once, so rects read right after creation are already the screen's.
    if (!canvas.IsRootCanvas()) return canvas.enableSequence;
    std::optional<CameraView> camera;
    if (worldCamera) camera = worldCamera();
    canvas.Place(ScreenSize(), camera ? &*camera : nullptr);
    return canvas.enableSequence;
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
    canvas.system = nullptr;
}

// Bottom to top: with (order, sequence) pairs of (5, 1), (0, 3) and (0, 2), the result is (0, 2),
// (0, 3), (5, 1). Nested canvases are left out because the walk reaches them through their root.
std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableSequence() < b->EnableSequence();
    });
    return roots;
}

void UISystem::Layout() {
    Vec2 screen = ScreenSize();
    std::optional<CameraView> camera;
    if (worldCamera) camera = worldCamera();
    for (Canvas* canvas : RootCanvases()) {
        GameObject& root = canvas->GetGameObject();
        auto* rect = root.GetComponent<RectTransform>();
        if (!rect) rect = root.AddComponent<RectTransform>();
        // LayoutBelow lays out only the children, so the root has to be placed before its rect is
        // read as their parent rect.
        canvas->Place(screen, camera ? &*camera : nullptr);
        LayoutBelow(root, rect->LaidOutRect());
    }
}

Graphic* UISystem::Raycast(Vec2 screen) {
    Layout();
    return RaycastNow(screen);
}

Graphic* UISystem::RaycastNow(Vec2 screen) {
    Graphic* best = nullptr;
    // With the >= below, even a hit of the lowest possible order replaces this start value.
    int bestOrder = INT_MIN;
    auto visit = [&](Graphic& graphic, const Rect& rect, const Affine2& toScreen,
                     const NodeState& state) {
        if (!state.isBlocking || !graphic.IsRaycastTarget()) return;
        if (state.hasClip && !state.clip.Contains(screen)) return;
        // A transform scaled to nothing has no inverse to bring the point back with. A scale of 0
        // gives determinant 0 and is skipped; 0.001 on both axes gives 1e-6 and is still tested.
        if (std::fabs(toScreen.Determinant()) < 1e-12f) return;
        if (!graphic.HitTest(toScreen.Inverse().Apply(screen), rect)) return;
        // Visited in drawing order: a later hit of the same order is on top.
        if (state.order >= bestOrder) {
            best = &graphic;
            bestOrder = state.order;
        }
    };
    for (Canvas* canvas : RootCanvases())
        Walk(canvas->GetGameObject(),
             NodeState{.worldToScreen = &canvas->WorldToScreen(), .order = canvas->SortingOrder()},
             nullptr, visit, true);
    return best;
}

void UISystem::BuildDrawList() {
    Layout();
    isDrawListStale = false;
    drawList.Clear();
    auto visit = [&](Graphic& graphic, const Rect& rect, const Affine2& toScreen,
                     const NodeState& state) {
        // Only the drawing is skipped: the walk goes on, as a group below may ignore its parents
        // and be visible. The ray cast doesn't look at alpha, so a fully transparent graphic can
        // still be hit.
        if (state.alpha <= 0.0f) return;
        graphic.Draw(UIDrawContext{.list = &drawList,
                                   .localToScreen = toScreen,
                                   .rect = rect,
                                   .alpha = state.alpha,
                                   .sort = {0, state.order},
                                   .clip = state.hasClip ? state.clipIndex : kNoClip});
    };
    for (Canvas* canvas : RootCanvases())
        Walk(canvas->GetGameObject(),
             NodeState{.worldToScreen = &canvas->WorldToScreen(), .order = canvas->SortingOrder()},
             &drawList, visit, true);
}

const DrawList& UISystem::Draws() {
    // LateUpdate marks the list stale, so repeated calls in a frame reuse it, and later changes to
    // the UI don't show until the next frame or an explicit BuildDrawList.
    if (isDrawListStale) BuildDrawList();
    return drawList;
}

void UISystem::Draw(RenderDevice& device) {
    device.Draw(Draws());
}

std::optional<Vec2> UISystem::ScreenCenterOf(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !rect->RootCanvas()) return std::nullopt;
    // Comes after the checks, so a query without an answer costs no layout.
    Layout();
    return rect->ScreenCenter();
}

std::optional<Vec2> UISystem::ScreenPositionOf(std::string_view namePath) {
    GameObject* object = scene.FindByNamePath(namePath);
    return object ? ScreenCenterOf(*object) : std::nullopt;
}

// ---- pointer routing ------------------------------------------------------------------------

Component* UISystem::PressHandlerAt(Vec2 position) {
    // Uses the layout as it stands. Moves and releases compare the result with the press target,
    // so sliding between two children of one button doesn't count as leaving it.
    Graphic* hit = RaycastNow(position);
    return hit ? FindHandler<IPointerHandler>(hit->GetGameObject()) : nullptr;
}

void UISystem::ProcessPointer() {
    // Set even when the idle check returns early, so Update doesn't route the same frame again.
    isPointerProcessed = true;
    PointerState& state = Pointer();
    Vec2 at = state.Position();
    // A pointer resting where it was, with nothing pressed, has nothing to route: skip the layout
    // and the ray cast, the bulk of an idle frame. (Its over-UI flag is refreshed when it moves.)
    const bool isIdle = !state.WentDown() && !state.IsHeld() && !state.WentUp() && !press.isDown;
    if (isIdle && lastPointerPosition == at) return;
    lastPointerPosition = at;
    Layout();
    // A release and a new press may both arrive before one frame; the release of a press
    // already held comes first.
    if (state.WentUp() && press.isDown) PointerUp(at);
    if (state.WentDown()) PointerDown(at);
    // A tap that begins and ends within one frame is no longer held here, so PointerDown above is
    // followed by PointerUp at once. A press still held goes through PointerMove in its first
    // frame too, with a zero delta.
    if (press.isDown) {
        if (state.IsHeld()) {
            PointerMove(at);
        } else if (state.WentUp()) {
            PointerUp(at);
        }
    }
    // Cast anew because the handlers just called may have hidden or disabled what was under the
    // pointer.
    state.SetOverUI(RaycastNow(at) != nullptr);
}

void UISystem::PointerDown(Vec2 at) {
    // Recorded even when nothing is hit, so the rest of the gesture belongs to this press; with
    // both targets empty, no handler is called for it.
    press = Press{.isDown = true, .pressPosition = at, .lastPosition = at};
    Graphic* hit = RaycastNow(at);
    if (!hit) return;
    // The two targets are looked up separately and may differ, as with a button inside a scroll
    // view: the button gets the press and the view waits for a drag.
    press.pressTarget = FindHandler<IPointerHandler>(hit->GetGameObject());
    press.dragTarget = FindHandler<IDragHandler>(hit->GetGameObject());
    PointerEventData data{.position = at, .pressPosition = at};
    if (IDragHandler* drag = AsDragHandler(press.dragTarget)) drag->OnInitializePotentialDrag(data);
    if (IPointerHandler* handler = AsPointerHandler(press.pressTarget)) {
        press.isEligibleForClick = true;
        handler->OnPointerDown(data);
    }
}

void UISystem::PointerMove(Vec2 at) {
    PointerEventData data{.position = at,
                          .pressPosition = press.pressPosition,
                          .delta = at - press.lastPosition,
                          .isDragging = press.isDragging};
    IDragHandler* drag = AsDragHandler(press.dragTarget);
    // Measured in a straight line from the press point, not along the path. With the default
    // threshold of 10, a press at (100, 100) that goes to (104, 103) is 5 away and waits; at (106,
    // 108) it is exactly 10 away and the drag begins, with a delta of (2, 5) from the last
    // position.
    if (drag && !press.isDragging && Vec2::Distance(at, press.pressPosition) >= dragThreshold) {
        press.isDragging = true;
        data.isDragging = true;
        drag->OnBeginDrag(data);
        // The scroll view takes the gesture from the button inside it.
        if (press.pressTarget.Get() != press.dragTarget.Get()) CancelPress(at);
        drag->OnDrag(data);
    } else if (drag && press.isDragging && data.delta != Vec2{}) {
        drag->OnDrag(data);
    }
    // Leaving the pressed handler gives up the click for good: coming back before the release
    // doesn't restore it.
    if (press.isEligibleForClick && PressHandlerAt(at) != press.pressTarget.Get()) CancelPress(at);
    press.lastPosition = at;
}

void UISystem::CancelPress(Vec2 at) {
    IPointerHandler* handler = AsPointerHandler(press.pressTarget);
    // The target is cleared before the handler is told, so the real release later finds no press
    // target and OnPointerUp isn't sent twice. No click follows.
    press.pressTarget.Reset();
    press.isEligibleForClick = false;
    if (handler)
        handler->OnPointerUp(PointerEventData{
            .position = at, .pressPosition = press.pressPosition, .isDragging = press.isDragging});
}

void UISystem::PointerUp(Vec2 at) {
    // The record is cleared before any callback runs, so handlers already find the gesture over;
    // the copy supplies the rest of this function.
    Press ended = press;
    press = Press{};
    PointerEventData data{.position = at,
                          .pressPosition = ended.pressPosition,
                          .delta = at - ended.lastPosition,
                          .isDragging = ended.isDragging};
    if (IPointerHandler* handler = AsPointerHandler(ended.pressTarget)) {
        handler->OnPointerUp(data);
        // Looked up after OnPointerUp, so a click needs the handler to be still under the pointer
        // once that callback has run.
        if (ended.isEligibleForClick && PressHandlerAt(at) == ended.pressTarget.Get())
            handler->OnPointerClick(data);
    }
    if (!ended.isDragging) return;
    if (IDragHandler* drag = AsDragHandler(ended.dragTarget)) {
        // PointerMove doesn't run for a release, so the last stretch of movement is delivered here
        // before the drag ends.
        if (data.delta != Vec2{}) drag->OnDrag(data);
        drag->OnEndDrag(data);
    }
}

void UISystem::Update(float, float) {
    // When the host has already routed this frame's pointer, a second pass would deliver the same
    // press or release twice.
    if (!isPointerProcessed) ProcessPointer();
}

void UISystem::LateUpdate() {
    // Laid out every frame, drawn or not, so what components read of the UI does not depend on
    // whether the frame is shown.
    Layout();
    // Only marked here, and built when Draws is called, so a frame that isn't drawn costs no draw
    // list.
    isDrawListStale = true;
    isPointerProcessed = false;
}

}  // namespace engine
