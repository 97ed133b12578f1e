/*
 * Converts between world units and screen pixels. Every mapping here takes its scale from
 * PixelsPerUnit, so the point functions, the matrix and the visible rectangle agree with each
 * other.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

namespace engine {

float PixelsPerUnit(const CameraView& camera) {
    // With the default height of 960 pixels and half height 5 this gives 960 / 10 = 96. The floor
    // keeps a zero or negative size from dividing by zero or mirroring the view.
    return camera.screenSize.y / (2.0f * std::max(camera.orthographicSize, 1e-6f));
}

Vec2 WorldToScreen(const CameraView& camera, Vec2 world) {
    float ppu = PixelsPerUnit(camera);
    // Adding on x but subtracting on y turns the world's y up into the screen's y down.
    return {camera.screenSize.x * 0.5f + (world.x - camera.position.x) * ppu,
            camera.screenSize.y * 0.5f - (world.y - camera.position.y) * ppu};
}

Vec2 ScreenToWorld(const CameraView& camera, Vec2 screen) {
    float ppu = PixelsPerUnit(camera);
    return {camera.position.x + (screen.x - camera.screenSize.x * 0.5f) / ppu,
            camera.position.y - (screen.y - camera.screenSize.y * 0.5f) / ppu};
}

Affine2 WorldToScreenMatrix(const CameraView& camera) {
    float ppu = PixelsPerUnit(camera);
    return {ppu,
            0.0f,
            0.0f,
            -ppu,
            camera.screenSize.x * 0.5f - camera.position.x * ppu,
            camera.screenSize.y * 0.5f + camera.position.y * ppu};
}

Rect VisibleWorldRect(const CameraView& camera) {
    float ppu = PixelsPerUnit(camera);
    Vec2 half{camera.screenSize.x * 0.5f / ppu, camera.screenSize.y * 0.5f / ppu};
    return Rect::FromMinMax(camera.position - half, camera.position + half);
}

}  // namespace engine
