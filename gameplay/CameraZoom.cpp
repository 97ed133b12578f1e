/*
 * Runs two tweens side by side on one camera, size and position, and reports back when the move
 * ends.
 */
#include "gameplay/CameraZoom.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/tween/TweenManager.h"

void CameraZoom::HandleZoom(float newZoom, engine::Vec3 target, Callback<> callback) {
    if (!cam) {
        engine::LogError("CameraZoom '" + GetGameObject().Name() + "': field cam is empty");
        // The callback runs even without a camera, so a sequence waiting on it still goes on.
        callback();
        return;
    }
    auto& tweens = engine::TweenManager::Main();
    engine::Ref<engine::Camera> camera(cam);
    tweens
        .To([camera] { return camera ? camera->OrthographicSize() : 0.0f; },
            [camera](float size) {
                // The Ref is tested on each step, as the camera may be destroyed mid-tween.
                if (camera) camera->SetOrthographicSize(size);
            },
            newZoom, zoomDuration)
        .SetLink(*cam);
    tweens.Move(cam->GetTransform(), engine::Vec3{target.x, target.y, kCameraDepth}, zoomDuration)
        .OnComplete([callback] { callback(); });
}
