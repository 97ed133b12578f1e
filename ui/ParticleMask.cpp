/*
 * Switches a particle system on and off by comparing its position with a UI rectangle each frame.
 * Start finds both components and logs whichever is missing, after which Update does nothing. Play
 * and Stop are called only on a change, tracked in isPlaying.
 */
#include "ui/ParticleMask.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/ObjFly.h"

void ParticleMask::Start() {
    maskRect = maskObject ? maskObject->GetComponent<engine::RectTransform>() : nullptr;
    particles = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (!maskRect)
        engine::LogError("ParticleMask '" + GetGameObject().Path() +
                         "': field maskObject has no RectTransform");
    if (!particles)
        engine::LogError("ParticleMask '" + GetGameObject().Path() + "': no ParticleSystem");
    if (particles) particles->Stop();
    isPlaying = false;
}

void ParticleMask::Update() {
    if (!maskRect || !particles) return;
    // The rectangle lives on the screen-space canvas: compare it with the particles as world
    // points of the camera, wherever the particle object hangs.
    engine::Vec2 corners[4];
    maskRect->GetScreenCorners(corners);
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 a = camera->ScreenToWorld(corners[0]);
    const engine::Vec2 b = camera->ScreenToWorld(corners[2]);
    // Min and max order the opposite corners whichever way the mapping flips them: (-1, 2) and (3,
    // 0) give low (-1, 0) and high (3, 2). A point at x = 3 then counts as outside, because the
    // comparison is strict.
    const engine::Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const engine::Vec2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
    const engine::Vec2 p = ObjFly::WorldPositionOf(GetGameObject());
    const bool isInside = p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y;
    if (isInside && !isPlaying) {
        particles->Play();
        isPlaying = true;
    } else if (!isInside && isPlaying) {
        particles->Stop();
        isPlaying = false;
    }
}
