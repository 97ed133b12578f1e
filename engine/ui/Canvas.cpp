/*
 * Fits a canvas to the screen and answers which canvas governs a subtree. Place derives the scale,
 * size, driven rect, world-to-screen matrix and transform in that order, each from the ones
 * before. Enabling and disabling enter and remove the canvas from the scene's UISystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/CameraView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas::Canvas(CanvasDef d) : def(d) {}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* top = this;
    // The walk does not stop at the first match, so the last canvas found, the topmost, wins.
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) top = c;
    return top;
}

int Canvas::EffectiveSortingOrder() const {
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        auto* c = o->GetComponent<Canvas>();
        // A nested canvas without an override is passed over, so its own sortingOrder has no
        // effect.
        if (c && (c->def.isSortingOverridden || c->IsRootCanvas())) return c->def.sortingOrder;
    }
    return def.sortingOrder;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    return worldToScreen.Inverse().Apply(screen);
}

void Canvas::Place(Vec2 screen, const CameraView* camera) {
    screenSize = screen;
    auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    scaleFactor = scaler ? scaler->ScaleFor(screen) : 1.0f;
    size = screen / scaleFactor;

    auto* rect = GetGameObject().GetComponent<RectTransform>();
    Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
    if (rect) {
        rect->drivingCanvas = this;
        rect->drivenSize = size;
        // The rect is relative to the pivot: a 1080x1920 size with a centred pivot starts at
        // (-540, -960).
        rect->laidOutRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    Transform& t = GetTransform();
    Vec2 position;
    float unit = scaleFactor;
    if (def.renderMode == CanvasRenderMode::ScreenSpaceCamera && camera) {
        worldToScreen = WorldToScreenMatrix(*camera);
        // Screen y points down while pivot y points up, hence 1 - pivot.y. The engine:: prefix is
        // needed because the member ScreenToWorld hides the free function.
        position = engine::ScreenToWorld(*camera, {screen.x * pivot.x, screen.y * (1 - pivot.y)});
        // At scale 2 and 100 pixels per world unit, one canvas unit is 0.02 world units.
        unit = scaleFactor / PixelsPerUnit(*camera);
    } else {
        // Flips y: on a 1920-pixel-high screen, world y 0 maps to screen y 1920.
        worldToScreen = Affine2{1, 0, 0, -1, 0, screen.y};
        position = {screen.x * pivot.x, screen.y * pivot.y};
    }
    // Only real changes, so that the tree's cached world transforms stay valid frame to frame.
    Vec3 local = t.LocalPosition();
    if (local.xy() != position) t.SetLocalPosition(Vec3{position, local.z});
    if (t.LocalRotation() != 0.0f) t.SetLocalRotation(0.0f);
    if (t.LocalScale() != Vec2{unit, unit}) t.SetLocalScale(unit);
}

void Canvas::OnEnable() {
    if (auto* ui = GetScene().GetSystem<UISystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (system) system->RemoveCanvas(*this);
    // Cleared so that a repeated disable does not remove the canvas twice.
    system = nullptr;
}

}  // namespace engine
