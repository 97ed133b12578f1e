/*
 * Fits an orthographic camera to the screen once, in Awake, and leaves the size alone if the
 * camera or scaler is missing.
 */
#include "ui/ResponsiveView.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/ui/CanvasScaler.h"

// A 1080 x 2400 screen (0.45) against a 1080 x 1920 reference (0.5625) gives 0.5625 / 0.45 = 1.25.
float ResponsiveView::Factor(float screenWidth, float screenHeight, float referenceWidth,
                             float referenceHeight) {
    if (screenWidth <= 0 || screenHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0)
        return 1.0f;
    return 1.0f / ((screenWidth / screenHeight) / (referenceWidth / referenceHeight));
}

void ResponsiveView::Awake() {
    c = GetGameObject().GetComponent<engine::Camera>();
    if (!c) {
        engine::LogError("ResponsiveView '" + GetGameObject().Path() +
                         "': no Camera on the object");
        return;
    }
    if (!UICanvas) {
        engine::LogError("ResponsiveView '" + GetGameObject().Path() +
                         "': field UICanvas is empty");
        return;
    }
    const engine::Vec2 screen = c->ScreenSize();
    const engine::Vec2 reference = UICanvas->ReferenceResolution();
    const float before = c->OrthographicSize();
    const float fitted = before * Factor(screen.x, screen.y, reference.x, reference.y);
    // A screen wider than the design gives a factor below 1, which is dropped here so the height
    // is not cropped.
    if (fitted > before) c->SetOrthographicSize(fitted);
}
